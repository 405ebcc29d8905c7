#pragma once
// The older bundle system's repositories: a repository loads its manifest bundle (by a
// version: hash, CRC, length) through the transfer engine, reads the manifest (JSON form) and
// holds one bundle object per entry; a bundle object downloads or loads itself after its
// dependencies.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "parvelin/legacy/LegacyLocations.h"
#include "parvelin/legacy/LegacyTransfer.h"

namespace Mirq::Tov::LegacyAssetBundles {

struct JsonVersion {
  std::string m_hash;
  std::uint32_t m_crc = 0;
  std::int64_t m_length = 0;
  Parvelin::Bundles::Hash128 hash() const { return Parvelin::Bundles::Hash128::Parse(m_hash); }
};

struct JsonBundleManifest {
  std::string m_identifier, m_name, m_hash;
  std::uint32_t m_crc = 0;
  std::int64_t m_length = 0;
  std::vector<std::string> m_dependencies;
  Parvelin::Bundles::Hash128 hash() const { return Parvelin::Bundles::Hash128::Parse(m_hash); }
};

// {"m_manifestCollection": [...]}, bounded; identifiers, names and dependencies must be safe
// relative paths and hashes 32 hexadecimal digits (System::InvalidDataException otherwise).
std::vector<JsonBundleManifest> ParseJsonBundleManifest(const std::vector<std::uint8_t>& bytes);

// Calls onFinished once when started and no token is pending.
class SynchronizingObject {
 public:
  explicit SynchronizingObject(std::function<void()> onFinished) : m_OnFinished(std::move(onFinished)) {}
  void Add(const std::string& token) { m_Pending.insert(token); }
  void Remove(const std::string& token);
  void Start();

 private:
  void Finish();
  std::function<void()> m_OnFinished;
  std::multiset<std::string> m_Pending;
  bool m_Start = false;
};

class BundleObject;
using BundleObjectMap = std::map<std::string, std::shared_ptr<BundleObject>>;

// A bundle request with the requests of its dependencies; its own request starts once every
// dependency succeeded.
class BundleObjectRequest final : public IAsyncOperation {
 public:
  bool isDone() const override;
  float progress() const override;
  void Dispose() override;
  const BundleRequestPtr& own() const { return m_Own; }

 private:
  friend class BundleObject;
  BundleRequestPtr m_Own;
  std::vector<std::shared_ptr<BundleObjectRequest>> m_Dependencies;
  std::shared_ptr<SynchronizingObject> m_Sync;
  BundleObject* m_Owner = nullptr;
};
using BundleObjectRequestPtr = std::shared_ptr<BundleObjectRequest>;

class BundleObject {
 public:
  using Success = std::function<void(BundleObject&)>;
  using Failure = std::function<void(const LegacyErrorPtr&)>;

  BundleObject(AssetBundleManager& manager, std::string cacheFolder, std::weak_ptr<BundleObjectMap> collection,
               std::string identifier, std::string name, std::string url, Parvelin::Bundles::Hash128 hash,
               std::uint32_t crc, std::int64_t length, std::vector<std::string> dependencies);

  // Throws KeyNotFoundException for a dependency the repository does not hold.
  BundleObjectRequestPtr DownloadAsync(Success onSuccess, Failure onFailed, bool downloadDependencies);
  BundleObjectRequestPtr LoadAsync(Success onSuccess, Failure onFailed, bool loadDependencies);
  std::size_t referenceCount() const { return m_Requests.size(); }
  // The assets of the first live load, or none.
  const std::vector<Engine::EngineObject*>* objectCollection() const;

  const std::string& identifier() const { return m_Identifier; }
  const std::string& url() const { return m_Url; }
  const std::vector<std::string>& dependencies() const { return m_Dependencies; }
  void Forget(const BundleObjectRequest* request);

 private:
  BundleObjectRequestPtr Request(bool load, Success onSuccess, Failure onFailed, bool withDependencies);

