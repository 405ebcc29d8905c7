#pragma once
// Run-time bundle and asset records, and the load database that holds them by asset path and
// bundle identifier. A bundle record carries its URL, the opened bundle while in memory and
// its reference count; a count that falls to zero leaves the bundle loaded but free.
//
// A deep reference counts the bundle and its dependencies by one of two rules: the library's
// build maps list every bundle a bundle needs, so a deep reference there reaches the listed
// dependencies only (one level); the game's manifests list direct dependencies, so a deep
// reference there follows every path through the graph and a bundle reached over two paths
// counts two references (a dependency already on the current path is not entered again, so a
// cycle ends).
//
// One concrete bundle record serves both kinds of database: the game's records are this class
// too (with the second reach), so the record, its cachable description (CachableBundle, a
// value) and its reference count are not separate interfaces.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/AccessLocation.h"
#include "parvelin/downloads/StorageDatabase.h"

namespace Parvelin::Downloads {

enum class DeepReach { Listed, EveryPath };

class IAssetManager;

class RuntimeBundleData {
 public:
  // `manager` answers whether the bundle is cached (none: never cached); `savePath` is the
  // bundle file's place on the device.
  RuntimeBundleData(CachableBundle bundle, AccessLocationPtr url, std::vector<std::string> labels = {},
                    DeepReach reach = DeepReach::Listed, IAssetManager* manager = nullptr, AccessLocationPtr savePath = nullptr)
      : m_Bundle(std::move(bundle)),
        m_Url(std::move(url)),
        m_SavePath(std::move(savePath)),
        m_Labels(std::move(labels)),
        m_Reach(reach),
        m_Manager(manager) {}

  const std::string& Identifier() const { return m_Bundle.Identifier; }
  // The text form: the identifier.
  const std::string& ToString() const { return Identifier(); }
  const CachableBundle& Cachable() const { return m_Bundle; }
  const AccessLocationPtr& Url() const { return m_Url; }
  const AccessLocationPtr& SavePath() const { return m_SavePath; }
  std::int64_t FileSize() const { return m_Bundle.PreviewSize; }
  const std::vector<std::string>& Labels() const { return m_Labels; }
  const std::vector<RuntimeBundleData*>& Dependencies() const { return m_Dependencies; }
  void SetDependencies(std::vector<RuntimeBundleData*> deps) { m_Dependencies = std::move(deps); }
  // The bundle and everything it depends on, depth first, each once (the bundle first).
  std::vector<RuntimeBundleData*> Closure();

  int RefCount() const { return m_RefCount; }
  bool IsFree() const { return m_RefCount < 1; }
  void AddRef() { ++m_RefCount; }
  void ReleaseRef() { m_RefCount = m_RefCount > 0 ? m_RefCount - 1 : 0; }
  void ClearRef() { m_RefCount = 0; }
  void AddDeepRef();
  void ReleaseDeepRef();
  DeepReach Reach() const { return m_Reach; }

  bool IsOnMemory() const { return static_cast<bool>(m_Bundle_); }
  Bundles::AssetBundle* Bundle() const { return m_Bundle_.Get(); }
  void OnMemory(Bundles::AssetBundle* bundle) { m_Bundle_ = bundle; }
  // In memory and a scene bundle.
  bool IsScene() const;
  // The manager has the bundle file (in local storage or shipped); false without a manager.
  bool IsCached() const;
  // The asynchronous load of the asset at `path` as `type` from the bundle in memory; none
  // while the bundle is not in memory.
  std::shared_ptr<Bundles::AssetBundleRequest> LoadAsync(const std::string& path, Bundles::AssetType type) const;
  // Unloads the bundle with its objects when it has no users.
  void Unload();
  // Ends the record: users dropped, the bundle unloaded with its objects, no dependencies, no
  // manager.
  void Dispose();
  // Expires when this record is destroyed; holders of a raw pointer test it before use.
  std::weak_ptr<const void> Lifetime() const { return m_Lifetime.Token; }

 private:
  CachableBundle m_Bundle;
  AccessLocationPtr m_Url;
  AccessLocationPtr m_SavePath;
  std::vector<std::string> m_Labels;
  std::vector<RuntimeBundleData*> m_Dependencies;
  DeepReach m_Reach;
  IAssetManager* m_Manager;
  int m_RefCount = 0;
  Engine::Ref<Bundles::AssetBundle> m_Bundle_;
  struct LifeToken {  // a copy of the record gets a token of its own
    std::shared_ptr<const void> Token = std::make_shared<char>('\0');
    LifeToken() = default;
    LifeToken(const LifeToken&) : LifeToken() {}
    LifeToken& operator=(const LifeToken&) { return *this; }
  } m_Lifetime;
};

// The debug text of a bundle record: identifier, URL, hash, checksum, count, memory state,
// size, then its dependencies (identifier and URL) and labels, one line each.
std::string ToDetail(const RuntimeBundleData& record);

// Paths, names, labels and dependency identifiers are plain strings, not interned: a
// std::string owns its characters, so equal texts cannot share one stored instance without
// another string type through every user of the records; the build table whose texts repeat
// most lives only while a database is filled, and dependencies are held as record pointers.
struct AssetData {
  std::string Path;
  RuntimeBundleData* BundleData = nullptr;
  std::string Guid;  // the asset's id from the build map; empty for assets added in code

