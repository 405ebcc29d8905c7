// The older bundle system's manifests and versions, JSON and binary forms.
#include <vector>

#include "FuzzSupport.h"
#include "parvelin/legacy/LegacyManifest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  namespace Legacy = Mirq::Tov::LegacyAssetBundles;
  const std::vector<std::uint8_t> bytes(data, data + size);
  // Each reader has its own RunParser, so a refusal by one does not keep the next from the same
  // bytes. There is no choice byte: all four see the whole input.
  LumevaFuzz::RunParser([&] { (void)Legacy::JsonBundleSingleManifest::Parse(bytes); });
  LumevaFuzz::RunParser([&] { (void)Legacy::BinaryBundleSingleManifest::Read(bytes); });
  LumevaFuzz::RunParser([&] { (void)Legacy::BinaryVersion::Read(bytes); });
  LumevaFuzz::RunParser([&] { (void)Legacy::JsonVersion::Parse(bytes); });
  return 0;
}
