#pragma once
// The built-in asset version and the asset-hash history.
//
// CLAssetVersion: the configuration asset "AssetVersion/CLAssetVersion" names two text assets,
// the asset version and the environment the package was built for. Without a version file
// the version is the all-zero 128-bit hash (32 zeros); without an environment file the
// environment is empty.
//
// AssetHashHistory: per platform, the manifest hashes earlier client builds used, from
// "AssetHashHistory/AssetHashHistory" (no environment) or
// "AssetHashHistory/<environment>/AssetHashHistory". Only Android and iPhone have lists.
//
// Both are JSON objects under the resources folder; an unreadable one throws
// System::InvalidDataException naming the fault.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarsk {

class CLAssetVersion {
 public:
  static constexpr const char* kResource = "AssetVersion/CLAssetVersion";
  static constexpr const char* kZeroHash = "00000000000000000000000000000000";

  // {"m_assetVersionFile": "<text asset path>" or null, "m_environmentFile": ... }; none when
  // the package has no such asset.
  static std::shared_ptr<const CLAssetVersion> Load();
  static CLAssetVersion Parse(const std::string& json);

  const std::string& Version() const { return m_version; }
  const std::string& GetVersion() const { return m_version; }
  const std::string& Environment() const { return m_environment; }
  const std::string& GetEnv() const { return m_environment; }

 private:
  std::string m_version = kZeroHash;
  std::string m_environment;
};

}  // namespace Tarsk

namespace Lumeva {

class AssetHashHistory {
 public:
  static std::string ResourcePath(const std::string& environment);
  // {"m_AssetHashHistory_iOS": [...], "m_AssetHashHistory_Android": [...]}; none when absent.
  static std::shared_ptr<const AssetHashHistory> Load(const std::string& environment);
  static AssetHashHistory Parse(const std::string& json);

  // The Android list for "Android", the iOS list for "IPhonePlayer" (or "iPhone"), else none.
  std::vector<std::string> GetAssetHashHistory(const std::string& platform) const;

 private:
  std::vector<std::string> m_AssetHashHistory_iOS;
  std::vector<std::string> m_AssetHashHistory_Android;
};

}  // namespace Lumeva
