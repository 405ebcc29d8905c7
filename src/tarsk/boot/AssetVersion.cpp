/*
 * Reads two JSON text assets from the built-in resources: one pointing to the version and
 * environment texts, the other listing asset hashes per platform. A missing asset yields null or
 * an unset value, while content of the wrong shape throws InvalidDataException, so callers can
 * tell absent from malformed.
 */
#include "tarsk/boot/AssetVersion.h"

#include "system/Json.h"

#include "engine/Resources.h"
#include "system/Exceptions.h"

namespace {

nlohmann::json ParseObject(const std::string& json, const char* what) {
  // The false argument turns off the parser's exceptions; bad input comes back as a discarded
  // value, and the next line turns it into this code's own exception.
  nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw System::InvalidDataException(std::string(what) + " is not a JSON object");
  return j;
}

// The text of the named built-in text asset; none without a name or asset. A name that climbs
// out of the resources folder is refused.
std::optional<std::string> TextOf(const nlohmann::json& j, const char* key, const char* what) {
  // The field holds a resource path, not the text itself.
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw System::InvalidDataException(std::string(what) + ": " + key + " is not a text");
  const std::string path = it->get<std::string>();
  if (path.empty()) return std::nullopt;
  // Any double dot is refused, not just a whole segment, so a..b fails as well as a/../b.
  if (path.find("..") != std::string::npos || path.front() == '/' || path.find('\\') != std::string::npos || path.find(':') != std::string::npos)
    throw System::InvalidDataException(std::string(what) + ": " + key + " is not a path inside the resources");
  auto* asset = Engine::Resources::LoadTextAsset(path);
  if (asset == nullptr) return std::nullopt;
  return asset->text();
}

// An absent or null key gives an empty list, but a single non-text entry rejects the whole
// document.
std::vector<std::string> ListOf(const nlohmann::json& j, const char* key) {
  std::vector<std::string> list;
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return list;
  if (!it->is_array()) throw System::InvalidDataException(std::string("AssetHashHistory: ") + key + " is not a list");
  for (const auto& item : *it) {
    if (!item.is_string()) throw System::InvalidDataException(std::string("AssetHashHistory: ") + key + " holds a non-text entry");
    list.push_back(item.get<std::string>());
  }
  return list;
}

}  // namespace

namespace Tarsk {

CLAssetVersion CLAssetVersion::Parse(const std::string& json) {
  const auto j = ParseObject(json, "CLAssetVersion");
  CLAssetVersion version;
  // Without a text the member keeps its default.
  if (auto text = TextOf(j, "m_assetVersionFile", "CLAssetVersion")) version.m_version = *text;
  if (auto text = TextOf(j, "m_environmentFile", "CLAssetVersion")) version.m_environment = *text;
  return version;
}

// Null means the asset is absent; a malformed one throws from Parse.
std::shared_ptr<const CLAssetVersion> CLAssetVersion::Load() {
  auto* asset = Engine::Resources::LoadTextAsset(kResource);
  if (asset == nullptr) return nullptr;
  return std::make_shared<const CLAssetVersion>(Parse(asset->text()));
}

}  // namespace Tarsk

namespace Lumeva {

// For example, dev gives AssetHashHistory/dev/AssetHashHistory. The argument is not checked here;
// Load does that first.
std::string AssetHashHistory::ResourcePath(const std::string& environment) {
  if (environment.empty()) return "AssetHashHistory/AssetHashHistory";
  return "AssetHashHistory/" + environment + "/AssetHashHistory";
}

AssetHashHistory AssetHashHistory::Parse(const std::string& json) {
  const auto j = ParseObject(json, "AssetHashHistory");
  AssetHashHistory history;
  history.m_AssetHashHistory_iOS = ListOf(j, "m_AssetHashHistory_iOS");
  history.m_AssetHashHistory_Android = ListOf(j, "m_AssetHashHistory_Android");
  return history;
}

// A refused name and a missing asset both give null. An empty environment passes the check and
// selects the asset outside any environment folder.
std::shared_ptr<const AssetHashHistory> AssetHashHistory::Load(const std::string& environment) {
  // The environment names a folder: only a plain name.
  if (environment.find_first_of("/\\:") != std::string::npos || environment == "." || environment == "..") return nullptr;
  auto* asset = Engine::Resources::LoadTextAsset(ResourcePath(environment));
  if (asset == nullptr) return nullptr;
  return std::make_shared<const AssetHashHistory>(Parse(asset->text()));
}

// Returns a copy. An unlisted platform gets an empty list, the same result as a platform with no
// hashes; names are matched exactly, including case.
std::vector<std::string> AssetHashHistory::GetAssetHashHistory(const std::string& platform) const {
  if (platform == "Android") return m_AssetHashHistory_Android;
  if (platform == "IPhonePlayer" || platform == "iPhone") return m_AssetHashHistory_iOS;
  return {};
}

}  // namespace Lumeva
