#pragma once
// Writes bundle files (tools, the content peer and tests).

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "parvelin/bundles/AssetBundle.h"

namespace Parvelin::Bundles {

class AssetBundleWriter {
 public:
  explicit AssetBundleWriter(std::string name) : m_Name(std::move(name)) {}
  AssetBundleWriter& Add(std::string assetPath, AssetType type, std::vector<std::uint8_t> bytes);
  AssetBundleWriter& Add(std::string assetPath, AssetType type, const std::string& text);
  AssetBundleWriter& AddScene(std::string scenePath);
  // The time every entry carries (2001-01-01 00:00:00 UTC), so that equal content gives equal files.
  static constexpr std::time_t kEntryTime = 978307200;
  // Writes the file (through a temporary file renamed into place) and returns its CRC-32.
  // Throws IOException when it cannot be written.
  std::uint32_t Write(const std::filesystem::path& path) const;

 private:
  struct Entry {
    std::string path;
    AssetType type;
    std::vector<std::uint8_t> bytes;
  };
  std::string m_Name;
  std::vector<Entry> m_Assets;
  std::vector<std::string> m_Scenes;
};

}  // namespace Parvelin::Bundles
