// The older bundle system's JSON manifests.
#include <vector>

#include "FuzzSupport.h"
#include "parvelin/legacy/LegacyRepository.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LumevaFuzz::RunParser([&] {
    (void)Mirq::Tov::LegacyAssetBundles::ParseJsonBundleManifest(std::vector<std::uint8_t>(data, data + size));
  });
  return 0;
}