  AssetData() = default;
  AssetData(const std::string& path, RuntimeBundleData* bundle, std::string guid)
      : Path(path), BundleData(bundle), Guid(std::move(guid)) {}
  // Ties the asset to the bundle record it is built into.
  void Connect(RuntimeBundleData* bundle) { BundleData = bundle; }
  // The asset's asynchronous load from its bundle; none without a bundle record or while the
  // bundle is not in memory.
  std::shared_ptr<Bundles::AssetBundleRequest> LoadAsync(Bundles::AssetType type) const {
    return BundleData != nullptr ? BundleData->LoadAsync(Path, type) : nullptr;
  }
  // Path and id empty, no bundle record.
  void Dispose() {
    Path.clear();
    Guid.clear();
    BundleData = nullptr;
  }
  // References go to the bundle (deep: the bundle and its dependencies); without a bundle
  // record they do nothing, the asset is not free and counts 0.
  void AddRef() const {
    if (BundleData != nullptr) BundleData->AddDeepRef();
  }
  void ReleaseRef() const {
    if (BundleData != nullptr) BundleData->ReleaseDeepRef();
  }
  void ClearRef() const {
    if (BundleData != nullptr) BundleData->ClearRef();
  }
  bool IsFree() const { return BundleData != nullptr && BundleData->IsFree(); }
  int RefCount() const { return BundleData != nullptr ? BundleData->RefCount() : 0; }
  std::string ToString() const { return "[" + (BundleData ? BundleData->Identifier() : std::string()) + "]" + Path; }
};

class ILoadDatabase {
 public:
  virtual ~ILoadDatabase() = default;
  virtual bool Contains(const std::string& assetPath) const = 0;
  virtual AssetData* GetAssetData(const std::string& assetPath) = 0;
  virtual RuntimeBundleData* GetBundleData(const std::string& identifier) = 0;
  virtual const std::vector<RuntimeBundleData*>& BundleList() const = 0;
  // Asset paths in the order added.
  virtual std::vector<std::string> AssetPaths() const = 0;
  // The rank of the database among merged databases.
  virtual int Priority() const { return 0; }
  virtual void Clear() = 0;
};

// A load database filled in code: bundles (with their server file name made by the group
// configuration), their assets and dependencies.
class LoadDatabase final : public ILoadDatabase {
 public:
  explicit LoadDatabase(DeepReach reach = DeepReach::Listed) : m_Reach(reach) {}
  LoadDatabase(const LoadDatabase&) = delete;
  LoadDatabase& operator=(const LoadDatabase&) = delete;
  // Disposes every record, so no bundle stays loaded without one.
  ~LoadDatabase() override;
  // Adding an identifier again replaces the record.
  RuntimeBundleData& AddBundle(CachableBundle bundle, AccessLocationPtr url, std::vector<std::string> assets,
                               std::vector<std::string> dependencies = {}, std::vector<std::string> labels = {});
  // The same with a record made already (by a bundle record maker, see BuildMap).
  RuntimeBundleData& AddBundle(std::unique_ptr<RuntimeBundleData> record, const std::vector<std::string>& assets,
                               std::vector<std::string> dependencies);
  // An asset of the build map's asset list, with no bundle until a bundle lists it.
  AssetData& AddAsset(const std::string& path, std::string guid);
  // Resolves dependency identifiers to records, in the order listed (a bundle that names
  // itself gets itself); an identifier no bundle has throws InvalidDataException.
  void Link();

  bool Contains(const std::string& assetPath) const override { return m_Assets.contains(assetPath); }
  AssetData* GetAssetData(const std::string& assetPath) override;
  RuntimeBundleData* GetBundleData(const std::string& identifier) override;
  const std::vector<RuntimeBundleData*>& BundleList() const override { return m_List; }
  std::vector<std::string> AssetPaths() const override;
  // The text form: one line per bundle record (its text form, the identifier), in the order added.
  std::string ToString() const;
  int Priority() const override { return m_Priority; }
  void SetPriority(int priority) { m_Priority = priority; }
  // The result of the last filling from a manifest.
  const ResultCode& CreateResult() const { return m_CreateResult; }
  void SetCreateResult(ResultCode result) { m_CreateResult = std::move(result); }
  // Disposes every record (its bundle is unloaded, whatever its count) and empties the tables;
  // the creation result becomes Invalid.
  void Clear() override;

 private:
  std::unordered_map<std::string, std::unique_ptr<RuntimeBundleData>> m_Bundles;
  std::unordered_map<std::string, std::vector<std::string>> m_DependencyIds;
  std::unordered_map<std::string, AssetData> m_Assets;
  std::vector<std::string> m_AssetOrder;
  std::vector<RuntimeBundleData*> m_List;
  DeepReach m_Reach;
  int m_Priority = 0;
  ResultCode m_CreateResult;
};

// A database that holds nothing: every lookup finds none, its priority is -1 and its
// creation result is success.
class EmptyDatabase final : public ILoadDatabase {
 public:
  bool Contains(const std::string&) const override { return false; }
  AssetData* GetAssetData(const std::string&) override { return nullptr; }
  RuntimeBundleData* GetBundleData(const std::string&) override { return nullptr; }
  const std::vector<RuntimeBundleData*>& BundleList() const override { return m_List; }
  std::vector<std::string> AssetPaths() const override { return {}; }
  int Priority() const override { return -1; }
  void Clear() override {}
  ResultCode CreateResult() const { return ParvelinResult::Success(); }

 private:
  std::vector<RuntimeBundleData*> m_List;
};

}  // namespace Parvelin::Downloads
