#pragma once
// The older bundle system's cluster: the transfer engine's sizes and time-outs with the
// repositories it serves. `instance()` reads the cluster asset "RepositoryCluster" of the
// resources folder (JSON) on first use, creates the one transfer manager and gives every
// repository that manager and its cache folder:
// (Nothing in the game creates the cluster; only tests reach it.)
//
//   {"bundleDownloadPipelineSize": 2, "bundleLoadPipelineSize": 2, "timeoutCollection": [10, 30],
//    "forceTimeoutInterval": 5, "repositoryCollection": [{"identifier": "base",
//      "numberOfBundlesToProgress": 16,
//      "manifestObjectInstantiator": {"type": "BinaryManifestObjectInstantiator",
//                                     "manifestUri": URI, "extenstion": ""},
//      "bundleObjectInstantiator": {"bundleUri": URI, "extension": ".bundle"}}]}
//   URI: {"m_platformDomain": {"type": "ToStringPlatformDomain", "domain": DOMAIN},
//         "m_directory": {"format": "{1}/{0}"}}
//   DOMAIN: {"type": "ServerDomain", "url": "https://..."} or {"type": "DataDomain" |
//           "ProjectDomain" | "StreamingAssetsDomain", "directory": "bundles/"}

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "parvelin/legacy/LegacyRepository.h"

namespace Mirq::Tov::LegacyAssetBundles {

class RepositoryCluster {
 public:
  RepositoryCluster(int bundleDownloadPipelineSize, int bundleLoadPipelineSize, std::vector<int> timeoutCollection,
                    int forceTimeoutInterval, std::vector<std::shared_ptr<Repository>> repositoryCollection);

  // The cluster of the resources folder, set up on first use. Throws FileNotFoundException
  // when the asset is missing and InvalidDataException when it does not read; a later call
  // tries again.
  static RepositoryCluster& instance();
  // The cluster asset's text, bounded and checked.
  static std::unique_ptr<RepositoryCluster> FromJson(std::span<const std::uint8_t> bytes);

  // Gives every repository the manager and its cache folder.
  void Initialize(AssetBundleManager& manager);
  AssetBundleManager& assetBundleManager() const;

  void AttachProgressMonitor(std::shared_ptr<ProgressMonitor> monitor);
  void DetachProgressMonitor(const std::shared_ptr<ProgressMonitor>& monitor);

  std::size_t Count() const { return m_Repositories.size(); }
  // Index-taking operations need an index below Count() (ArgumentOutOfRangeException), but
  // CleanCache(index) and CollectBundleObject.
  Repository& GetRepository(std::size_t index) const;
  void LoadAsync(std::size_t index, const RuntimePlatform& platform, const Version& version, Repository::Success onSuccess,
                 Repository::Failure onFailed);
  void Clear(std::size_t index) { GetRepository(index).Clear(); }
  void Clear();
  bool IsResolvedManifest(std::size_t index) const { return GetRepository(index).IsResolvedManifest(); }
  // Every repository's cache, all of them even after a failure; true when all succeeded.
  bool CleanCache();
  // False for an index at or beyond the count.
  bool CleanCache(std::size_t index);
  // Nothing for an index at or beyond the count.
  void CollectBundleObject(std::size_t index, Repository::Collected onFinished, Repository::Match match, bool recursive);
  // Searches the repositories from the last to the first.
  std::shared_ptr<BundleObject> operator[](const std::string& identifier) const;

  int bundleDownloadPipelineSize() const { return m_DownloadSize; }
  int bundleLoadPipelineSize() const { return m_LoadSize; }
  const std::vector<int>& timeoutCollection() const { return m_Timeouts; }
  int forceTimeoutInterval() const { return m_ForceTimeoutInterval; }

 private:
  int m_DownloadSize, m_LoadSize;
  std::vector<int> m_Timeouts;
  int m_ForceTimeoutInterval;
  std::vector<std::shared_ptr<Repository>> m_Repositories;
  AssetBundleManager* m_Manager = nullptr;
};

}  // namespace Mirq::Tov::LegacyAssetBundles
