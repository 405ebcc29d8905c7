#pragma once
// The game's loader configuration: a download group (logins and all run-time work) and a
// built-in group (the manifest shipped with the application, read at start-up). A group
// names where its manifest bundle comes from, the bundle group, and how its bundle manifest
// is read. Its values are package data: FromJson reads the configuration file the package
// ships ("Config/TarskManifestConfig.json"). Group assembles each group's manifest-version
// loader itself, in place of the library's version-loader configuration assets (see
// parvelin/manifest/ManifestVersion.h).
// The manifest entry names the manifest bundle by its fixed name inside the version's folder
// (TarskManifestNames::FileFormat's {2}), the layout the content build writes and the servers
// hold. A login group names it through TarskManifestPath, whose manifest directory is that
// fixed name (so the login's hash is checked as a version hash before anything is asked for);
// `TarskPlatformDomain` of TarskPaths.h stays for a server laid out by the older bundle system
// and is reached by tests only.
//
// A group read from the package takes its content version from the version list beside its
// versions ("versions.csv", the newest row of the group's environment): the package boots and
// plays from its own folder with no game server and so no login hash, and the built-in group
// is read before any login. With a game server configured, the download group is a login
// group (LoginGroup): its files lie under the content delivery root of the server
// configuration (TarskServerPath) and its manifest is the one of the login's asset hash
// (TarskVersionLoaderBuilder over TarskVersionPath), read when the manifest loader asks; the
// content build writes the manifest bundle of each version in the version's folder for the
// package and for the content server alike. Save locations lie under the folder handed to
// Group (the data folder's "Loader" folder; at launch, TarskSaveDataPath's), one sub-folder
// per group and kind, so no two groups share a storage table; the data folder itself would
// put them together.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "parvelin/downloads/DownloadsFwd.h"
#include "parvelin/downloads/GroupConfig.h"
#include "tarsk/assets/ManifestForm.h"

namespace Tarsk::Downloads {

class IMediaFileManager;

struct ManifestConfig {
  std::string Identifier;  // the manifest bundle's name
  std::shared_ptr<const Parvelin::EntryPoint> Entry;
  std::filesystem::path SaveStorage;  // the cache folder of the manifest bundles
  std::function<std::unique_ptr<Parvelin::Downloads::IManifestLoader>(const Parvelin::Platform&)> Build;

  std::unique_ptr<Parvelin::Downloads::IManifestLoader> BuildLoader(const Parvelin::Platform& platform) const;
};

struct ConfigGroup {
  ManifestConfig Manifest;
  std::shared_ptr<const Parvelin::GroupConfig> Bundle;
  std::string Extension = ".bundle";
  // The bundle manifest: the game's manifest (its asset name in the manifest bundle is the
  // group's build-map name), or the library's build map.
  bool UseGameDatabase = true;
  ManifestForm BundleManifestForm = ManifestForm::Binary;
  int Priority = 0;
  // The sound and movie file managers of the group; none when the group has no media.
  std::function<std::unique_ptr<IMediaFileManager>(const Parvelin::Platform&)> Sound, Movie;
};

// The game server's side of a download group, read when asked: the content delivery root of
// the server configuration, the login's asset hash and the build's environment.
struct LoginContent {
  std::function<std::string()> Cdn;
  std::function<std::string()> AssetHash;
  std::function<std::string()> Environment;
};

class TarskManifestConfig {
 public:
  TarskManifestConfig(ConfigGroup download, ConfigGroup builtIn)
      : m_download(std::move(download)), m_builtIn(std::move(builtIn)) {}
  const ConfigGroup& DLConfig() const { return m_download; }
  const ConfigGroup& BuiltInConfig() const { return m_builtIn; }

  // A group whose manifest versions, manifest bundle and bundles lie under one root: a
  // folder (the package, read through file:// addresses) or a server address. Downloaded
  // bundles and manifest bundles are cached below `storage`.
  //   <root>/versions.csv                          the version list
  //   <root>/<Platform>/<hash>/manifest.bundle      the manifest bundle of a version
  //   <root>/<Platform>/<hash>/<name>.bundle        the bundles (`remote` for those not in the package)
  //   <root>/<Platform>/filelist.json               the bundles a package holds
  static ConfigGroup Group(const std::string& identifier, const std::string& root, const std::string& remote,
                           const std::filesystem::path& storage, const std::string& environment, int priority);

  // A group of a game server: its files under `login.Cdn`, its manifest the one of the
  // login's asset hash (no version list is read). A download whose hash or root is missing or
  // malformed ends with the manifest loader's error.
  static ConfigGroup LoginGroup(const std::string& identifier, const LoginContent& login,
                                const std::filesystem::path& storage, int priority);

  // {"download": {"root", "remote", "environment"}, "builtIn": {"root", "environment"}}; a
  // root that is a relative folder is taken below `packageRoot`. With `login`, the download
  // group is LoginGroup over it (its entry must still be there). Throws
  // System::InvalidDataException naming the fault.
  static TarskManifestConfig FromJson(const std::string& text, const std::filesystem::path& packageRoot,
                                      const std::filesystem::path& storage, const LoginContent* login = nullptr);

 private:
  ConfigGroup m_download;
  ConfigGroup m_builtIn;
};

// The version list and manifest bundle names every group uses.
struct TarskManifestNames {
  static constexpr const char* VersionList = "versions.csv";
  static constexpr const char* ManifestBundle = "manifest";
  static constexpr const char* BundleManifest = "bundleManifest";
  static constexpr const char* BuildMap = "buildMap";
  static constexpr const char* SoundManifest = "soundManifest";
  static constexpr const char* MovieManifest = "movieManifest";
  static constexpr const char* FileFormat = "{0}/{2}/{1}";
};

}  // namespace Tarsk::Downloads
