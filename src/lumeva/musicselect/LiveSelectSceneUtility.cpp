/*
 * Opens the music selection scene for free, event and teacher lives. Each entry builds the scene
 * input up front; free and event lives then play a wipe with input locked and push the scene once
 * the wipe is ready. Event and teacher lives first need an event in session, or a dialog opens and
 * nothing is pushed. The stamina check is a separate step that either continues at once or hands
 * the continuation to the lack window.
 */
#include "lumeva/musicselect/LiveSelectSceneUtility.h"

#include <charconv>
#include <string_view>

#include "lumeva/musicselect/MusicSelectScene.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/StaminaUtils.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/masterdata/FunctionLockId.h"
#include "tarsk/masterdata/FunctionLockMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Tarsk {

namespace {

enum class Push { Single, CleanSingle, Additive };

// Reads the leading decimal digits: "12" gives 12. Text that doesn't start with a digit, or a
// number too large for 32 bits, leaves the id at 0.
std::uint32_t WipeIdOf(std::string_view text) {
  std::uint32_t id = 0;
  std::from_chars(text.data(), text.data() + text.size(), id);
  return id;
}

void PushMusicSelect(Push push, Lumeva::MusicSelectScene::MyInput input) {
  switch (push) {
    case Push::Single: return SceneController::PushSceneSingle(SceneType::MusicSelectScene, std::any(input));
    case Push::CleanSingle: return SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene, std::any(input));
    case Push::Additive: return SceneController::PushSceneAdditive(SceneType::MusicSelectScene, std::any(input));
  }
}

// The lock is taken now and released in the wipe-ready continuation, right before `then`.
void AfterWipe(const char* wipe, System::Action<> then) {
  // The lock is captured by value because the continuation runs after this function has returned.
  // Unlocking depends on that continuation being called.
  auto lock = InputManager::Lock();
  Lumeva::WipeSystem::PreparePlay(WipeIdOf(wipe), [lock, then] {
    InputManager::Unlock(lock);
    then.Call();
  });
}

// True, with the not-in-session dialog open, unless the event is there and in session.
bool NotInSession(const std::shared_ptr<EventData>& eventData) {
  if (eventData && eventData->IsInSession()) return false;
  TextDialog::Create(nullptr, LiveSelectSceneUtility::kEventNotInSessionDialogId, {});
  TextDialog::Open();
  return true;
}

Lumeva::MusicSelectScene::MyInput EventInput(const EventData& eventData, std::uint32_t liveId, LIVE_LEVEL level, bool isResetRefine) {
  return Lumeva::MusicSelectScene::CreateEventLiveInputData(LIVE_TYPE::EVENT, eventData.EventId(), liveId, level, isResetRefine,
                                                            LIVE_MODE::FREE, 0);
}

void OpenFree(Push push, std::uint32_t liveId, LIVE_LEVEL level, bool isResetRefine) {
  // Built before the wipe and captured by value, so the pushed scene gets the choice as it stood
  // at the call.
  const auto input = Lumeva::MusicSelectScene::CreateInputData(LIVE_TYPE::FREE, liveId, level, isResetRefine, LIVE_MODE::FREE, 0);
  AfterWipe(WipeId::WIPE_3, [push, input] { PushMusicSelect(push, input); });
}

// The event's first live is focused (none when it has no live rows).
void OpenEvent(Push push, const std::shared_ptr<EventData>& eventData, LIVE_LEVEL level, bool isResetRefine) {
  // Tested before the wipe starts, so a refused event neither locks input nor leaves a wipe on
  // screen. It also guarantees that the pointer is non-null for the lines below.
  if (NotInSession(eventData)) return;
  const auto& rows = eventData->EventLiveMstList();
  const std::uint32_t eventLiveId = rows.empty() || !rows.front() ? 0 : rows.front()->MasterLiveId();
  const auto input = EventInput(*eventData, eventLiveId, level, isResetRefine);
  AfterWipe(WipeId::WIPE_2, [push, input] { PushMusicSelect(push, input); });
}

}  // namespace

bool LiveSelectSceneUtility::IsMultiLocked() { return FunctionLockMstTable::IsLocked(FunctionLockId::MULTI_LIVE); }

// True means the live may start. An empty boost table passes, and so does a player with the
// healthy boost option off. Otherwise stamina must reach the selected row's LP: with an LP of 3,
// stamina 3 passes and 2 doesn't.
bool LiveSelectSceneUtility::IsStaminaCheck() {
  const auto rows = LiveBoostMstTable::Items();
  if (rows.Count() == 0) return true;
  const int position = StaminaUtils::Settings::SelectStaminaBoost;
  // A selected position outside the table, negative or past the end, falls back to the first row.
  const auto& row = position >= 0 && position < rows.Count() ? rows[position] : rows[0];
  if (!MngSaveData::OptionSaveData().OptionData().IsHealthyBoost()) return true;
  // Against what the boost costs (its LP), not its boost number.
  return MngStaminaData::Stamina() >= row->Lp();
}

void LiveSelectSceneUtility::StaminaCheckStep(IStaminaLackWindow* window, Action onComplete) {
  // Without a window there is nothing to ask the player with, so the step goes on even when
  // stamina is short.
  if (window == nullptr || IsStaminaCheck()) {
    onComplete.Call();
    return;
  }
  // The callbacks must be set before OpenDialog. From here onComplete belongs to the window, and
  // cancelling runs an empty action, so the player stays where they are.
  window->SetOnNextScene(std::move(onComplete));
  window->SetOnCancel([] {});
  window->OpenDialog(SceneType::MusicSelectScene);
}

void LiveSelectSceneUtility::SelectFreeLive(IStaminaLackWindow* window, std::uint32_t liveId, LIVE_LEVEL level, bool isResetRefine) {
  // The choice is captured by value, and the wipe and scene push wait inside this continuation.
  LiveCheckStep(window, [liveId, level, isResetRefine] { OpenFree(Push::Single, liveId, level, isResetRefine); });
}

void LiveSelectSceneUtility::SelectFreeLiveNoCheck(std::uint32_t liveId, LIVE_LEVEL level, bool isResetRefine) {
  OpenFree(Push::CleanSingle, liveId, level, isResetRefine);
}

void LiveSelectSceneUtility::SelectEventLive(const std::shared_ptr<EventData>& eventData, LIVE_LEVEL level, bool isResetRefine) {
  // Only the session check applies to this entry and to SelectEventLiveNoCheck; they differ in how
  // the scene is pushed.
  OpenEvent(Push::Single, eventData, level, isResetRefine);
}

void LiveSelectSceneUtility::SelectEventLiveNoCheck(const std::shared_ptr<EventData>& eventData, LIVE_LEVEL level,
                                                    bool isResetRefine) {
  OpenEvent(Push::CleanSingle, eventData, level, isResetRefine);
}

void LiveSelectSceneUtility::SelectTeacherLive(const std::shared_ptr<EventData>& eventData, LIVE_LEVEL level, bool isResetRefine) {
  if (NotInSession(eventData)) return;
  // Pushed on top of the current scene at once, with no wipe and no input lock. Live id 0 means
  // that no live is focused.
  PushMusicSelect(Push::Additive, EventInput(*eventData, 0, level, isResetRefine));
}

}  // namespace Tarsk
