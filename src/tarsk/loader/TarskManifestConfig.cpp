#include "tarsk/loader/TarskManifestConfig.h"

#include "system/Json.h"

#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/manifest/ManifestVersion.h"
#include "system/Exceptions.h"
#include "tarsk/loader/LoaderConst.h"
#include "tarsk/loader/MediaManagers.h"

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
  if (root.find("://") != std::string::npos) return IAccessPoint::SafeAddDelimiter(root);
  return FileLocation(IAccessPoint::SafeAddDelimiter(std::filesystem::absolute(root).string())).ToUrlAccessPoint()->FullPath();
}

}  // namespace

std::unique_ptr<IManifestLoader> ManifestConfig::BuildLoader(const Platform& platform) const {
  return Build ? Build(platform) : std::make_unique<EmptyManifestLoader>();
}

ConfigGroup TarskManifestConfig::Group(const std::string& identifier, const std::string& root, const std::string& remote,
                                       const std::filesystem::path& storage, const std::string& environment, int priority) {
  const std::string server = RootAddress(root);
  const std::string remoteServer = RootAddress(remote.empty() ? root : remote);
  const auto names = LoaderConst::PlatformNames();
  ConfigGroup group;
  group.Priority = priority;
  group.Bundle = std::make_shared<GroupConfig>(
      identifier, TarskManifestNames::BundleManifest, std::make_shared<InputUrlPath>(server),
      std::make_shared<InputUrlPath>(remoteServer), FilePathFormat(TarskManifestNames::FileFormat, names),
      SaveDataConfig("storage.json", std::make_shared<FolderPath>(storage / identifier / "bundles"),
                     FilePathFormat("{2}/{1}", names)));
  group.Manifest.Identifier = TarskManifestNames::ManifestBundle;
  group.Manifest.Entry = std::make_shared<EntryPoint>(
      std::make_shared<InputUrlPath>(server),
      ManifestPath(TarskManifestNames::ManifestBundle, ".bundle", FilePathFormat(TarskManifestNames::FileFormat, names)));
  const auto soundConfig = MakeSoundConfig(identifier + "-sound", std::make_shared<InputUrlPath>(server),
                                           std::make_shared<InputUrlPath>(remoteServer),
                                           std::make_shared<FolderPath>(storage / identifier / "sound"));
  const auto movieConfig = MakeMovieConfig(identifier + "-movie", std::make_shared<InputUrlPath>(server),
                                           std::make_shared<InputUrlPath>(remoteServer),
                                           std::make_shared<FolderPath>(storage / identifier / "movie"));
  group.Sound = [soundConfig](const Platform& platform) { return std::make_unique<SoundManagerPort>(soundConfig, platform); };
  group.Movie = [movieConfig](const Platform& platform) { return std::make_unique<MovieManagerPort>(movieConfig, platform); };
  const auto manifests = storage / identifier / "manifests";
  group.Manifest.SaveStorage = manifests;
  group.Manifest.Build = [server, environment, manifests](const Platform&) -> std::unique_ptr<IManifestLoader> {
    auto versions = std::make_unique<DLManifestVersionLoader>(
        NetworkAccessPoint(server).ToLocation(TarskManifestNames::VersionList), DLManifestVersionLoader::Form::Csv,
        NewestVersionSelector(std::make_shared<TextEnvGetter>(environment), std::make_shared<TextEnvGetter>("1")));
    return std::make_unique<RuntimeManifestLoader>(std::move(versions), manifests);
  };
  return group;
}

TarskManifestConfig TarskManifestConfig::FromJson(const std::string& text, const std::filesystem::path& packageRoot,
                                                  const std::filesystem::path& storage) {
  try {
    const auto json = nlohmann::json::parse(text);
    auto group = [&](const char* key, int priority) {
      const auto& entry = json.at(key);
      auto resolve = [&](const std::string& value) {
        if (value.find("://") != std::string::npos || std::filesystem::path(value).is_absolute()) return value;
        return (packageRoot / value).string();
      };
      const std::string root = resolve(entry.at("root").get<std::string>());
      const std::string remote = entry.contains("remote") ? resolve(entry.at("remote").get<std::string>()) : root;
      return Group(key, root, remote, storage, entry.at("environment").get<std::string>(), priority);
    };
    return TarskManifestConfig(group("download", 1), group("builtIn", 0));
  } catch (const nlohmann::json::exception& e) {
    throw System::InvalidDataException(std::string("TarskManifestConfig: ") + e.what());
  }
}

}  // namespace Tarsk::Downloads
