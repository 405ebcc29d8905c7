// Album pictures: the ASTC header checks and the block decoding of a whole file.
#include "FuzzSupport.h"
#include "lumeva/album/files/AstcFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    Engine::Vector2Int picture;
    (void)Lumeva::Scripts::Album::AstcFile::Decode(LumevaFuzz::Bytes(data, size), picture);
  });
  return 0;
}
