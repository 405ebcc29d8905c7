#pragma once
// The load of one asset or scene by path: first its steps (download and open the bundles it
// needs), then the load itself: from the asset's bundle, from the resources folder (a path no
// database holds), or the scene. Every load ends exactly once: OnCompleted with its asset
// (none for scenes and preloads), or OnError with its result code (also when disposed before
// it ended). A bundle load holds a deep reference on its bundle until disposed; a load from
// the resources folder or of a built-in scene disposes itself once it has delivered.
//
// An asset that is not there is no failure: a bundle that is not in memory when the load
// starts (with downloads suppressed, one not cached), an asset the bundle does not hold as the
// requested type, or a key the resources folder does not hold completes the load with no
// content, and nothing reaches the error handler; the caller decides what a missing asset
// means. Failures (a step that gives no process, a fault while loading) are reported as
// "AssetBundle Assets Load Error :: <path>" or "Resources Assets Load Error :: <key>".
//
// The library's separate download, bundle, resources and scene operations are this one class:
// the same order of steps, one object per load. The scene load serves a scene that lies in a
// bundle; the client's screens are registered templates the engine loads by name (see
// tarsk/scene/ScenePorts.h), so no road of the client loads a scene here.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/Scenes.h"
#include "parvelin/bundles/AssetBundle.h"
#include "parvelin/downloads/BundleRecords.h"
#include "parvelin/downloads/DownloadsFwd.h"
#include "parvelin/downloads/LoadOperations.h"

namespace Parvelin::Downloads {

class AssetLoadOperation final : public PreDownloadOperation {
 public:
  using Step = std::function<LoadProcessPtr()>;
  // A preload (`preloadOnly`) runs the steps and completes without loading an asset.
  AssetLoadOperation(std::string path, Bundles::AssetType type, AssetData* asset, std::vector<Step> steps,
                     bool preloadOnly = false);
  ~AssetLoadOperation() override;

  // Completed, failed or disposed.
  bool IsEnded() const { return IsCompleted() || IsError() || IsDisposed(); }
  Engine::EngineObject* Content() const { return Engine::ObjectDB::Resolve(m_Content); }
  // Set before the operation ends; each fires at most once.
  System::Action<Engine::EngineObject*> OnCompleted;
  System::Action<ResultCode> OnError;

  // Disposes the operation without touching its records (their database is being cleared).
  void Forget() {
    m_Asset = nullptr;
    Dispose();
  }
  // Makes this a scene load: after the steps, the scene (named by the path's file stem) loads.
  void SetScene(Engine::LoadSceneMode mode) { m_Scene = mode; }
  // Ends the operation failed before it ran.
  void Refuse(ResultCode code) { Fail(std::move(code)); }
  std::string ToString() const override { return m_Asset != nullptr ? m_Asset->ToString() : Path(); }

 protected:
  void DoRun() override;
  void UpdateMainProcess() override;
  float GetProgress() const override;
  bool GetComplete() const override { return m_MainDone; }
  void DoComplete() override;
  void DoCancel() override;
  void DoDispose() override;
  ResultCode DoError(std::exception_ptr exception) override;
  void DoFailed(const ResultCode& code) override;

 private:
  void Deliver(Engine::EngineObject* asset);
  Bundles::AssetType m_Type;
  AssetData* m_Asset;
  std::shared_ptr<Bundles::AssetBundleRequest> m_Request;
  std::optional<Engine::LoadSceneMode> m_Scene;
  std::shared_ptr<Engine::AsyncOperation> m_SceneLoad;
  bool m_PreloadOnly;
  // Made for an asset of a database (else the resources folder); kept when the records go.
  bool m_FromBundle;
  bool m_Started = false, m_MainDone = false, m_Referenced = false;
  Engine::ObjectId m_Content;
};

// The resources-folder key of an asset path: every occurrence of the path's extension text
// removed, then the part after the first "Resources/" that follows a "/" or a blank.
std::string ResourcesKey(const std::string& path);

}  // namespace Parvelin::Downloads
