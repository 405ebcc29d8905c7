#pragma once
// Internal: the reading side of a bundle file. Open() may run on any thread; reads are
// serialised by the archive's own lock.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "parvelin/bundles/AssetBundle.h"

namespace Parvelin::Bundles {

class BundleArchive {
 public:
  static constexpr std::uint64_t kMaxIndexBytes = std::uint64_t{4} << 20;
  static constexpr std::uint64_t kMaxAssetBytes = std::uint64_t{512} << 20;
  static constexpr std::size_t kMaxAssets = 100000;

  // Null with `error` set when the file is missing, not a bundle, damaged, or its CRC-32
  // differs from a non-zero `crc`. With `checkEveryEntry` every asset entry is read once
  // against its zip CRC as well (a file that has no CRC of its own to compare).
  static std::shared_ptr<BundleArchive> Open(const std::filesystem::path& path, std::uint32_t crc, std::string& error,
                                             bool checkEveryEntry = false);
  ~BundleArchive();

  struct Asset {
    AssetType type;
    std::size_t index;
  };
  const std::string& name() const { return m_Name; }
  const std::filesystem::path& path() const { return m_Path; }
  const std::vector<std::string>& assetNames() const { return m_Order; }
  const std::vector<std::string>& scenePaths() const { return m_Scenes; }
  const Asset* Find(const std::string& assetPath) const;
  // The stored bytes of an asset; false with `error` set when they cannot be read.
  bool Read(const Asset& asset, std::vector<std::uint8_t>& bytes, std::string& error);

 private:
  BundleArchive() = default;
  std::filesystem::path m_Path;
  std::string m_Name;
  std::vector<std::string> m_Order;
  std::vector<std::string> m_Scenes;
  std::unordered_map<std::string, Asset> m_Assets;
  void* m_Zip = nullptr;
  std::mutex m_Mutex;
};

}  // namespace Parvelin::Bundles
