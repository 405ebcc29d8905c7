/*
 * Drives the deck edit screen through its scene steps and leaves the editing to the controller.
 * ReloadScene picks the deck to show and decides whether earlier edits are taken back, EnterScene
 * and PostEnterScene play the entry, PreExitScene sends changed decks before the header leaves,
 * and CreateSceneSaveData keeps what a later ReloadScene reads. Each step must call its onComplete
 * for the scene change to go on; where a step waits for two things, DeckEditJoin counts them.
 */
#include "lumeva/deckedit/DeckEditScene.h"

#include "lumeva/home/HomePresetView.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"
#include "tarsk/ui/cachable/CachableLoaders.h"
#include "tarsk/ui/shell/MainHeader.h"
#include "tarsk/ui/shell/SubMenuDialog.h"  // MainHeader.h needs it complete

namespace Lumeva {

namespace {

// Calls `onComplete` once both parts have called their continuation.
std::function<System::Action<>()> DeckEditJoin(int count, System::Action<> onComplete) {
  // The counter is shared by all actions the returned function makes. With a count of 2 the first
  // call leaves 1 and the second reaches 0 and completes. Every part has to be called once: a
  // missing call means onComplete never runs, while an extra one goes below 0 and does not
  // complete again.
  auto left = std::make_shared<int>(count);
  return [left, onComplete] {
    return System::Action<>([left, onComplete] {
      if (--*left == 0) onComplete.Call();
    });
  };
}

}  // namespace

void DeckEditScene::DoOnDestroy() {
  // The pointer is cleared only while it still names this object, so a newer scene that has
  // already registered itself is kept.
  if (ms_Instance.Get() == this) ms_Instance = nullptr;
  Tarsk::CachableCardIconLoader::ReleaseCache();
}

void DeckEditScene::ReloadScene(bool isForward, Action onComplete) {
  m_Leaving = false;
  // Slots count from 1 and list positions from 0: slot 1 gives 0. Slot 0 gives -1, which goes to
  // the controller as it is, while the focus falls back to the first deck.
  const int main = static_cast<int>(Tarsk::MngUserData::MainDeckSlot()) - 1;
  int focus = main < 0 ? 0 : main;
  const Scenes::DeckEdit::DeckEditDataController* edits = nullptr;
  if (const auto* save = std::any_cast<MySave>(&SaveData())) {
    focus = save->FocusTab;
    // Only the member select's return takes the records back; any other builds them afresh.
    if (!isForward && ReturnSceneType() == Tarsk::SceneType::DeckCharaSelectScene) edits = &save->DeckEditDataController;
  }
  if (m_DeckEditController) {
    m_DeckEditController->Initialized(focus, main, Tarsk::MngEventData::FindInSessionEventData(), edits);
    Engine::Ref<DeckEditScene> self(this);
    m_DeckEditController->OnSceneTransition = [self](Tarsk::SceneType type, std::any input) {
      if (self) self->PushSceneAdditive(type, std::move(input));
    };
  }
  // The second part is called at the very end, so onComplete cannot run before the setup below is
  // done, even if the movie reports at once.
  auto part = DeckEditJoin(2, std::move(onComplete));
  Lumeva::CommonBgMovieScene::PlayKey("Common_DeckEdit", part(), !isForward && !Lumeva::WipeSystem::IsActive());
  Tarsk::SoundManager::PlaySceneBgm(LumevaBgmUtil::GetHomeBgmSoundKey());
  if (m_DeckEditController) m_DeckEditController->SetAnim();
  if (m_MenuTween) m_MenuTween->PrepareEnter(isForward);
  part().Call();
}

void DeckEditScene::EnterScene(bool isForward, Action onComplete) {
  auto part = DeckEditJoin(2, std::move(onComplete));
  if (m_MenuTween)
    m_MenuTween->Enter(isForward, part());
  else
    part().Call();
  Lumeva::WipeSystem::Play(part());
}

void DeckEditScene::SetMainHeader() {
  Tarsk::MainHeader::SetupByTitleId(true, "DeckEdit", true, true, false, false, Tarsk::SceneType::SizeOf);
  Engine::Ref<DeckEditScene> self(this);
  Tarsk::MainHeader::SetBackButtonAction(this, [self] {
    if (self) self->OnBack();
  });
}

void DeckEditScene::PostEnterScene(bool isForward, Action onComplete) {
  SetMainHeader();
  // Only the header's entry is awaited; the controller's animation runs alongside.
  Tarsk::MainHeader::PlayEnter(isForward, std::move(onComplete));
  if (m_DeckEditController) m_DeckEditController->EnterAnim();
}

void DeckEditScene::SendAndPop() {
  if (!m_DeckEditController) return PopScene();
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<DeckEditScene> self(this);
  // Both outcomes must release the lock, or the input would stay blocked. The success path does so
  // before testing self, so it is released even if the scene is gone.
  m_DeckEditController->SendUpdateDeck(
      [self, lock] {
        Tarsk::InputManager::Unlock(lock);
        if (self) self->PopScene();
      },
      // The transport has told the player; the edits stay and the screen stays.
      [lock](Tarsk::RESULT_CODE) { Tarsk::InputManager::Unlock(lock); });
}

void DeckEditScene::OnBack() {
  if (Tarsk::SceneController::PrevSceneType() == Tarsk::SceneType::MemberListScene) return SendAndPop();
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<DeckEditScene> self(this);
  // The wipe's lock is given back before SendAndPop takes its own. Coming from the member list,
  // the wipe is skipped.
  Lumeva::WipeSystem::PreparePlay([self, lock] {
    Tarsk::InputManager::Unlock(lock);
    if (self) self->SendAndPop();
  });
}

void DeckEditScene::PreExitScene(bool isForward, Action onComplete) {
  Tarsk::MainHeader::ClearBackButtonAction();
  if (!m_DeckEditController) return Tarsk::MainHeader::PlayExit(isForward, std::move(onComplete));
  // Going on to the member select or a card detail saves the edits made so far; a failed
  // update keeps them in the records and the exit goes on.
  Engine::Ref<DeckEditScene> self(this);
  // Copied into both callbacks, so onComplete is passed on as a copy and not moved out.
  const auto exit = [self, isForward, onComplete] {
    Tarsk::MainHeader::PlayExit(isForward, onComplete);
    // Leaving backward the screen plays its exit as well (not awaited).
    if (!isForward && self && self->m_DeckEditController) self->m_DeckEditController->ExitAnim(nullptr);
  };
  m_DeckEditController->SendUpdateDeck(exit, [exit](Tarsk::RESULT_CODE) { exit(); });
}

void DeckEditScene::ExitScene(bool isForward, Action onComplete) {
  if (m_DeckEditController) m_DeckEditController->Exit();
  if (m_MenuTween)
    m_MenuTween->Exit(isForward, std::move(onComplete));
  else
    onComplete.Call();
}

std::any DeckEditScene::CreateSceneSaveData() {
  // The saved controller shares its deck records with the live one, so a change made in the member
  // select is there on return.
  MySave save;
  if (m_DeckEditController) {
    save.FocusTab = m_DeckEditController->FocusTab();
    save.DeckEditDataController.Init(m_DeckEditController->EditData());
  }
  return save;
}

LUMEVA_COMPONENT_DEFINE(DeckEditScene, "Lumeva.DeckEditScene", m_MenuTween, m_DeckEditController);

}  // namespace Lumeva
