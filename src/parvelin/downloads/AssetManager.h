#pragma once
// The entry point of one group of bundles: its load database, storage database, download
// provider and error handler, and the asset loads it runs. A load of a path the database holds
// downloads (unless suppressed) and opens the asset's bundle and every bundle it depends on,
// then loads the asset in a later frame; other paths load from the resources folder.
// Every load completes exactly once: with its asset, or failed with its result code.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enumerator.h"
#include "engine/Scenes.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/AssetBundleConfig.h"
#include "parvelin/downloads/AssetLoadProvider.h"
#include "parvelin/downloads/BuildMapDataTable.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/DownloadProvider.h"
#include "parvelin/downloads/ErrorHandler.h"
#include "parvelin/downloads/LoadFactories.h"
#include "parvelin/downloads/MultiLoadDatabase.h"
#include "parvelin/downloads/StorageDatabase.h"
#include "parvelin/downloads/StorageProvider.h"
#include "parvelin/downloads/UnloadProvider.h"
#include "parvelin/downloads/VersionManifest.h"

namespace Parvelin::Downloads {

// The interface through which the game's loader drives one group's asset manager.
class IAssetManager {
 public:
  virtual ~IAssetManager() = default;
  virtual void SetOnError(System::Action<const std::vector<ResultCode>&> callback) = 0;
  // Called whenever any load operation starts or stops.
  virtual void SetOnStartAny(System::Action<> callback) = 0;
  virtual void SetOnStopAny(System::Action<> callback) = 0;
  // Loads routed after the change open cached bundles only and download nothing.
  virtual void SetDownloadSuppression(bool isDownloadSuppression) = 0;
  virtual Engine::Coroutine Setup() = 0;
  virtual Engine::Coroutine Setup(Platform platform, const IManifestLoader& loader, const GroupConfig& config) = 0;
  virtual ResultCode Login(const std::string* buildMap) = 0;
  virtual Engine::Coroutine Login(Platform platform, const IManifestLoader& loader, const GroupConfig& config) = 0;
  virtual Engine::Coroutine Logout() = 0;
  virtual LoadProcessPtr DeepDownload(const std::string& assetPath) = 0;
  virtual LoadProcessPtr SingleDownload(const std::string& abName) = 0;
  virtual LoadProcessPtr DeepOpenFile(const std::string& assetPath, bool isErrorSuppression) = 0;
  virtual LoadProcessPtr SingleOpenFile(const std::string& abName, bool isErrorSuppression) = 0;
  virtual AssetLoadOperationPtr LoadAsset(const std::string& assetPath, Bundles::AssetType type) = 0;
  virtual AssetLoadOperationPtr LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode) = 0;
  virtual Engine::Coroutine Unload(bool isForceUnloadAll) = 0;
  virtual Engine::Coroutine Unload(std::vector<std::string> labels, bool isForceUnload) = 0;
  virtual AssetLoadOperationPtr AddLifeCycle(const std::string& assetPath, std::shared_ptr<ILifeCycle> cycle) = 0;
  virtual PreloadOperationPtr AddLifeCycle(RuntimeBundleData& data, std::shared_ptr<ILifeCycle> cycle) = 0;
  virtual Engine::Coroutine StorageClear() = 0;
  virtual Engine::Coroutine Flush() = 0;
  virtual void DoUpdate() = 0;
  virtual void DoLateUpdate() {}
  virtual std::vector<std::string> SearchFileList(const std::string& searchKey) const = 0;
  virtual std::vector<RuntimeBundleData*> GetNeedDownloadList() const = 0;
  virtual std::vector<RuntimeBundleData*> GetList() const = 0;
  virtual bool HasCachedBundle(const std::string& identifier) = 0;
  virtual bool HasBundleData(const std::string& abName) = 0;
  virtual ResultCode Delete(const std::string& abName) = 0;
  virtual AccessLocationPtr GetSaveLocation(const RuntimeBundleData& data) const = 0;
  virtual void Stop() = 0;
  virtual AssetData* GetAsset(const std::string& assetPath) = 0;
  virtual bool HasAsset(const std::string& assetPath) const = 0;
};

