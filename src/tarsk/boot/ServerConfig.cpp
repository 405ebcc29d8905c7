#include "tarsk/boot/ServerConfig.h"

#include <curl/curl.h>

#include "system/Json.h"

#include "engine/Application.h"
#include "engine/Time.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/boot/AssetVersion.h"
#include "tarsk/ids/GameSettings.h"

namespace Tarsk {

namespace {
const TarskBuildInfo& Info() {
  static const TarskBuildInfo info;
  return info;
}

struct LaunchAddresses {
  ServerAddresses addresses;
  // The record built from `base` with the addresses; rebuilt when either changes.
  std::shared_ptr<const AccessConfigJson> base;
  std::shared_ptr<const AccessConfigJson> applied;
};
LaunchAddresses& Launch() {
  static LaunchAddresses launch;
  return launch;
}

// The package's asset-version resource, kept once it has been read.
std::shared_ptr<const CLAssetVersion>& PackageVersion() {
  static std::shared_ptr<const CLAssetVersion> version;
  return version;
}
// None while the resources folder holds no such resource (then the build information stands
// in); read again at the next ask, so a folder set later is still found.
const CLAssetVersion* AssetVersionResource() {
  auto& version = PackageVersion();
  if (!version) version = CLAssetVersion::Load();
  return version.get();
}

const System::StaticReset s_serverConfigReset([] {
  Launch() = LaunchAddresses{};
  PackageVersion() = nullptr;
});

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }
std::string WithoutTrailingSlash(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

std::string Masked(const std::string& secret) { return secret.empty() ? std::string() : std::string("(set)"); }

template <class TObject, class TRecord>
std::shared_ptr<const TRecord> LoadConfig(const char* resource) {
  auto* asset = Bramblet::ConfigObject<>::Load<TObject>(resource);
  if (asset == nullptr) throw System::FileNotFoundException(std::string("The configuration object ") + resource + " is missing");
  auto record = asset->template Get<TRecord>();
  if (!record) throw System::InvalidDataException(std::string("The configuration object ") + resource + " holds no record");
  return record;
}
}  // namespace

std::string AccessConfigJson::ToString() const {
  nlohmann::ordered_json j;
  j["identifier"] = identifier;
  j["isDebug"] = isDebug;
  j["api_server"] = api_server;
  j["cdn_server"] = cdn_server;
  j["maintenance_file"] = maintenance_file;
  j["inquiry_server"] = inquiry_server;
  j["album_cdn_server"] = album_cdn_server;
  j["album_cdn_server_encrypt_key"] = Masked(album_cdn_server_encrypt_key);
  return j.dump(2);
}

std::string GameLibConfigJson::ToString() const {
  nlohmann::ordered_json j;
  j["id"] = id;
  j["secret"] = Masked(secret);
  return j.dump(2);
}

bool IsHandServer(const IServerConfig& config) { return config.Identifier().find("hand") != std::string::npos; }

namespace {
// The scheme and host of an address; false when it does not read as one.
bool SchemeAndHost(const std::string& url, std::string& scheme, std::string& host) {
  CURLU* parsed = curl_url();
  if (parsed == nullptr) return false;
  bool read = false;
  if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    char* s = nullptr;
    char* h = nullptr;
    if (curl_url_get(parsed, CURLUPART_SCHEME, &s, 0) == CURLUE_OK && curl_url_get(parsed, CURLUPART_HOST, &h, 0) == CURLUE_OK) {
      scheme = s;
      host = h;
      read = !host.empty();
    }
    curl_free(s);
    curl_free(h);
  }
  curl_url_cleanup(parsed);
  return read;
}
bool IsLoopbackHost(const std::string& host) { return host == "127.0.0.1" || host == "localhost" || host == "[::1]"; }
}  // namespace

bool IsSafeServerAddress(const std::string& url) {
  std::string scheme, host;
  if (!SchemeAndHost(url, scheme, host)) return false;
  return scheme == "https" || (scheme == "http" && IsLoopbackHost(host));
}

