// Album picture archives: a password-protected zip file read whole, under its caps.
#include "FuzzSupport.h"
#include "lumeva/album/files/AlbumArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    std::string error;
    (void)Lumeva::Scripts::Album::AlbumArchive::Unpack(LumevaFuzz::WriteInput(data, size, ".zip"), "fuzz-password", &error);
  });
  return 0;
}
