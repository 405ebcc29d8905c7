#pragma once
// The versioned bundle cache: each cached version of a bundle is one file,
// <cache folder>/<bundle name>/<32-digit hash>/__data. Bundle names are path segments
// ("/" inside a name is a sub-folder); names that could leave the cache are refused.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "parvelin/bundles/Hash128.h"

namespace Parvelin::Bundles {

class Caching {
 public:
  static constexpr const char* kDataFile = "__data";

  // The cache folder; by default "BundleCache" under the persistent data path.
  static std::filesystem::path CacheFolder();
  static void SetCacheFolder(std::filesystem::path folder);
  static bool IsValidBundleName(const std::string& name);

  // The file of one cached version; none for a refused name or an invalid hash.
  static std::optional<std::filesystem::path> VersionFile(const std::string& name, const Hash128& hash);
  static bool IsVersionCached(const std::string& name, const Hash128& hash);
  // Every cached version of a bundle, sorted.
  static std::vector<Hash128> GetCachedVersions(const std::string& name);
  // Moves a finished file into the cache as that version (replacing an older copy of it).
  static bool Store(const std::string& name, const Hash128& hash, const std::filesystem::path& file);
  static bool ClearCachedVersion(const std::string& name, const Hash128& hash);
  // Removes every version of the bundle except `keep`.
  static bool ClearOtherCachedVersions(const std::string& name, const Hash128& keep);
  static bool ClearAllCachedVersions(const std::string& name);
  // Empties the whole cache folder.
  static bool ClearCache();
};

}  // namespace Parvelin::Bundles
