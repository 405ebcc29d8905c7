#pragma once
// The older bundle system's bundle objects: one per manifest entry of a repository; a bundle
// object downloads or loads itself after its dependencies, through requests of the transfer
// engine. Progress monitors count completed bundles against registered ones.
// Nothing in the game creates them; only tests reach them.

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
// dependency succeeded. Dropping it disposes it.
class BundleObjectRequest final : public IAsyncOperation {
 public:
  ~BundleObjectRequest() override { Dispose(); }
  bool isDone() const override;
  float progress() const override;
  void Dispose() override;
  const BundleRequestPtr& own() const { return m_Own; }
  Parvelin::Bundles::AssetBundle* assetBundle() const { return m_Own ? m_Own->assetBundle() : nullptr; }
  const std::vector<Engine::EngineObject*>* assetCollection() const { return m_Own ? m_Own->assetCollection() : nullptr; }

 private:
  friend class BundleObject;
  BundleRequestPtr m_Own;
  std::vector<std::shared_ptr<BundleObjectRequest>> m_Dependencies;
  std::shared_ptr<SynchronizingObject> m_Sync;
  BundleObject* m_Owner = nullptr;
};
using BundleObjectRequestPtr = std::shared_ptr<BundleObjectRequest>;
// A request made by BundleObject::DownloadAsync or ::LoadAsync.
using DownloadBundleRequest = BundleObjectRequest;
using LoadBundleRequest = BundleObjectRequest;

class BundleObject {
 public:
  using Success = std::function<void(BundleObject&)>;
  using Failure = std::function<void(const LegacyErrorPtr&)>;

  BundleObject(AssetBundleManager& manager, std::string cacheFolder, std::weak_ptr<BundleObjectMap> collection,
               std::string identifier, std::string name, std::string url, Parvelin::Bundles::Hash128 hash,
               std::uint32_t crc, std::int64_t length, std::vector<std::string> dependencies);
  ~BundleObject();

  // With dependencies, the whole dependency graph is checked before anything starts: a
  // dependency the repository does not hold throws KeyNotFoundException, a cycle or nesting
  // deeper than 256 InvalidOperationException.
  BundleObjectRequestPtr DownloadAsync(Success onSuccess, Failure onFailed, bool downloadDependencies);
  BundleObjectRequestPtr LoadAsync(Success onSuccess, Failure onFailed, bool loadDependencies);
  std::size_t referenceCount() const { return m_Requests.size(); }
  // Whether the bundle file of this version lies in the object's cache.
  bool isVersionCached() const;
  // The assets of the first live load, or none.
  const std::vector<Engine::EngineObject*>* objectCollection() const;
  // The first loaded asset of that name, or none.
  Engine::EngineObject* operator[](const std::string& assetName) const;

  const std::string& identifier() const { return m_Identifier; }
  const std::string& name() const { return m_Name; }
  const std::string& url() const { return m_Url; }
  const Parvelin::Bundles::Hash128& hash() const { return m_Hash; }
  std::uint32_t crc() const { return m_Crc; }
  std::int64_t length() const { return m_Length; }
  const std::vector<std::string>& dependencies() const { return m_Dependencies; }
  void Forget(const BundleObjectRequest* request);

 private:
  BundleObjectRequestPtr Request(bool load, Success onSuccess, Failure onFailed, bool withDependencies);
  void CheckDependencies() const;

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

}  // namespace Mirq::Tov::LegacyAssetBundles
