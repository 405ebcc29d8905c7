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
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/DownloadProvider.h"
#include "parvelin/downloads/ErrorHandler.h"
#include "parvelin/downloads/LoadFactories.h"
#include "parvelin/downloads/MultiLoadDatabase.h"
#include "parvelin/downloads/StorageDatabase.h"
#include "parvelin/downloads/UnloadProvider.h"

namespace Parvelin::Downloads {

class AssetLoadOperation {
 public:
  using Step = std::function<LoadProcessPtr()>;
  // A preload (`preloadOnly`) runs the steps and completes without loading an asset.
  AssetLoadOperation(std::string path, Bundles::AssetType type, AssetData* asset, std::vector<Step> steps,
                     bool preloadOnly = false);
  ~AssetLoadOperation();

  const std::string& Path() const { return m_Path; }
  bool IsCompleted() const { return m_IsCompleted; }
  bool IsError() const { return m_IsError; }
  bool IsDisposed() const { return m_IsDisposed; }
  bool IsEnded() const { return m_IsCompleted || m_IsError || m_IsDisposed; }
  Engine::EngineObject* Content() const { return Engine::ObjectDB::Resolve(m_Content); }
  // Set before the operation ends; each fires at most once.
  System::Action<Engine::EngineObject*> OnCompleted;
  System::Action<ResultCode> OnError;

  // Runs the steps one after another, then the load (the manager calls it each frame).
  void Update();
  // Releases the bundle references; an operation still running ends failed.
  void Dispose();
  // Disposes the operation without touching its records (their database is being cleared).
  void Forget() {
    m_Asset = nullptr;
    Dispose();
  }
  // Makes this a scene load: after the steps, the scene (named by the path's file stem) loads.
  void SetScene(Engine::LoadSceneMode mode) { m_Scene = mode; }
  // Ends the operation failed before it ran.
  void Refuse(ResultCode code) { Fail(std::move(code)); }

 private:
  void Fail(ResultCode code);
  void Finish(Engine::EngineObject* asset);

  std::string m_Path;
  Bundles::AssetType m_Type;
  AssetData* m_Asset;
  std::vector<Step> m_Steps;
  std::size_t m_Next = 0;
  LoadProcessPtr m_Current;
  std::shared_ptr<Bundles::AssetBundleRequest> m_Request;
  std::optional<Engine::LoadSceneMode> m_Scene;
  std::shared_ptr<Engine::AsyncOperation> m_SceneLoad;
  bool m_PreloadOnly;
  bool m_Started = false, m_IsCompleted = false, m_IsError = false, m_IsDisposed = false;
  Engine::ObjectId m_Content;
};
using AssetLoadOperationPtr = std::shared_ptr<AssetLoadOperation>;

// The resources-folder key of an asset path: every occurrence of the path's extension text
// removed, then the part after the first "Resources/" that follows a "/" or a blank.
std::string ResourcesKey(const std::string& path);

// The interface through which the game's loader drives one group's asset manager.
class IAssetManager {
 public:
  virtual ~IAssetManager() = default;
  virtual void SetOnError(System::Action<const std::vector<ResultCode>&> callback) = 0;
  // Loads routed after the change open cached bundles only and download nothing.
  virtual void SetDownloadSuppression(bool isDownloadSuppression) = 0;
  virtual Engine::Coroutine Setup() = 0;
  virtual ResultCode Login(const std::string* buildMap) = 0;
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

  // Reads the storage table, then flushes the cache folder.
  Engine::Coroutine Setup() override;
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
  std::size_t RunningOperations() const { return m_Operations.size(); }

  // The bundle alone, without its dependencies; an unknown name gives the skip process.
  LoadProcessPtr SingleDownload(const std::string& abName) override;
  LoadProcessPtr SingleOpenFile(const std::string& abName, bool isErrorSuppression) override;
  // Drops stored records without files and files without records (the storage table's flush).
  Engine::Coroutine Flush() override;
  // Force-unloads every bundle, then empties the cache folder and the storage table.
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
  AssetLoadOperationPtr Track(AssetLoadOperationPtr op);
  // The steps before a load of a path the databases hold; none for other paths.
  LoadSteps PreSteps(const std::string& path);
  // Before the databases are cleared: every operation handed out and every life cycle lets go
  // of its records, so none of them is reached after it is gone.
  void ReleaseRecords();

  const GroupConfig& m_Config;
  Platform m_Platform;
  std::string m_Extension;
  std::shared_ptr<LoadDatabase> m_LoadDatabase = std::make_shared<LoadDatabase>();
  MultiLoadDatabase m_Databases;
  FactoryContainer m_Factories = FactoryContainer::Build(m_Databases);
  StorageDatabase m_StorageDatabase;
  ErrorHandler m_ErrorHandler;
  std::unique_ptr<DownloadProvider> m_DownloadProvider;
  AssetUnloadProvider m_UnloadProvider{m_Databases};
  std::vector<AssetLoadOperationPtr> m_Operations;
  std::vector<std::weak_ptr<AssetLoadOperation>> m_Issued;  // every operation handed out and alive
  std::size_t m_IssuedPruned = 0;
};

}  // namespace Parvelin::Downloads
