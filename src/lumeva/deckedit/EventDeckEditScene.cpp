/*
 * Drives the deck screen through the scene callbacks and leaves the editing itself to
 * m_DeckEditController. ReloadScene gives the controller its event and, on the way back from the
 * character select, the edits that CreateSceneSaveData kept. The enter callbacks play menu, wipe
 * and header, and PreExitScene holds the header's exit until the deck request has answered. Back
 * and live button both end in a pop. Lambdas that use the scene later hold a Ref and test it
 * first.
 */
#include "lumeva/deckedit/EventDeckEditScene.h"

#include "lumeva/multi/core/MultiEventTopInput.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva {

// Clears the instance only while it still names this scene, so a screen that awoke later keeps its
// own entry.
void EventDeckEditScene::DoOnDestroy() {
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
}

void EventDeckEditScene::ReloadScene(bool isForward, Action onComplete) {
  // With input of another type the pointer cast gives null, and m_Input keeps what an earlier load
  // stored.
  if (const auto* input = std::any_cast<MyInput>(&InputData())) {
    m_Input = *input;
    m_HasInput = true;
  }
  const Scenes::DeckEdit::DeckEditDataController* edits = nullptr;
  // edits points into the save data. It stays null on a forward entry or a return from another
  // scene, and the controller then gets no kept edits.
  if (const auto* save = std::any_cast<MySave>(&SaveData()))
    if (!isForward && ReturnSceneType() == Tarsk::SceneType::DeckCharaSelectScene) edits = &save->DeckEditDataController;
  if (m_DeckEditController) {
    m_DeckEditController->Initialized(Tarsk::MngEventData::GetEventData(m_HasInput ? m_Input.EventId : 0), edits);
    Engine::Ref<EventDeckEditScene> self(this);
    m_DeckEditController->OnSceneTransition = [self](Tarsk::SceneType type, std::any input) {
      if (self) self->PushSceneAdditive(type, std::move(input));
    };
    m_DeckEditController->OnClickLiveButton = Action::Bind(this, &EventDeckEditScene::OnLive);
  }
  Lumeva::CommonBgMovieScene::PlayKey("Common_MultiPlay", std::move(onComplete), false);
  if (m_DeckEditController) m_DeckEditController->SetAnim();
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
}

void EventDeckEditScene::EnterScene(bool isForward, Action onComplete) {
  // Two parts must finish, menu and wipe. Without a menu its part is counted at once (2 to 1), so
  // the wipe still brings the count to 0; skipping that call would leave onComplete uncalled.
  auto left = std::make_shared<int>(2);
  const Action part([left, onComplete] {
    if (--*left == 0) onComplete.Call();
  });
  if (m_MenuTween)
    m_MenuTween->Enter(isForward, part);
  else
    part.Call();
  Lumeva::WipeSystem::Play(part);
}

void EventDeckEditScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "DeckEdit", true, true, false, false, Tarsk::SceneType::SizeOf);
  Engine::Ref<EventDeckEditScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->OnBack();
  });
}

void EventDeckEditScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  Tarsk::MainHeader::PlayEnter(isForward, std::move(onComplete));
  if (m_DeckEditController) m_DeckEditController->EnterAnim();
}

void EventDeckEditScene::PopSceneByBackKey() {
  // Event id 0: the event top keeps the event it shows.
  if (Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::MultiEventTopScene)
    return PopToFirstSceneSingle(Tarsk::SceneType::MultiEventTopScene, MultiEventTopInput{0, false});
  PopScene();
}

void EventDeckEditScene::OnBack() {
  if (Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::MemberListScene) {
    if (!m_DeckEditController) return PopScene();
    auto lock = Tarsk::InputManager::Lock(this);
    Engine::Ref<EventDeckEditScene> self(this);
    // A refused update keeps the edit and the screen.
    return m_DeckEditController->SendUpdateDeck(
        [self, lock] {
          // Unlocks before testing self, because the lock must go even when the scene died during
          // the request.
          Tarsk::InputManager::Unlock(lock);
          if (self) self->PopScene();
        },
        [lock](Tarsk::RESULT_CODE) { Tarsk::InputManager::Unlock(lock); });
  }
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<EventDeckEditScene> self(this);
  Lumeva::WipeSystem::PreparePlay([self, lock] {
    Tarsk::InputManager::Unlock(lock);
    if (self) self->PopSceneByBackKey();
  });
}

void EventDeckEditScene::OnLive() {
  Engine::Ref<EventDeckEditScene> self(this);
  // Runs at once without a controller, otherwise when the controller's Exit calls it. Only an
  // input that names the event top as next scene takes the wipe here; the rest leave as the back
  // key does.
  const auto leave = [self] {
    if (!self) return;
    if (!self->m_HasInput || self->m_Input.NextSceneType != Tarsk::SceneType::MultiEventTopScene) return self->PopSceneByBackKey();
    auto lock = Tarsk::InputManager::Lock(self.Get());
    Lumeva::WipeSystem::PreparePlay([self, lock] {
      Tarsk::InputManager::Unlock(lock);
      // The event top opens on its live selection.
      if (self) self->PopToFirstSceneSingle(self->m_Input.NextSceneType, MultiEventTopInput{0, true});
    });
  };
  if (!m_DeckEditController) return leave();
  m_DeckEditController->Exit(leave);
}

void EventDeckEditScene::PreExitScene(bool isForward, Action onComplete) {
  // Drops the back action first, so the header's button no longer leads to OnBack while the deck
  // is being sent.
  Tarsk::MainHeader::ClearBackButtonAction();
  if (!m_DeckEditController) return Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
  // Both outcomes of the request need onComplete, so it is copied here and not moved.
  const auto exit = [isForward, onComplete] { Tarsk::MainHeader::PlayExit(isForward, onComplete); };
  // A refused update keeps the edit in the records; the exit goes on.
  m_DeckEditController->SendUpdateDeck(exit, [exit](Tarsk::RESULT_CODE) { exit(); });
}

void EventDeckEditScene::ExitScene(bool isForward, Action onComplete) {
  if (m_MenuTween)
    m_MenuTween->Exit(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

std::any EventDeckEditScene::CreateSceneSaveData() {
  MySave save;
  if (m_DeckEditController) save.DeckEditDataController.Init(m_DeckEditController->EditData());
  return save;
}

LUMEVA_COMPONENT_DEFINE(EventDeckEditScene, "Lumeva.EventDeckEditScene", m_MenuTween, m_DeckEditController);

}  // namespace Lumeva
