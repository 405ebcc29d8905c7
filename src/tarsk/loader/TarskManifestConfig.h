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
// hold; the built-in group's look-up before a login has no hash to turn into a folder name.
// So the version-directory naming of TarskPaths.h (`TarskManifestPath` through the older bundle
// system's `ManifestDirectory`, and `TarskPlatformDomain`) stays for a server laid out that way
// and is reached by tests only.
//
// Each group takes its content version from the version list beside its versions
// ("versions.csv", the newest row of the group's environment), not from the login's asset
// hash (TarskVersionLoader over TarskVersionPath, kept in TarskPaths.h for a group that wants
// it): the package boots and plays from its own folder with no game server and so no login
// hash, and the built-in group is read before any login; the content build writes the list
// for the package and for the content server alike, and a server's asset hash names the
// newest row of its list. With a content server configured, the download group's root is its
// content delivery root, written into the configuration at launch (app/launch/LaunchOptions.cpp):
// the address TarskServerPath would read when asked. Save locations lie under the folder
// handed to Group (the data folder's "Loader" folder), one sub-folder per group and kind, so
// no two groups share a storage table; the data folder itself (the library's save-data path)
// would put them together.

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

  // {"download": {"root", "remote", "environment"}, "builtIn": {"root", "environment"}}; a
  // root that is a relative folder is taken below `packageRoot`. Throws
  // System::InvalidDataException naming the fault.
  static TarskManifestConfig FromJson(const std::string& text, const std::filesystem::path& packageRoot,
                                      const std::filesystem::path& storage);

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
