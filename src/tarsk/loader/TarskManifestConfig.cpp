/*
 * Builds the download and built-in groups from the configuration text. FromJson resolves the roots
 * and passes an entry to Group, or with a login makes the download group through LoginGroup. Both
 * choose a server path, a manifest path and a version-loader builder and hand them to Assemble,
 * which does the shared wiring. Assemble stores functions that make the manifest loader and media
 * managers later, when a platform is known. The identifier names a group's storage sub-folder, so
 * groups under one storage folder need different identifiers.
 */
#include "tarsk/loader/TarskManifestConfig.h"

#include "system/Json.h"

#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/manifest/ManifestVersion.h"
#include "system/Exceptions.h"
#include "tarsk/loader/LoaderConst.h"
#include "tarsk/loader/MediaManagers.h"
#include "tarsk/loader/TarskPaths.h"

namespace Tarsk::Downloads {

using namespace Parvelin;
using namespace Parvelin::Downloads;

namespace {

// A folder given by its path.
class FolderPath final : public ServerPath {
 public:
  explicit FolderPath(std::filesystem::path path) : m_Path(std::move(path)) {}
  AccessPointPtr Get(const Platform&) const override { return std::make_shared<FileSystemAccessPoint>(m_Path.string()); }

 private:
  std::filesystem::path m_Path;
};


// A folder becomes a file:// address; addresses stay as they are.
std::string RootAddress(const std::string& root) {
  // The delimiter at the end lets relative names be appended. A relative folder is first made
  // absolute against the working directory: in /app, "pkg" becomes "/app/pkg", then "/app/pkg/",
  // then its file address.
  if (root.find("://") != std::string::npos) return IAccessPoint::SafeAddDelimiter(root);
  return FileLocation(IAccessPoint::SafeAddDelimiter(std::filesystem::absolute(root).string())).ToUrlAccessPoint()->FullPath();
}

// A group whose files lie under `server` (`remote` for the bundles not in the package), its
// manifest loader taking the content version from `versions`.
ConfigGroup Assemble(const std::string& identifier, const ServerPathPtr& server, const ServerPathPtr& remote,
                     const std::filesystem::path& storage, ManifestPath manifest, ManifestVersionLoaderBuilderPtr versions,
                     int priority) {
  const auto names = LoaderConst::PlatformNames();
  ConfigGroup group;
  group.Priority = priority;
  // Saved files drop the platform folder of the server layout: for hash H the server format
  // "{0}/{2}/{1}" gives Android/H/a.bundle, the save format "{2}/{1}" gives H/a.bundle below the
  // group's "bundles" folder.
  group.Bundle = std::make_shared<GroupConfig>(
      identifier, TarskManifestNames::BundleManifest, server, remote, FilePathFormat(TarskManifestNames::FileFormat, names),
      SaveDataConfig("storage.json", std::make_shared<FolderPath>(storage / identifier / "bundles"),
                     FilePathFormat("{2}/{1}", names)));
  group.Manifest.Identifier = TarskManifestNames::ManifestBundle;
  group.Manifest.Entry = std::make_shared<EntryPoint>(server, std::move(manifest));
  const auto soundConfig =
      MakeSoundConfig(identifier + "-sound", server, remote, std::make_shared<FolderPath>(storage / identifier / "sound"));
  const auto movieConfig =
      MakeMovieConfig(identifier + "-movie", server, remote, std::make_shared<FolderPath>(storage / identifier / "movie"));
  // The configuration is captured by value, so the function stays usable after Assemble returns;
  // each call makes a new manager over it.
  group.Sound = [soundConfig](const Platform& platform) { return std::make_unique<SoundManagerPort>(soundConfig, platform); };
  group.Movie = [movieConfig](const Platform& platform) { return std::make_unique<MovieManagerPort>(movieConfig, platform); };
  const auto manifests = storage / identifier / "manifests";
  group.Manifest.SaveStorage = manifests;
  // The loader is given the same folder that SaveStorage names, so the two must change together.
  // Each call asks the builder for a new version loader.
  group.Manifest.Build = [versions = std::move(versions), manifests](const Platform& platform) -> std::unique_ptr<IManifestLoader> {
    return std::make_unique<RuntimeManifestLoader>(versions->Build(platform), manifests);
  };
  return group;
}

// The newest version of the group's environment in the version list at the group's root.
class VersionListBuilder final : public ManifestVersionLoaderBuilder {
 public:
  VersionListBuilder(ServerPathPtr server, std::string environment)
      : m_Server(std::move(server)), m_Environment(std::move(environment)) {}
  std::unique_ptr<IManifestVersionLoader> Build(const Platform& platform) const override {
    return std::make_unique<DLManifestVersionLoader>(
        m_Server->Get(platform)->ToLocation(TarskManifestNames::VersionList), DLManifestVersionLoader::Form::Csv,
        NewestVersionSelector(std::make_shared<TextEnvGetter>(m_Environment), std::make_shared<TextEnvGetter>("1")));
  }

