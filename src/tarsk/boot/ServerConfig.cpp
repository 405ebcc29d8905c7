#include "tarsk/boot/ServerConfig.h"

#include <nlohmann/json.hpp>

#include "engine/Time.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/ids/GameSettings.h"

namespace Tarsk {

namespace {
TarskBuildInfo& Info() {
  static TarskBuildInfo info;
  return info;
}
const System::StaticReset s_reset([] { Info() = TarskBuildInfo{}; });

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

std::shared_ptr<const AccessConfigJson> ServerConfig::Get() { return LoadConfig<AccessConfigObject, AccessConfigJson>(kResource); }

std::shared_ptr<const GameLibConfigJson> MGLConfig::Get() { return LoadConfig<MGLConfigObject, GameLibConfigJson>(kResource); }

int AppSettings::DefaultFps() { return GameSettings::DefaultFps(); }
int AppSettings::Fps() { return Engine::Time::targetFrameRate(); }
void AppSettings::SetDefaultFps() { SetFPS(DefaultFps()); }
void AppSettings::SetFPS(int fps) { Engine::Time::setTargetFrameRate(fps); }

const std::string& TarskInfo::ClinetVersion() { return Info().ClinetVersion; }
std::int32_t TarskInfo::VersionCode() { return Info().VersionCode; }
const std::string& TarskInfo::Platform() { return Info().Platform; }
const std::string& TarskInfo::AssetVersion() { return Info().AssetVersion; }
const std::string& TarskInfo::Environment() { return Info().Environment; }
const TarskBuildInfo& TarskInfo::Get() { return Info(); }
void TarskInfo::Set(TarskBuildInfo info) { Info() = std::move(info); }

}  // namespace Tarsk