  AssetBundleManager& m_Manager;
  std::string m_Cache;
  std::weak_ptr<BundleObjectMap> m_Collection;
  std::string m_Identifier, m_Name, m_Url;
  Parvelin::Bundles::Hash128 m_Hash;
  std::uint32_t m_Crc;
  std::int64_t m_Length;
  std::vector<std::string> m_Dependencies;
  std::vector<BundleObjectRequest*> m_Requests;
};

// Counts completed bundles against registered ones, each bundle once however many requests
// it had.
class ProgressMonitor {
 public:
  using Report = std::function<void(int downloadCount, int loadCount, int downloadRequestCount, int loadRequestCount)>;
  using Updated = std::function<void(BundleObject&)>;
  ProgressMonitor(Report report, Updated downloadUpdated, Updated loadUpdated)
      : m_Report(std::move(report)), m_DownloadUpdated(std::move(downloadUpdated)), m_LoadUpdated(std::move(loadUpdated)) {}
  // Registers the bundle (reporting when it is new) and returns the request's completion callback.
  std::function<void()> RegisterDownloadBundleRequest(BundleObject& bundle, const BundleObjectRequest& request);
  std::function<void()> RegisterLoadBundleRequest(BundleObject& bundle, const BundleObjectRequest& request);
  int downloadCount() const { return m_DownloadCount; }
  int loadCount() const { return m_LoadCount; }

 private:
  using Map = std::map<const BundleObject*, std::vector<const BundleObjectRequest*>>;
  std::function<void()> Register(Map& map, int& count, const Updated& updated, BundleObject& bundle,
                                 const BundleObjectRequest& request);
  void Publish() const;
  Report m_Report;
  Updated m_DownloadUpdated, m_LoadUpdated;
  Map m_Downloads, m_Loads;
  int m_DownloadCount = 0, m_LoadCount = 0;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class Repository {
 public:
  // `cacheFolder`: the persistent data folder's sub-folder named by `identifier` (created).
  Repository(std::string identifier, AssetBundleManager& manager, ManifestUri manifestUri, std::string manifestExtension,
             BundleUri bundleUri, std::string bundleExtension);
  ~Repository();

  // Loads the manifest bundle of `version`, then makes one bundle object per entry (a later
  // entry of one identifier replaces the earlier one) and calls onSuccess; a failure calls
  // onFailed and leaves the repository empty.
  void LoadAsync(const RuntimePlatform& platform, const JsonVersion& version, std::function<void(Repository&)> onSuccess,
                 std::function<void(const std::string&)> onFailed);
  void Clear();
  bool IsResolvedManifest() const { return m_Request != nullptr; }
  bool CleanCache() const;
  std::shared_ptr<BundleObject> operator[](const std::string& identifier) const;
  std::vector<std::string> GetIdentiferCollection() const;
  const std::string& CacheFolder() const { return m_Cache; }

 private:
  std::string m_Identifier;
  AssetBundleManager& m_Manager;
  ManifestUri m_ManifestUri;
  std::string m_ManifestExtension;
  BundleUri m_BundleUri;
  std::string m_BundleExtension;
  std::string m_Cache;
  BundleRequestPtr m_Request;
  std::shared_ptr<BundleObjectMap> m_Objects = std::make_shared<BundleObjectMap>();
};

struct RepositorySettings {
  std::string identifier;
  ManifestUri manifestUri;
  std::string manifestExtension;
  BundleUri bundleUri;
  std::string bundleExtension;
};

// The transfer engine with its repositories; lookups by identifier search the repositories
// from the last to the first, so later ones override earlier ones.
class RepositoryCluster {
 public:
  RepositoryCluster(std::size_t bundleDownloadPipelineSize, std::size_t bundleLoadPipelineSize, std::vector<int> timeouts,
                    int forceTimeoutInterval, const std::vector<RepositorySettings>& repositories,
                    std::function<double()> clock = {});
  AssetBundleManager& assetBundleManager() { return m_Manager; }
  std::size_t Count() const { return m_Repositories.size(); }
  // Index-taking operations need an index below Count() (ArgumentOutOfRangeException).
  Repository& GetRepository(std::size_t index);
  void LoadAsync(std::size_t index, const RuntimePlatform& platform, const JsonVersion& version,
                 std::function<void(Repository&)> onSuccess, std::function<void(const std::string&)> onFailed);
  void Clear(std::size_t index) { GetRepository(index).Clear(); }
  void Clear();
  bool IsResolvedManifest(std::size_t index) { return GetRepository(index).IsResolvedManifest(); }
  // Every repository's cache, all of them even after a failure; true when all succeeded.
  bool CleanCache();
  // False for an index at or beyond the count.
  bool CleanCache(std::size_t index);
  std::shared_ptr<BundleObject> operator[](const std::string& identifier) const;

 private:
  AssetBundleManager m_Manager;
  std::vector<std::unique_ptr<Repository>> m_Repositories;
};

}  // namespace Mirq::Tov::LegacyAssetBundles
