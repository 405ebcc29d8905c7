// The dialogs of the multiplayer manager and rules: the interruption after a lost connection
// (back to the home scene), the penalty warning after a live and the low-ratio caution.
#include "fenlow/debug/DebugUtils.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva {

namespace {

void MultiDialogsOpenInterruption() {
  // The live stops the loader's updates while it plays; the way home needs them.
  Tarsk::Loader::SetIsStopUpdate(false);
  Tarsk::TextDialog::Open(nullptr, "MultiLiveInterruption", {});
  Tarsk::TextDialog::SetOnClosedOnce([](Tarsk::DialogResultCode) {
    auto lock = Tarsk::InputManager::Lock();
    WipeSystem::PreparePlay([lock] {
      Tarsk::InputManager::Unlock(lock);
      CommonBgMovieScene::Stop(nullptr);
      Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::HomeScene);
    });
  });
}

}  // namespace

void MultiPlayManager::InstallPorts() {
  SetDisconnectDialogOpener(&MultiDialogsOpenInterruption);
}

bool MultiPlayManager::IsDisconnectDialogInstalled() { return HasDisconnectDialogOpener(); }

void MultiUtil::OpenMultiWarningDialog(System::Action<> onCloseAction) {
  Tarsk::TextDialog::Open(nullptr, "MultiPenaltyWarning", {});
  Tarsk::TextDialog::SetOnClosedOnce([onCloseAction](Tarsk::DialogResultCode) {
    if (!onCloseAction) return;
    Tarsk::Fade::FadeOut(Tarsk::Fade::FadeColor::Black, onCloseAction);
  });
}

void MultiUtil::OpenMultiCautionDialog(System::Action<> onComplete) {
  Tarsk::TextDialog::Open(nullptr, "Multi_Result_Playing_Caution", {});
  Tarsk::TextDialog::SetOnClosedOnce([onComplete](Tarsk::DialogResultCode) { onComplete.Call(); });
}

}  // namespace Lumeva
