// The package's manifest configuration (content roots of the download and built-in groups).
#include "FuzzSupport.h"
#include "tarsk/loader/TarskManifestConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    (void)Tarsk::Downloads::TarskManifestConfig::FromJson(std::string(LumevaFuzz::Text(data, size)), "/nonexistent/package",
                                                          "/nonexistent/storage");
  });
  return 0;
}
