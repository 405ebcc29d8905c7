#pragma once
// The names inside a bundle file (see docs/asset-bundles.md).

#include <cstddef>
#include <string>

namespace Parvelin::Bundles::Format {

inline constexpr const char* kIndexEntry = "index.json";
inline constexpr const char* kMagic = "lumeva-bundle";
inline constexpr int kVersion = 1;
inline std::string AssetEntry(std::size_t index) { return "a/" + std::to_string(index); }

}  // namespace Parvelin::Bundles::Format