class AssetManager final : public IAssetManager {
 public:
  AssetManager(const GroupConfig& config, Platform platform, std::string extension, int lines = 2);
  // Composed as the builder says: load factories, download lines, the storage table's form;
  // the build map's form and the database's priority come from the configuration.
  AssetManager(const AssetBundleConfig& config, Platform platform, const RuntimeAssetManagerBuilder& builder);
  ~AssetManager() override;

  // The database of the manager's own group; lookups go through the merged databases.
  LoadDatabase& Database() { return *m_LoadDatabase; }
  MultiLoadDatabase& Databases() { return m_Databases; }
  StorageDatabase& Storage() { return m_StorageDatabase; }
  DownloadProvider& Downloads() { return *m_DownloadProvider; }
  bool IsDownloadSuppression = false;
  void SetDownloadSuppression(bool isDownloadSuppression) override { IsDownloadSuppression = isDownloadSuppression; }
  void SetOnError(System::Action<const std::vector<ResultCode>&> callback) override {
    m_ErrorHandler.SetOnError(std::move(callback));
  }
  void SetOnStartAny(System::Action<> callback) override { m_AssetLoadProvider.SetOnStartAny(std::move(callback)); }
  void SetOnStopAny(System::Action<> callback) override { m_AssetLoadProvider.SetOnStopAny(std::move(callback)); }

  // Reads the storage table, then flushes the cache folder.
  Engine::Coroutine Setup() override;
  // The set-up with the manifests built into the package: the build map of `config` (a group
  // other than the manager's own, or its own) from `loader` fills that group's database, then
  // the storage table is read and the cache flushed. A missing manifest is recorded in the
  // database's CreateResult as "BuildMap Get Error"; a map that cannot be read reports its
  // "Json Parse Error" to the error handler. A group whose configuration names the empty
  // database reads no build map for its own group.
  Engine::Coroutine Setup(Platform platform, const IManifestLoader& loader, const GroupConfig& config) override;
  // The login into the current manifests: every database is cleared and the group's own is
  // filled from the build map of `config`; a missing or invalid manifest reports
  // "Manifest Load Error". Ends without waiting a frame.
  Engine::Coroutine Login(Platform platform, const IManifestLoader& loader, const GroupConfig& config) override;
  // The form of the build maps read by the two above (JSON unless set).
  void SetBuildMapBuilder(std::shared_ptr<const BuildMapDataTableBuilder> builder) { m_BuildMapBuilder = std::move(builder); }
  // Replaces the load database with the group's build map (its JSON text; none when the
  // manifest was not found). A missing or bad map reports "Manifest Load Error" (or the map's
  // fault) to the error handler and leaves the database empty.
  ResultCode Login(const std::string* buildMap) override;
  LoadProcessPtr DeepDownload(const std::string& assetPath) override;
  LoadProcessPtr DeepOpenFile(const std::string& assetPath, bool isErrorSuppression) override;
  AssetLoadOperationPtr LoadAsset(const std::string& assetPath, Bundles::AssetType type) override;
  // A scene of a bundle the database holds (downloaded and opened first), else a scene built
  // into the application; any other path fails at once.
  AssetLoadOperationPtr LoadLevel(const std::string& scenePath, Engine::LoadSceneMode mode) override;
  void DoUpdate() override;
  // Downloads and opens the asset's bundles and keeps them while the lifecycle lives.
  AssetLoadOperationPtr AddLifeCycle(const std::string& assetPath, std::shared_ptr<ILifeCycle> cycle) override;
  // Downloads and opens the bundle with everything it depends on, one after the other, and
  // keeps them while the lifecycle lives.
  PreloadOperationPtr AddLifeCycle(RuntimeBundleData& data, std::shared_ptr<ILifeCycle> cycle) override;
  // Unloads the bundles without users; forced: every bundle, users dropped.
  Engine::Coroutine Unload(bool isForceUnloadAll) override;
  // Without force: the free bundles with every label; forced: every bundle with any label.
  Engine::Coroutine Unload(std::vector<std::string> labels, bool isForceUnload) override;
  AssetUnloadProvider& UnloadProvider() { return m_UnloadProvider; }
  // Stops every running download and load.
  void Stop() override;
  std::vector<RuntimeBundleData*> GetNeedDownloadList() const override;
  // Asset paths containing the key, in database order; "*" matches any run of characters and
  // every other character stands for itself. An empty key gives every path.
  std::vector<std::string> SearchFileList(const std::string& searchKey) const override;
  // The operations queued in the asset load provider.
  std::size_t RunningOperations() const { return m_AssetLoadProvider.Routine.Count(); }
  AssetLoadProvider& AssetLoads() { return m_AssetLoadProvider; }

