/*
 * Chains three dialogs through their one-shot callbacks: each step installs a handler on its
 * dialog, opens it, and the handler starts the next step. The static instance lets a later Open
 * reuse the loaded scene. The end callback is static too, so it does not depend on the component's
 * lifetime, and whichever path ends the flow takes it.
 */
#include "lumeva/cacheclear/CacheClearScene.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "lumeva/album/AlbumDownloader.h"
#include "system/Statics.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/StoryEventSaveData.h"
#include "tarsk/loader/StorageManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"

namespace Lumeva {

namespace {

// An empty function selects the storage manager's clearing. The function-local static is built on
// first use, whatever the order of static initialisation.
std::function<void(System::Action<>)>& ClearDownloads() {
  static std::function<void(System::Action<>)> clear;
  return clear;
}

System::StaticReset s_cacheClearSceneReset([] { ClearDownloads() = nullptr; });

}  // namespace

void CacheClearScene::SetClearDownloads(std::function<void(Action)> clear) { ClearDownloads() = std::move(clear); }

void CacheClearScene::Open(Action onClosedOnce) {
  ms_OnClosedOnce = std::move(onClosedOnce);
  if (ms_Instance) return ms_Instance->OpenConfirmDialog();
  // Input stays locked while the scene loads; the load callback releases this lock before it
  // branches.
  auto lock = Tarsk::InputManager::Lock();
  Tarsk::SceneController::LoadMicroScene<CacheClearScene>(
      Tarsk::SceneType::CacheClearScene, System::Action<CacheClearScene*>([lock](CacheClearScene* loaded) {
        Tarsk::InputManager::Unlock(lock);
        if (!ms_Instance) ms_Instance = loaded;
        if (!ms_Instance) {
          Engine::Log::Error("CacheClearScene: the scene has no cache clear root");
          // The action is moved out and the static emptied before the call, because the callback
          // may call Open again, and clearing afterwards would wipe the newly stored action.
          const Action done = std::move(ms_OnClosedOnce);
          ms_OnClosedOnce = nullptr;
          return done.Call();
        }
        // When Awake has already opened the dialog, this only replaces its handler with an
        // equivalent one.
        ms_Instance->OpenConfirmDialog();
      }));
}

void CacheClearScene::Awake() {
  // A duplicate destroys its own object and leaves the first one registered. The test in OnDestroy
  // then keeps the duplicate from clearing the instance.
  if (ms_Instance && ms_Instance.Get() != this) {
    Engine::Object::Destroy(sceneObject());
    return;
  }
  ms_Instance = this;
  OpenConfirmDialog();
}

void CacheClearScene::OnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void CacheClearScene::OpenConfirmDialog() {
  if (!m_confirmDialog) return;
  Engine::Ref<CacheClearScene> self(this);
  m_confirmDialog->OnClosedOnce = [self](Tarsk::DialogResultCode result) {
    if (result != Tarsk::DialogResultCode::Ok) {
      const Action done = std::move(ms_OnClosedOnce);
      ms_OnClosedOnce = nullptr;
      return done.Call();
    }
    AlbumDownloader::ClearAllFiles();
    if (self) self->OpenClearingDialog();
  };
  // Opening a dialog that is opening or open does nothing.
  m_confirmDialog->Open();
}

void CacheClearScene::OpenClearingDialog() {
  if (!m_clearingDialog) return;
  Engine::Ref<CacheClearScene> self(this);
  Engine::Ref<Scenes::CacheClear::CacheClearingDialog> dialog(m_clearingDialog);
  // The clearing starts only once the dialog is open, so even a clearing that calls back at once
  // closes an opened dialog. The reference is tested on closing because a long clearing may
  // outlive the dialog.
  m_clearingDialog->OnOpenedOnce = [dialog] {
    const auto close = Action([dialog] {
      if (dialog) dialog->Close();
    });
    if (ClearDownloads()) ClearDownloads()(close);
    else Tarsk::StorageManager::ClearDLFiles(close);
  };
  // The movies are gone with the downloads, and so is the history of their viewing.
  m_clearingDialog->OnClosedOnce = [self](Tarsk::DialogResultCode) {
    // A failed save is logged and the flow goes on, since the files are already deleted and the
    // reset must still follow.
    if (!Tarsk::MngSaveData::MovieSaveData().ClearMovieViewHistory().Save())
      Engine::Log::Warning("CacheClearScene: the movie view history was not saved");
    if (self) self->OpenResultDialog();
  };
  m_clearingDialog->Open();
}

void CacheClearScene::OpenResultDialog() {
  if (!m_resultDialog) return;
  m_resultDialog->OnClosedOnce = [](Tarsk::DialogResultCode) {
    // Whichever way the dialog is closed, the reset is requested first and the caller is told
    // afterwards.
    Tarsk::TarskUtils::ResetApplication();
    const Action done = std::move(ms_OnClosedOnce);
    ms_OnClosedOnce = nullptr;
    done.Call();
  };
  m_resultDialog->Open();
}

// Component registration: the fields templates may set.
LUMEVA_COMPONENT_DEFINE(CacheClearScene, "Lumeva.CacheClearScene", m_confirmDialog, m_clearingDialog, m_resultDialog);

}  // namespace Lumeva