bool IsLoopbackServerAddress(const std::string& url) {
  std::string scheme, host;
  return SchemeAndHost(url, scheme, host) && (scheme == "http" || scheme == "https") && IsLoopbackHost(host);
}

bool ServerAddresses::Empty() const {
  return api_server.empty() && cdn_server.empty() && maintenance_file.empty() && inquiry_server.empty() && album_cdn_server.empty();
}

AccessConfigJson ServerConfig::Apply(AccessConfigJson record, const ServerAddresses& addresses) {
  const auto put = [](std::string& field, const std::string& value) {
    if (!value.empty()) field = value;
  };
  if (!addresses.cdn_server.empty() && addresses.maintenance_file.empty()) {
    const std::string builtInCdn = WithoutTrailingSlash(record.cdn_server);
    if (!builtInCdn.empty() && StartsWith(record.maintenance_file, builtInCdn + "/"))
      record.maintenance_file = WithoutTrailingSlash(addresses.cdn_server) + record.maintenance_file.substr(builtInCdn.size());
  }
  put(record.api_server, addresses.api_server);
  put(record.cdn_server, addresses.cdn_server);
  put(record.maintenance_file, addresses.maintenance_file);
  put(record.inquiry_server, addresses.inquiry_server);
  put(record.album_cdn_server, addresses.album_cdn_server);
  return record;
}

void ServerConfig::SetAddresses(ServerAddresses addresses) {
  const std::pair<const char*, const std::string*> fields[] = {
      {"api_server", &addresses.api_server},         {"cdn_server", &addresses.cdn_server},
      {"maintenance_file", &addresses.maintenance_file}, {"inquiry_server", &addresses.inquiry_server},
      {"album_cdn_server", &addresses.album_cdn_server}};
  for (const auto& [name, value] : fields)
    if (!value->empty() && !IsSafeServerAddress(*value))
      throw System::ArgumentException(std::string("The ") + name + " address " + *value +
                                      " is not used: https only, or http to this machine (127.0.0.1, localhost, [::1])");
  Launch() = LaunchAddresses{std::move(addresses), nullptr, nullptr};
}

const ServerAddresses& ServerConfig::Addresses() { return Launch().addresses; }

std::shared_ptr<const AccessConfigJson> ServerConfig::Get() {
  auto base = LoadConfig<AccessConfigObject, AccessConfigJson>(kResource);
  LaunchAddresses& launch = Launch();
  if (launch.addresses.Empty()) return base;
  if (launch.base != base || !launch.applied) {
    launch.base = base;
    launch.applied = std::make_shared<const AccessConfigJson>(Apply(*base, launch.addresses));
  }
  return launch.applied;
}

std::shared_ptr<const GameLibConfigJson> MGLConfig::Get() { return LoadConfig<MGLConfigObject, GameLibConfigJson>(kResource); }

int AppSettings::DefaultFps() { return GameSettings::DefaultFps(); }
int AppSettings::Fps() { return Engine::Time::targetFrameRate(); }
void AppSettings::SetDefaultFps() { SetFPS(DefaultFps()); }
void AppSettings::SetFPS(int fps) { Engine::Time::setTargetFrameRate(fps); }

std::string TarskInfo::ClinetVersion() { return Engine::Application::version(); }
namespace {
std::function<std::string()>& VersionCodeSource() {
  static std::function<std::string()> source;
  return source;
}
}  // namespace

std::string TarskInfo::VersionCode() { return VersionCodeSource() ? VersionCodeSource()() : std::string("Not Define"); }
void TarskInfo::SetVersionCodeSource(std::function<std::string()> source) { VersionCodeSource() = std::move(source); }
bool TarskInfo::IsVersionCodeSourceInstalled() { return static_cast<bool>(VersionCodeSource()); }
std::string TarskInfo::Platform() { return Engine::Application::platform(); }
const std::string& TarskInfo::AssetVersion() {
  const auto* version = AssetVersionResource();
  return version != nullptr ? version->Version() : Info().AssetVersion;
}
const std::string& TarskInfo::Environment() {
  const auto* version = AssetVersionResource();
  return version != nullptr ? version->Environment() : Info().Environment;
}

}  // namespace Tarsk