 private:
  ServerPathPtr m_Server;
  std::string m_Environment;
};

}  // namespace

// A group whose Build was not set gets an empty loader; calling an empty std::function would throw
// std::bad_function_call.
std::unique_ptr<IManifestLoader> ManifestConfig::BuildLoader(const Platform& platform) const {
  return Build ? Build(platform) : std::make_unique<EmptyManifestLoader>();
}

ConfigGroup TarskManifestConfig::Group(const std::string& identifier, const std::string& root, const std::string& remote,
                                       const std::filesystem::path& storage, const std::string& environment, int priority) {
  const auto server = std::make_shared<InputUrlPath>(RootAddress(root));
  const auto remoteServer = std::make_shared<InputUrlPath>(RootAddress(remote.empty() ? root : remote));
  ManifestPath manifest(TarskManifestNames::ManifestBundle, ".bundle",
                        FilePathFormat(TarskManifestNames::FileFormat, LoaderConst::PlatformNames()));
  return Assemble(identifier, server, remoteServer, storage, std::move(manifest),
                  std::make_shared<VersionListBuilder>(server, environment), priority);
}

ConfigGroup TarskManifestConfig::LoginGroup(const std::string& identifier, const LoginContent& login,
                                            const std::filesystem::path& storage, int priority) {
  // The login's functions are passed on uncalled, so a group can be made before the login has a
  // root or hash. One delivery root serves as both server and remote.
  const auto server = std::make_shared<Tarsk::TarskServerPath>(login.Cdn);
  auto versions = std::make_shared<Tarsk::TarskVersionLoaderBuilder>(std::make_shared<Tarsk::TarskVersionPath>(login.AssetHash),
                                                                     login.Environment);
  // The version's folder holds its manifest bundle under the manifest's fixed name.
  auto manifest = Tarsk::TarskManifestPath::Make(
      {std::string(TarskManifestNames::ManifestBundle) + ".bundle"},
      FilePathFormat(TarskManifestNames::FileFormat, LoaderConst::PlatformNames()));
  return Assemble(identifier, server, server, storage, std::move(manifest), std::move(versions), priority);
}

TarskManifestConfig TarskManifestConfig::FromJson(const std::string& text, const std::filesystem::path& packageRoot,
                                                  const std::filesystem::path& storage, const LoginContent* login) {
  try {
    const auto json = nlohmann::json::parse(text);
    auto group = [&](const char* key, int priority) {
      const auto& entry = json.at(key);
      auto resolve = [&](const std::string& value) {
        if (value.find("://") != std::string::npos || std::filesystem::path(value).is_absolute()) return value;
        return (packageRoot / value).string();
      };
      const std::string root = resolve(entry.at("root").get<std::string>());
      // A missing remote takes the root as already resolved; root and environment are required,
      // and at() throws without them.
      const std::string remote = entry.contains("remote") ? resolve(entry.at("remote").get<std::string>()) : root;
      return Group(key, root, remote, storage, entry.at("environment").get<std::string>(), priority);
    };
    if (login == nullptr) return TarskManifestConfig(group("download", 1), group("builtIn", 0));
    ConfigGroup builtIn = group("builtIn", 0);
    // LoginGroup does not read this entry, so its presence and kind are checked here; at() throws
    // when it is missing, and the handler below converts that. Its members are not looked at.
    if (!json.at("download").is_object()) throw System::InvalidDataException("TarskManifestConfig: the download group is no object");
    return TarskManifestConfig(LoginGroup("download", *login, storage, 1), std::move(builtIn));
  } catch (const nlohmann::json::exception& e) {
    // Parse errors, missing keys and values of the wrong type all leave as this one exception
    // type, with the JSON library's text kept.
    throw System::InvalidDataException(std::string("TarskManifestConfig: ") + e.what());
  }
}

}  // namespace Tarsk::Downloads
