#pragma once
// The build's configuration objects and facts: the server configuration record
// (AccessConfigJson, resource "Config/AccessConfigObject"), the platform library's settings
// (GameLibConfigJson, resource "Config/MGLConfigObject"), the frame rate (AppSettings) and the
// build information (TarskInfo). Each configuration object names its converter (plain JSON or
// the AES converter, whose key and IV are the configuration-object setting of the crypto module).

#include <cstdint>
#include <functional>
#include <string_view>
#include <memory>
#include <string>
#include <tuple>

#include "bramblet/ConfigObject.h"
#include "bramblet/JsonRecord.h"
#include "tarsk/boot/IServerConfig.h"
#include "tarsk/boot/IMGLConfig.h"

namespace Tarsk {

struct AccessConfigJson final : IServerConfig {
  std::string identifier;
  bool isDebug = false;
  std::string api_server;
  std::string cdn_server;
  std::string maintenance_file;
  std::string inquiry_server;
  std::string album_cdn_server;
  std::string album_cdn_server_encrypt_key;

  std::string Identifier() const override { return identifier; }
  bool IsDebug() const override { return isDebug; }
  std::string Api() const override { return api_server; }
  std::string Cdn() const override { return cdn_server; }
  std::string Maintenance() const override { return maintenance_file; }
  std::string Inquiry() const override { return inquiry_server; }
  std::string AlbumCdn() const override { return album_cdn_server; }
  std::string AlbumCdnEncryptKey() const override { return album_cdn_server_encrypt_key; }
  // The record as indented JSON, the album key left out.
  std::string ToString() const;

  static auto JsonFields() {
    using R = AccessConfigJson;
    return std::make_tuple(Bramblet::Field("identifier", &R::identifier), Bramblet::Field("isDebug", &R::isDebug),
                           Bramblet::Field("api_server", &R::api_server), Bramblet::Field("cdn_server", &R::cdn_server),
                           Bramblet::Field("maintenance_file", &R::maintenance_file),
                           Bramblet::Field("inquiry_server", &R::inquiry_server),
                           Bramblet::Field("album_cdn_server", &R::album_cdn_server),
                           Bramblet::Field("album_cdn_server_encrypt_key", &R::album_cdn_server_encrypt_key));
  }
};

struct GameLibConfigJson final : MGL::IMGLConfig {
  std::string id;
  std::string secret;
  std::string AppId() const override { return id; }
  std::string AppSecret() const override { return secret; }
  // The record as indented JSON with the secret masked.
  std::string ToString() const;
  static auto JsonFields() {
    return std::make_tuple(Bramblet::Field("id", &GameLibConfigJson::id), Bramblet::Field("secret", &GameLibConfigJson::secret));
  }
};

class AccessConfigObject final : public Bramblet::ConfigObject<AccessConfigJson> {};
class MGLConfigObject final : public Bramblet::ConfigObject<GameLibConfigJson> {};

// Whether a configuration is a hand server: its identifier contains "hand" (case-sensitive).
bool IsHandServer(const IServerConfig& config);

// An address the client talks to: https to any host, or http only to a loopback host
// (127.0.0.1, localhost, [::1]: a server on this machine).
bool IsSafeServerAddress(const std::string& url);
// An http or https address of a loopback host.
bool IsLoopbackServerAddress(const std::string& url);

// Addresses given at launch in place of the build's own; an empty one keeps the build's.
struct ServerAddresses {
  std::string api_server;
  std::string cdn_server;
  std::string maintenance_file;
  std::string inquiry_server;
  std::string album_cdn_server;
  bool Empty() const;
};

class ServerConfig {
 public:
  static constexpr const char* kResource = "Config/AccessConfigObject";
  // The server configuration, read once and cached by its configuration object, with the
  // launch addresses in place of the build's (the same record until they change). Throws
  // System::FileNotFoundException when the build has no such resource.
  static std::shared_ptr<const AccessConfigJson> Get();
  // Puts the launch addresses in place of the build's. With a content server and no
  // maintenance file, a built-in maintenance file below the built-in content server moves to
  // the same path below the new one. Throws System::ArgumentException naming the first
  // address that is not safe (IsSafeServerAddress); nothing changes then.
  static void SetAddresses(ServerAddresses addresses);
  static const ServerAddresses& Addresses();
  // `record` with the launch addresses applied.
  static AccessConfigJson Apply(AccessConfigJson record, const ServerAddresses& addresses);
};

class MGLConfig {
 public:
  static constexpr const char* kResource = "Config/MGLConfigObject";
  static std::shared_ptr<const GameLibConfigJson> Get();
};

class AppSettings {
 public:
  // The game settings' default frame rate.
  static int DefaultFps();
  static int Fps();
  static void SetDefaultFps();
  static void SetFPS(int fps);
};

// The asset version and environment of the build while the package holds no asset-version
// resource.
struct TarskBuildInfo {
  std::string AssetVersion = "1";
  std::string Environment = "prod";
};

// The build's facts the requests, the title, the links and the asset-hash history read.
class TarskInfo {
 public:
  // The application's version text, as the engine reports it.
  static std::string ClinetVersion();
  // The application's version code as the native utility plug-in answers it, through the source
  // the start-up installs ("Not Define" when it has none, or before one is installed).
  static std::string VersionCode();
  static void SetVersionCodeSource(std::function<std::string()> source);
  static bool IsVersionCodeSourceInstalled();
  // The engine's runtime platform.
  static std::string Platform();
  // The version and environment texts of the package's asset-version resource
  // (CLAssetVersion), read once; the build information's while the package holds none.
  static const std::string& AssetVersion();
  static const std::string& Environment();
};

}  // namespace Tarsk
