// The bundle container: the zip archive, its index and every asset it lists.
#include <vector>

#include "FuzzSupport.h"
#include "parvelin/bundles/BundleArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& path = LumevaFuzz::WriteInput(data, size, ".bundle");
  LumevaFuzz::RunParser([&] {
    std::string error;
    // The check a cached copy passes first (every entry read once), then the reads.
    (void)Parvelin::Bundles::BundleArchive::Open(path, 0, error, true);
    const auto archive = Parvelin::Bundles::BundleArchive::Open(path, 0, error);
    if (!archive) return;
    std::vector<std::uint8_t> bytes;
    for (const std::string& name : archive->assetNames())
      if (const auto* asset = archive->Find(name)) (void)archive->Read(*asset, bytes, error);
  });
  return 0;
}
