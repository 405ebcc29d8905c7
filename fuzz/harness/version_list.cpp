// The content server's version list, CSV and JSON.
#include "FuzzSupport.h"
#include "parvelin/manifest/ManifestVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const bool csv = LumevaFuzz::Pick(data, size, 2) == 0;
  // The text is copied into a string of its own before parsing, and whichever of the two parsers
  // was chosen reads that copy.
  const std::string text(LumevaFuzz::Text(data, size));
  LumevaFuzz::RunParser([&] {
    (void)(csv ? Parvelin::ManifestVersionTable::ParseCsv(text) : Parvelin::ManifestVersionTable::ParseJson(text));
  });
  return 0;
}
