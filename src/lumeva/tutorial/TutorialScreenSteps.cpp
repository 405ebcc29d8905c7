/*
 * Runs the guided part of the first run from the screens' own hooks: a screen calls its step,
 * which compares the local tutorial progress and returns false untouched when the progress is not
 * its own. A step that returns true has taken over, and its dialogs, stories, focus and requests
 * go on afterwards in chained callbacks. What follows the chat notice and the finish comes from
 * the installed edges, held in one shared static. The live result stores a chat mission id in the
 * save data, which the home's chat notice reads later.
 */
#include "lumeva/tutorial/TutorialScreenSteps.h"

#include <memory>
#include <string>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/tutorial/Navigation.h"
#include "lumeva/tutorial/NavigationId.h"
#include "lumeva/tutorial/TutorialController.h"
#include "lumeva/tutorial/TutorialSettings.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/system/TarskUtils.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/shell/MainFooter.h"

namespace Tarsk {

namespace {

using L = LOCAL_TUTORIAL_PROGRESS;
using Action = TutorialScreenSteps::Action;

bool At(L progress) { return TutorialController::IsDoing(progress); }

// Built on first use with empty callbacks, so a step that runs before Install finds them empty and
// takes its warning path.
TutorialScreenSteps::Edges& InstalledEdges() {
  static TutorialScreenSteps::Edges edges;
  return edges;
}

// An action that runs at most once, whichever of its holders calls it first.
Action Once(Action action) {
  // The flag is shared through the pointer because the action is copied into several callbacks; a
  // flag held by value would let each copy run once.
  auto done = std::make_shared<bool>(false);
  return Action([done, action] {
    // The flag is set before the call, so an action that reaches itself again while running
    // returns here.
    if (*done) return;
    *done = true;
    action.Call();
  });
}

// Holds the input from before the notice is pushed until its row is focused and settled, or until
// the wait runs out, whichever is first.
void ChatNoticeStep(Fenlow::FenlowBehaviour* home) {
  const auto& edges = InstalledEdges();
  auto lock = home ? InputManager::Lock(home) : InputManager::Lock();
  // The lock goes whether the notice comes or not: a notice that never shows does not leave
  // the home locked.
  const Action release = Once(Action([lock] { InputManager::Unlock(lock); }));
  // Zero means that no mission was found; the list of cleared missions is emptied on that path
  // too.
  const std::uint32_t missionId = TutorialScreenSteps::TutorialChatMissionId();
  if (!edges.pushChatNotice || missionId == 0) {
    Engine::Log::Warning(edges.pushChatNotice ? "tutorial: no chat mission for the tutorial's chat notice"
                                              : "tutorial: no chat notice is installed");
    MngMissionData::ClearLatestClearMissionIdList();
    return release.Call();
  }
  // The timer starts before the push, so the unlock does not depend on the push calling back. A
  // row that comes after the wait is still focused, and its own release then does nothing.
  Fenlow::CoroutineManager::CallWaitForSeconds(TutorialScreenSteps::kChatNoticeWaitSeconds, release);
  edges.pushChatNotice(missionId, System::Action<Engine::RectTransform*>([release](Engine::RectTransform* row) {
    if (row == nullptr) return release.Call();
    Navigation::FocusButtonsInRect(row, false);
    Fenlow::CoroutineManager::CallWaitForFrames(TutorialScreenSteps::kChatNoticeSettleFrames, release);
  }));
  // The chat's mission was cleared by the live: its chat notice stands for it, so it does not
  // come again as a mission-clear notice.
  MngMissionData::ClearLatestClearMissionIdList();
}

void FinishStep() {
  const auto& edges = InstalledEdges();
  // The callback is copied here, so a later Install does not change what follows a finish already
  // under way.
  const Action onFinished([after = edges.afterFinish] {
    if (after) return after();
    Engine::Log::Warning("tutorial: nothing is installed to follow the finish");
  });
  // The player's close of the end dialog asks for the user data; the dialog stays up until it
  // has answered and closes before what follows.
  const auto onCloseRequested = System::Action<Action>([onFinished](Action closeDialog) {
    // Success and failure share this one action, so the dialog is closed and the story read sent
    // once, whichever answer comes.
    const Action answered = Once(Action([onFinished, closeDialog] {
      closeDialog.Call();
      TutorialSettings::SendStoryRead(MngSaveData::UserSaveData().FavoriteGroup(), onFinished);
    }));
    // The user data answer reports the tutorial's end; a failure has had its dialog and the
    // finish goes on with what the device holds.
    MngLoginData::SendGetUserData(answered, System::Action<RESULT_CODE>([answered](RESULT_CODE) { answered.Call(); }));
  });
  if (edges.openEndDialog) return edges.openEndDialog(onCloseRequested);
  Engine::Log::Warning("tutorial: no tutorial end dialog is installed");
  // With no dialog to wait for, the close request is made at once with an empty close action, and
  // the rest of the finish takes the same path.
  onCloseRequested.Call(Action());
}

}  // namespace

// Replaces the whole set: an edge left empty in the new one clears the one installed before.
void TutorialScreenSteps::Install(Edges edges) { InstalledEdges() = std::move(edges); }

// The id kept by the live result wins. Otherwise the favourite band's first character in table
// order is looked up: if its id is 7, a chat mission with condition values 7, 1 matches and one
// with 1, 7 does not. Returns 0 when nothing matches.
std::uint32_t TutorialScreenSteps::TutorialChatMissionId() {
  if (const std::uint32_t kept = MngSaveData::UserSaveData().ChatNoticeMissionId(); kept != 0) return kept;
  const BAND_CATEGORY band = MngSaveData::UserSaveData().FavoriteGroup();
  std::uint32_t firstMember = 0;
  for (const auto& character : CharacterMstTable::Items())
    if (character->Category() == band) {
      firstMember = character->Id();
      break;
    }
  // Without this return, a chat mission whose first condition value is 0 would match a band that
  // has no character.
  if (firstMember == 0) return 0;
  for (const auto& mission : MissionMstTable::Items())
    if ((mission->Type() == MISSION_TYPE::CHAT || mission->Type() == MISSION_TYPE::USER_BIRTHDAY_CHAT) &&
        !mission->ConditionValues().empty() && mission->ConditionValues().front() == firstMember)
      return mission->Id();
  return 0;
}

bool TutorialScreenSteps::Home(Fenlow::FenlowBehaviour* home) {
  const auto rectOf = [](ButtonEvent* button) -> Engine::RectTransform* { return button ? button->rectTransform() : nullptr; };
  if (At(L::TUTORIAL_GACHA_HOME)) {
    TutorialController::StepForward(Action([rectOf] {
      // GachaResult passes true again once the user creation has answered or failed.
      TutorialController::IsUpdateTutorialStep(false);
      Navigation::FocusButtonsInRect(rectOf(MainFooter::GetGachaButton()), true);
    }));
    return true;
  }
  if (At(L::LIVE_HOME)) {
    // Unlike the gacha's spotlight, the music button keeps its own label colour.
    Navigation::FocusButtonsInRect(rectOf(MainFooter::GetMusicSelectButton()), false);
    return true;
  }
  if (At(L::CHAT)) {
    ChatNoticeStep(home);
    return true;
  }
  // The home information: its guide, then the finish (the local progress becomes DONE when the
  // server has taken it; a refused finish has had its dialog and goes no further). A run resumed
  // from the server's home checkpoint enters at its end.
  const Action homeInformation([] {
    Navigation::OpenNavigationDialog(NavigationId::MainTutorial_MainGameCycle, Action([] {
      TutorialController::StepForward(Action([] {
        if (TutorialController::IsTutorialDone()) FinishStep();
      }));
    }));
  });
  // This progress steps forward once before the guide and once after it; HOME_INFO_END has the
  // first step behind it and opens the guide directly.
  if (At(L::HOME_INFO)) {
    TutorialController::StepForward(homeInformation);
    return true;
  }
  if (At(L::HOME_INFO_END)) {
    homeInformation.Call();
    return true;
  }
  return false;
}

// The story plays first, then the guide opens. onGuideOpened is called as soon as the open call
// returns, while the button's focus waits for the dialog's action.
bool TutorialScreenSteps::Gacha(Fenlow::FenlowBehaviour* screen, Engine::RectTransform* buyButton, Action onGuideOpened) {
  if (!At(L::TUTORIAL_GACHA)) return false;
  Engine::Ref<Engine::RectTransform> target(buyButton);
  TutorialController::PlayAdv(screen, TutorialSettings::Scenario_Gacha(), false, Action([target, onGuideOpened] {
    Navigation::OpenNavigationDialog(NavigationId::MainTutorial_Gacha, Action([target] {
      if (target) Navigation::FocusButtonsInRect(target.Get(), false);
    }));
    onGuideOpened.Call();
  }));
  return true;
}

bool TutorialScreenSteps::GachaResult(Fenlow::FenlowBehaviour* screen, Engine::RectTransform* backButton) {
  if (!At(L::TUTORIAL_GACHA_END)) return false;
  // The lock spans both requests below, and either ending, guided or failed, must release it.
  auto lock = screen ? InputManager::Lock(screen) : InputManager::Lock();
  Engine::Ref<Fenlow::FenlowBehaviour> owner(screen);
  Engine::Ref<Engine::RectTransform> target(backButton);
  const auto guided = Action([lock, owner, target] {
    InputManager::Unlock(lock);
    Navigation::OpenNavigationDialog(NavigationId::MainTutorial_GachaReslt, Action([owner, target] {
      TutorialController::PlayAdv(owner.Get(), TutorialSettings::Scenario_GachaResult(), false, Action([target] {
        if (target) Navigation::FocusButtonsInRect(target.Get(), false);
      }));
    }));
  });
  const auto failed = System::Action<RESULT_CODE>([lock](RESULT_CODE code) {
    // Needed for a failed creation, which never reaches the success action that passes true.
    TutorialController::IsUpdateTutorialStep(true);
    InputManager::Unlock(lock);
    Engine::Log::Warning("tutorial: the user was not made on the server (result " + std::to_string(static_cast<int>(code)) + ")");
    TarskUtils::ResetApplicationWithConfirm();
  });
  // Both requests share the failure action, so a failure of either one leads to the reset
  // confirmation instead of the guide.
  MngLoginData::SendCreateUser(MngSaveData::UserSaveData().FavoriteMember(), Action([guided, failed] {
                                 TutorialController::IsUpdateTutorialStep(true);
                                 // The server's progress (the gacha's checkpoint) comes back with the user data.
                                 MngLoginData::SendGetUserData(guided, failed);
                               }),
                               failed);
  return true;
}

bool TutorialScreenSteps::GachaResultBack(Action pop) {
  if (!At(L::TUTORIAL_GACHA_END)) return false;
  Navigation::Clear();
  // The step's own transition brings the home; the screen pops only when it has not.
  TutorialController::StepForward(Action([pop] {
    // Popping during a switch, or with the home already on top, would act on a screen other than
    // the result.
    if (!SceneController::IsSwitching() && SceneController::TopSceneType() != SceneType::HomeScene) pop.Call();
  }));
  return true;
}

// Here the guide comes before the story, the reverse of Gacha; the start button is focused last.
bool TutorialScreenSteps::MusicSelect(Fenlow::FenlowBehaviour* screen, Engine::RectTransform* liveStartButton) {
  if (!At(L::LIVE_MUSIC_SELECT)) return false;
  Engine::Ref<Fenlow::FenlowBehaviour> owner(screen);
  Engine::Ref<Engine::RectTransform> target(liveStartButton);
  Navigation::OpenNavigationDialog(NavigationId::MainTutorial_MusicSerect, Action([owner, target] {
    TutorialController::PlayAdv(owner.Get(), TutorialSettings::Scenario_MusicSelect(), true, Action([target] {
      if (target) Navigation::FocusButtonsInRect(target.Get(), false);
    }));
  }));
  return true;
}

// GuestList, DeckConfirm and DeckConfirmLive share LIVE_START and none of them steps the progress,
// so going back and forth between these screens shows their guidance again.
bool TutorialScreenSteps::GuestList(Engine::RectTransform* firstGuest) {
  if (!At(L::LIVE_START)) return false;
  Navigation::FocusButtonsInRect(firstGuest, false);
  return true;
}

bool TutorialScreenSteps::DeckConfirm(Fenlow::FenlowBehaviour*, Engine::RectTransform* liveButton) {
  if (!At(L::LIVE_START)) return false;
  Engine::Ref<Engine::RectTransform> target(liveButton);
  Navigation::OpenNavigationDialog(NavigationId::MainTutorial_DeckConfirm, Action([target] {
    if (target) Navigation::FocusButtonsInRect(target.Get(), false);
  }));
  return true;
}

// Hands start to the story player; on false it has not been called, and the caller must start the
// live itself.
bool TutorialScreenSteps::DeckConfirmLive(Fenlow::FenlowBehaviour* screen, Action start) {
  if (!At(L::LIVE_START)) return false;
  TutorialController::PlayAdv(screen, TutorialSettings::Scenario_DeckConfilm(), true, std::move(start));
  return true;
}

// Tests the whole main tutorial and not a single progress, so the guide opens before any song
// until that tutorial is done.
bool TutorialScreenSteps::BeforeSong(Action start) {
  if (TutorialController::IsMainTutorialDone()) return false;
  Navigation::OpenNavigationDialog(NavigationId::MainTutorial_Live, std::move(start));
  return true;
}

// Keeps the first cleared mission of type CHAT: with ids 12, 30, 31, where only the last two are
// chats, 30 is saved. The progress moves on even when none is found, and TutorialChatMissionId
// then searches the tables unless an id was kept earlier.
bool TutorialScreenSteps::LiveResultSetUp(const std::vector<std::uint32_t>& clearedMissionIds) {
  if (!At(L::LIVE_END)) return false;
  for (const std::uint32_t id : clearedMissionIds) {
    const auto mission = MissionMstTable::Get(id);
    if (!mission || mission->Type() != MISSION_TYPE::CHAT) continue;
    MngSaveData::UserSaveData().SaveChatNoticeMissionId(id);
    break;
  }
  // Steps without the transition, so the result screen stays; LiveResultEnd runs the transition
  // from its guide's action.
  TutorialController::StepForwardNotTransition(Action());
  return true;
}

bool TutorialScreenSteps::LiveResultEnd() {
  if (!At(L::ADV3)) return false;
  Navigation::OpenNavigationDialog(NavigationId::MainTutorial_LiveReslt, Action([] { TutorialController::StepTransition(Action()); }));
  return true;
}

}  // namespace Tarsk
