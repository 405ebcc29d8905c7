/*
 * Keeps the cache purely as folders and files, with no index in memory, so each query reads the
 * disk afresh. Work on a named bundle goes through BundleFolder, directly or by way of
 * VersionFile, and a refused name stops there before a path exists to act on. The one piece of
 * shared state is the folder override, which moves all later lookups at once. Storing and clearing
 * report file-system errors as false.
 */
#include "parvelin/bundles/Caching.h"

#include <algorithm>

#include "engine/Application.h"
#include "parvelin/base/SafePath.h"
#include "system/Statics.h"

namespace Parvelin::Bundles {

namespace fs = std::filesystem;

namespace {
// Empty until SetCacheFolder fills it; CacheFolder then stops computing the default.
std::optional<fs::path>& Folder() {
  static std::optional<fs::path> folder;
  return folder;
}
System::StaticReset s_cachingReset([] { Folder().reset(); });

std::optional<fs::path> BundleFolder(const std::string& name) { return SafePath::Under(Caching::CacheFolder(), name); }
}  // namespace

fs::path Caching::CacheFolder() {
  return Folder() ? *Folder() : Engine::Application::persistentDataPath() / "BundleCache";
}

void Caching::SetCacheFolder(fs::path folder) { Folder() = std::move(folder); }

bool Caching::IsValidBundleName(const std::string& name) { return SafePath::IsSafeRelativePath(name); }

std::optional<fs::path> Caching::VersionFile(const std::string& name, const Hash128& hash) {
  auto folder = BundleFolder(name);
  if (!folder || !hash.isValid()) return std::nullopt;
  return *folder / hash.ToString() / kDataFile;
}

bool Caching::IsVersionCached(const std::string& name, const Hash128& hash) {
  auto file = VersionFile(name, hash);
  std::error_code ec;
  return file && fs::is_regular_file(*file, ec);
}

std::vector<Hash128> Caching::GetCachedVersions(const std::string& name) {
  std::vector<Hash128> versions;
  auto folder = BundleFolder(name);
  std::error_code ec;
  if (!folder || !fs::is_directory(*folder, ec)) return versions;
  // Sub-folders of a nested name fail the parse and are skipped: listing "ui" passes over the
  // "common" of "ui/common".
  for (const auto& entry : fs::directory_iterator(*folder, ec)) {
    const auto hash = Hash128::Parse(entry.path().filename().string());
    if (hash.isValid() && fs::is_regular_file(entry.path() / kDataFile, ec)) versions.push_back(hash);
  }
  // Directory iteration has no specified order.
  std::sort(versions.begin(), versions.end());
  return versions;
}

bool Caching::Store(const std::string& name, const Hash128& hash, const fs::path& file) {
  auto target = VersionFile(name, hash);
  if (!target) return false;
  std::error_code ec;
  fs::create_directories(target->parent_path(), ec);
  // A rename cannot create folders, hence the step before it. On success the source path is gone.
  fs::rename(file, *target, ec);
  return !ec;
}

bool Caching::ClearCachedVersion(const std::string& name, const Hash128& hash) {
  auto file = VersionFile(name, hash);
  if (!file) return false;
  std::error_code ec;
  // Takes the whole hash folder. Removing a version that is not there is no error and gives true.
  fs::remove_all(file->parent_path(), ec);
  return !ec;
}

bool Caching::ClearOtherCachedVersions(const std::string& name, const Hash128& keep) {
  // GetCachedVersions gives an empty list for a refused name, which would otherwise count as
  // success here.
  if (!BundleFolder(name)) return false;
  bool ok = true;
  for (const auto& version : GetCachedVersions(name))
    if (version != keep) ok &= ClearCachedVersion(name, version);
  return ok;
}

// The listing holds valid hashes only, so the zero hash matches none of them and every version
// goes.
bool Caching::ClearAllCachedVersions(const std::string& name) { return ClearOtherCachedVersions(name, Hash128{}); }

bool Caching::ClearCache() {
  std::error_code ec;
  fs::remove_all(CacheFolder(), ec);
  return !ec;
}

}  // namespace Parvelin::Bundles
