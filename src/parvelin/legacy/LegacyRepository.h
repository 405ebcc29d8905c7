#pragma once
// A repository of the older bundle system: loaded from a version (the hash, CRC and length of
// its manifest bundle), it reads the manifest through its manifest object instantiator and
// makes one bundle object per entry, spreading that over frames; the collector gathers its
// bundle objects (optionally with their dependencies) over frames too.
// Nothing in the game creates a repository, its bundle objects or the cluster; only tests
// reach them.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "parvelin/legacy/LegacyManifestObject.h"

namespace Mirq::Tov::LegacyAssetBundles {

class RepositoryRequest final : public IAsyncOperation {
 public:
  ~RepositoryRequest() override { Dispose(); }
  bool isDone() const override { return loadManifestRequest && loadManifestRequest->isDone(); }
  float progress() const override { return loadManifestRequest ? loadManifestRequest->progress() : 0.0f; }
  void Dispose() override;
  LoadManifestRequestPtr loadManifestRequest;
};

class Repository {
 public:
  using Success = std::function<void(Repository&)>;
  using Failure = std::function<void(const std::string& error)>;
  using Match = std::function<bool(const BundleObject&)>;
  using Collected = std::function<void(std::vector<std::shared_ptr<BundleObject>>)>;

  Repository(std::string identifier, std::shared_ptr<const ManifestObjectInstantiator> manifestObjectInstantiator,
             std::shared_ptr<const BundleObjectInstantiator> bundleObjectInstantiator, int numberOfBundlesToProgress);
  ~Repository();
  Repository(const Repository&) = delete;
  Repository& operator=(const Repository&) = delete;

  // The folder of the persistent data path named by `identifier`, created; an identifier that
  // is not a plain folder name throws ArgumentException.
  static std::string CreateCacheDirectory(const std::string& identifier);
  void Initialize(AssetBundleManager& manager);

  // Clears, then loads the manifest of `version`; the bundle objects are made over frames and
  // onSuccess follows the last. A failure (download or manifest) calls onFailed and leaves the
  // repository empty. Needs Initialize (InvalidOperationException).
  void LoadAsync(const RuntimePlatform& platform, const Version& version, Success onSuccess, Failure onFailed);
  // Ends the manifest load and the creation of bundle objects (no callback follows) and
  // empties the repository.
  void Clear();
  bool IsResolvedManifest() const { return m_Request != nullptr; }
  const std::shared_ptr<RepositoryRequest>& repositoryRequest() const { return m_Request; }
  bool CleanCache() const;
  std::shared_ptr<BundleObject> operator[](const std::string& identifier) const;
  std::vector<std::string> GetIdentiferCollection() const;

  // Collects the bundle objects `match` accepts (all without one), in the map's order; with
  // `recursive` each collected object's dependencies follow it, each object at most once.
  // Pauses for a frame at every numberOfBundlesToProgress-th object once a frame's time is
  // spent. onFinished is called once (ArgumentNullException without one).
  void CollectBundleObject(Collected onFinished, Match match, bool recursive);

  const std::string& identifier() const { return m_Identifier; }
  const std::string& cache() const { return m_Cache; }
  AssetBundleManager* assetBundleManager() const { return m_Manager; }
  int numberOfBundlesToProgress() const { return m_NumberOfBundlesToProgress; }

 private:
  AssetBundleManager& Manager() const;
  void StartCreation(const RuntimePlatform& platform, Success onSuccess);
  // Runs the first step now and the rest on the manager's frame steps; the routine's id or 0.
  std::uint64_t Run(std::function<bool()> step);

  std::string m_Identifier;
  std::shared_ptr<const ManifestObjectInstantiator> m_ManifestInstantiator;
  std::shared_ptr<const BundleObjectInstantiator> m_BundleInstantiator;
  int m_NumberOfBundlesToProgress;
  AssetBundleManager* m_Manager = nullptr;
  std::string m_Cache;
  std::unique_ptr<ManifestObject> m_ManifestObject;
  std::shared_ptr<RepositoryRequest> m_Request;
  std::uint64_t m_Creation = 0;
  std::shared_ptr<BundleObjectMap> m_Objects = std::make_shared<BundleObjectMap>();
};

}  // namespace Mirq::Tov::LegacyAssetBundles
