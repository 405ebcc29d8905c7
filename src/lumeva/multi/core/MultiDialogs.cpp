// The dialogs of the multiplayer manager and rules: the interruption after a lost connection
// (back to the home scene), the penalty warning after a live and the low-ratio caution.
#include "fenlow/debug/DebugUtils.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/multi/core/MultiPlayManager.h"
#include "lumeva/multi/core/MultiUtil.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/Fade.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/data/model/EventData.h"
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

void MultiUtil::PenaltyTimer::Cancel() {
  m_Cancelled = true;
  if (auto shell = std::static_pointer_cast<Fenlow::CoroutineShell>(m_Shell)) shell->Dispose();
  m_Shell.reset();
}

MultiUtil::PenaltyTimer::~PenaltyTimer() { Cancel(); }

std::shared_ptr<MultiUtil::PenaltyTimer> MultiUtil::OpenPenaltyDialog(const Tarsk::EventData& eventData) {
  auto timer = std::make_shared<PenaltyTimer>();
  const std::int64_t end = eventData.MultiPenaltyTime.UnixTime();
  const auto remain = [end] { return end - Fenlow::GameTime::NowUnixTime(); };
  Tarsk::TextDialog::Create(nullptr, "MultiPenalty", {});
  Tarsk::TextDialog::SetMessageParameters({PenaltyRemainText(remain())});
  std::weak_ptr<PenaltyTimer> weak = timer;
  // The per-frame call holds the timer until it ends (time over, dialog closed or Cancel), so a
  // caller that drops the handle does not stop it.
  timer->m_Shell = std::make_shared<Fenlow::CoroutineShell>(Fenlow::CoroutineManager::CallPerFrames(0, 1, [live = timer, remain] {
    if (live->IsCancelled()) return;
    const std::int64_t left = remain();
    Tarsk::TextDialog::SetMessageParameters({PenaltyRemainText(left)});
    if (left <= 0) {
      live->Cancel();
      Tarsk::TextDialog::Close();
    }
  }));
  Tarsk::TextDialog::SetOnClosedOnce([weak](Tarsk::DialogResultCode) {
    if (const auto live = weak.lock()) live->Cancel();
  });
  Tarsk::TextDialog::Open();
  return timer;
}

}  // namespace Lumeva
