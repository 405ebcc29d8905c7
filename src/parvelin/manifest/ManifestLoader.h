#pragma once
// Manifest loaders: the manifests of the current content (build maps, the game's manifests)
// are the text assets of one manifest bundle named by the content version's hash. The runtime
// loader fetches that bundle through the versioned cache; the resources loader reads the
// resources folder; the empty loader hands out empty manifests.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Enumerator.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/VersionManifest.h"
#include "parvelin/manifest/ManifestVersion.h"

namespace Parvelin {

class ManifestPath {
 public:
  // What a format's {1} is made of for a platform and a hash text.
  using NameStep = std::function<std::string(const Platform& platform, const std::string& hash)>;
  // `format`: {0} the platform's folder name, {1} identifier + extension, {2} the hash text.
  ManifestPath(std::string identifier, std::string extension, FilePathFormat format)
      : m_Name([name = identifier + extension](const Platform&, const std::string&) { return name; }),
        m_Format(std::move(format)) {}
  // {1} given by `name` (a game's own manifest naming).
  ManifestPath(NameStep name, FilePathFormat format) : m_Name(std::move(name)), m_Format(std::move(format)) {}
  std::string GetManifestName(const Platform& platform, const std::string& hash) const {
    return m_Format.Format(platform, m_Name(platform, hash), hash);
  }

 private:
  NameStep m_Name;
  FilePathFormat m_Format;
};

class EntryPoint {
 public:
  EntryPoint(ServerPathPtr server, ManifestPath manifest) : m_Server(std::move(server)), m_Manifest(std::move(manifest)) {}
  std::string GetManifestName(const Platform& platform, const std::string& hash) const {
    return m_Manifest.GetManifestName(platform, hash);
  }
  std::string GetManifest(const Platform& platform, const std::string& hash) const {
    return m_Server->Get(platform)->ToLocation(GetManifestName(platform, hash))->FullPath();
  }

 private:
  ServerPathPtr m_Server;
  ManifestPath m_Manifest;
};

namespace Downloads {

class EmptyManifestLoader final : public IManifestLoader {
 public:
  Engine::Coroutine LoadWait(Platform, const EntryPoint&, bool) override;
  VersionManifestPtr GetManifest(const std::string& name) const override;
};

class ResourcesManifestLoader final : public IManifestLoader {
 public:
  Engine::Coroutine LoadWait(Platform, const EntryPoint&, bool) override;
  VersionManifestPtr GetManifest(const std::string& name) const override;
};

class RuntimeManifestLoader final : public IManifestLoader {
 public:
  // `saveStorage`: the folder of the manifest bundles' cache.
  RuntimeManifestLoader(std::unique_ptr<IManifestVersionLoader> versionLoader, std::filesystem::path saveStorage);
  ~RuntimeManifestLoader() override;

  // Ends early with Error() set when no version was chosen or the bundle did not arrive or open.
  Engine::Coroutine LoadWait(Platform platform, const EntryPoint& entryPoint, bool isDisableCache) override;
  VersionManifestPtr GetManifest(const std::string& name) const override;
  const std::optional<ResultCode>& Error() const { return m_Error; }

 private:
  std::unique_ptr<IManifestVersionLoader> m_VersionLoader;
  std::filesystem::path m_Cache;
  Engine::Ref<Bundles::AssetBundle> m_Bundle;
  std::optional<std::vector<std::pair<std::string, std::vector<std::uint8_t>>>> m_Assets;
  std::optional<ResultCode> m_Error;
};

}  // namespace Downloads
}  // namespace Parvelin
