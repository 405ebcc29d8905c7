#pragma once
// LiveResultUIController: the steps of the live result screen. A multiplayer live starts at
// the room's shared result, with the room timer running (paused at the last step); every other
// live starts at the play result. Each moves one step per tap (or per closed dialog) up to the
// last, which runs OnSceneEnd (the restart selection, a multiplayer live's play-again panel); a tap while a panel animates finishes the animation instead. Steps with nothing
// to show (no newly cleared live mission, no cleared mission or chat mission for the toasts,
// no rank change, no event) pass at once. A rehearsal shows the live's rehearsal picture
// behind the panels and goes from the play result straight to the end. The screen's two buttons open the song goals
// (a new dialog each time, beside the steps) and the bond points the deck's characters gained
// (made once with the leader's bond line, then opened again).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/live/scene/LiveScene.h"
#include "engine/templates/SceneTemplate.h"
#include "lumeva/liveresult/LiveResultView.h"
#include "lumeva/multi/core/CountDownTimer.h"
#include "lumeva/musicselect/MusicGoalDialog.h"
#include "lumeva/multi/screens/MatchingView.h"
#include "lumeva/multi/screens/MultiResultPanels.h"
#include "lumeva/reward/live/LiveResultDialogs.h"
#include "system/Delegate.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"

namespace Lumeva {

// The result's room timer: a count-down with its pause state readable.
class ResultRoomTimer : public CountDownTimer {
 public:
  using CountDownTimer::CountDownTimer;
  bool IsPaused() const { return Pause; }
};

class LiveResultUIController : public Fenlow::FenlowBehaviour {
 public:
  enum class UIState : std::int32_t {
    MultiResult = 1,
    PlayResult = 2,
    MissionDialog = 3,
    ExpResult = 4,
    MissionNotification = 5,
    ChatNotification = 6,
    RankUp = 7,
    EventResult = 8,
    NexScene = 9,
  };

  void Initialize(const LiveResults& result);
  // The tap and back-key handler: finishes a running animation or moves one step on.
  void ChangeState();
  void ChangeView(UIState state);
  void OnClickBackKey() { ChangeState(); }
  // The live missions of the live cleared by this live (cleared now, not before).
  std::vector<std::uint32_t> NewlyClearedLiveMissions() const;
  // The song goals' rankings from the server, with the input lock and the loading indicator
  // held until the answer, whichever way it ends.
  void SetAchievementRateValue(std::uint32_t liveId);
  // The song goals: the result's step (`isStep`) or the screen's button.
  static constexpr const char* kMusicGoalDialogTemplate = "musicselect/MusicGoalDialog";
  void OpenMusicGoalDialog(bool isStep);
  void OpenKizunaPoingDialog();

  // The room timer of a multiplayer live, ticking every half second: the master client starts
  // from the event's waiting time and publishes its count as the room's time; the others start
  // from the room's time and follow it at every tick. Everyone shows the room's time; at 0 the
  // player leaves the room (once).
  static constexpr float kRoomTimerInterval = 0.5f;
  std::int32_t GetInitializedRoomTime() const;
  void SetupTimer(std::int32_t time);
  void ShowCount(std::int32_t remainTime);
  void OnCountStop();
  ResultRoomTimer* RoomTimer() const { return m_RoomTimer.get(); }

  UIState State() const { return m_State; }
  LiveResultView* View() const { return m_View.Get(); }
  // The song goals last opened (a new object at every opening).
  MusicGoalDialog* GoalDialog() const { return m_MusicGoalDialog.Get(); }
  GetKizunaPointDialog* KizunaPointDialog() const { return m_KizunaPoingDialog.Get(); }
  Engine::Image* RehearsalBackground() const { return m_RehearsalBackGround.Get(); }
  Tarsk::ButtonEvent* SkipButton() const { return m_SkipButton.Get(); }
  void SetOnSceneEnd(System::Action<> a) { m_OnSceneEnd = std::move(a); }

 protected:
  void OnDestroy() override;
  void Update() override;

 private:
  void DestroyDialogs();
  void ShowRehearsalBackground(bool rehearsal);
  void ReleaseRequest();
  // The live's cleared missions that are shown, chat missions or the others.
  std::vector<std::uint32_t> ClearedMissionsOfKind(bool chat) const;
  void ShowMissionClearNotification();
  void ShowChatOpenNotification();

  Engine::Ref<LiveResultView> m_View;
  Engine::Ref<Tarsk::ButtonEvent> m_SkipButton;
  // The goal dialog's template of the mission step, loaded when the step first needs it.
  std::string m_MusicGoalDialogTemplate;
  Engine::Ref<MusicGoalDialog> m_MusicGoalDialog;
  Engine::Ref<GetKizunaPointDialog> m_KizunaPoingDialog;
  std::vector<Engine::Ref<Engine::SceneObject>> m_RehearsalObjects;
  std::vector<Engine::Ref<Engine::SceneObject>> m_LiveObjects;
  // The rehearsal picture behind the panels.
  Engine::Ref<Engine::Image> m_RehearsalBackGround;
  std::vector<Engine::Ref<Engine::SceneObject>> m_SkipObjects;
  std::vector<Engine::Ref<Engine::SceneObject>> m_NotSkipObjects;

  UIState m_State = UIState::PlayResult;
  LiveResults m_Result;
  System::Action<> m_OnSceneEnd;
  // The live-mission request's hold on input and the indicator (released once).
  Tarsk::InputManager::LockPtr m_RequestLock;
  bool m_RequestLoading = false;
  // The dialog of the song-goals or the rank-up step is open.
  bool m_DialogsOpen = false;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
  std::unique_ptr<ResultRoomTimer> m_RoomTimer;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveResultUIController);
};

}  // namespace Lumeva