  // The bundle alone, without its dependencies; an unknown name gives the skip process.
  LoadProcessPtr SingleDownload(const std::string& abName) override;
  LoadProcessPtr SingleOpenFile(const std::string& abName, bool isErrorSuppression) override;
  // Drops stored records without files and files without records (the storage table's flush).
  Engine::Coroutine Flush() override;
  // Force-unloads every bundle, then deletes the cached bundles one per frame and empties the
  // cache folder and the storage table.
  Engine::Coroutine StorageClear() override;
  // Drops queued errors, stops downloads and loads, force-unloads every bundle and clears the
  // load databases; ends one frame later.
  Engine::Coroutine Logout() override;
  std::vector<RuntimeBundleData*> GetList() const override { return m_Databases.BundleList(); }
  // False for an unknown bundle; true for one shipped in the package; else whether storage
  // holds its version.
  bool HasCachedBundle(const std::string& identifier) override;
  bool HasBundleData(const std::string& abName) override { return m_Databases.GetBundleData(abName) != nullptr; }
  bool HasAsset(const std::string& assetPath) const override { return m_Databases.Contains(assetPath); }
  AssetData* GetAsset(const std::string& assetPath) override { return m_Databases.GetAssetData(assetPath); }
  // Deletes the stored file and record; 300300 "Not Found Identifier. <name>" for an unknown name.
  ResultCode Delete(const std::string& abName) override;
  AccessLocationPtr GetSaveLocation(const RuntimeBundleData& data) const override {
    return m_StorageDatabase.GetSaveLocation(data.Cachable());
  }

 private:
  LoadProcessPtr Deep(const std::string& assetPath, bool download, bool isErrorSuppression);
  LoadProcessPtr Deep(RuntimeBundleData& record, bool download, bool isErrorSuppression);
  AssetLoadOperationPtr Track(AssetLoadOperationPtr op);
  // The steps before a load of a path the databases hold; none for other paths.
  LoadSteps PreSteps(const std::string& path);
  // Before the databases are cleared: every operation handed out and every life cycle lets go
  // of its records, so none of them is reached after it is gone.
  void ReleaseRecords();
  // A new database for a group's build map (the manager's own group keeps its priority), and
  // its registration once filled: in place of the group's database, unless the fill failed
  // and the group holds a filled one.
  std::shared_ptr<LoadDatabase> NewGroupDatabase(const GroupConfig& config) const;
  void Register(const GroupConfig& config, std::shared_ptr<LoadDatabase> database);
  ResultCode Fill(LoadDatabase& database, const IVersionManifest& manifest, const Platform& platform, const GroupConfig& config);

  const GroupConfig& m_Config;
  Platform m_Platform;
  std::string m_Extension;
  std::shared_ptr<LoadDatabase> m_LoadDatabase = std::make_shared<LoadDatabase>();
  // False for a group whose database holds nothing (EmptyDatabaseBuilder): no build map is read.
  bool m_ReadsBuildMap = true;
  MultiLoadDatabase m_Databases;
  StorageDatabase m_StorageDatabase;
  StorageProvider m_StorageProvider{m_Databases, m_StorageDatabase};
  ErrorHandler m_ErrorHandler;
  std::unique_ptr<DownloadProvider> m_DownloadProvider;
  AssetUnloadProvider m_UnloadProvider{m_Databases};
  AssetLoadProvider m_AssetLoadProvider{std::make_unique<FactoryContainer>(FactoryContainer::Build(m_Databases))};
  std::vector<std::weak_ptr<AssetLoadOperation>> m_Issued;  // every operation handed out and alive
  std::size_t m_IssuedPruned = 0;
  std::shared_ptr<const BuildMapDataTableBuilder> m_BuildMapBuilder;
};

}  // namespace Parvelin::Downloads
