#pragma once
// The matching scene of a multi room: MultiMatchingView (the four seats, the room's
// count-down kept by the master client, the title, the difficulty, a private room's id with
// its copy button, back, the host's start and the stamps, and the remote calls that keep
// every client of the room in step) and MultiEventMatchingScene (the scene shell: entering,
// wiring the view to the room, the live choice of the master client and the move into the
// live). The scene is a micro scene its hosts keep loaded and switch to.

#include <array>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/multi/screens/MemberWidgets.h"
#include "lumeva/multi/screens/MultiRoomAccess.h"
#include "lumeva/multi/screens/StampDialog.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"

namespace Lumeva {

// A count-down in half-second ticks.
class RoomCountDown {
 public:
  RoomCountDown(float seconds, System::Action<> onTick, System::Action<> onEnd)
      : m_Remain(seconds), m_OnTick(std::move(onTick)), m_OnEnd(std::move(onEnd)) {}
  void Advance(float deltaTime);
  void SetRemain(float seconds);
  void Pause() { m_Paused = true; }
  void Resume() { m_Paused = false; }
  bool IsPaused() const { return m_Paused; }
  bool IsEnded() const { return m_Ended; }
  std::int32_t RemainSeconds() const;

 private:
  float m_Remain = 0;
  float m_SinceTick = 0;
  bool m_Paused = false;
  bool m_Ended = false;
  System::Action<> m_OnTick, m_OnEnd;
};

class MultiMatchingView : public Fenlow::FenlowBehaviour {
 public:
  enum class TimerMode : std::int32_t { None = 0, WaitResultEnd = 1, WaitFullMember = 2 };
  static constexpr int FullPlayerCount = 4;

  void Initialize(bool isPrivateRoom, TimerMode tMode, bool hideStamp);
  void UpdateMembers(bool hideStamp);
  void PauseTimer();
  void SetButtonsEnable(bool enable);
  void SendStamp(std::uint32_t stampId);
  void MoveScene(const std::string& eventIdValue, const std::string& liveIdValue, std::int32_t levelValue);
  void ShowMemberDecited();
  // The remote calls of the room, by method name.
  void OnRemoteCall(const std::string& method, const std::vector<std::string>& args);
  // Drops the input lock of a pending move (the connection ended before its echo).
  void ReleaseMoveLock();

  System::Action<> OnLiveStart;
  System::Action<std::uint32_t, std::uint32_t, Tarsk::LIVE_LEVEL> OnMoveScene;
  System::Action<> OnPop;
  bool IsPrivateRoom = false;

  TimerMode Mode() const { return timerMode; }
  RoomCountDown* Timer() const { return remainTimer.get(); }
  MemberContent* Content(int slot) const { return slot >= 0 && slot < 4 ? contents[static_cast<std::size_t>(slot)].Get() : nullptr; }
  Tarsk::TextMeshUI* Title() const { return titleTextMeshUI.Get(); }
  Tarsk::TextMeshUI* Count() const { return countTextTextMeshUI.Get(); }
  Tarsk::TextMeshUI* RoomId() const { return iDTextTextMeshUI.Get(); }
  Tarsk::ButtonEvent* BackButton() const { return backButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* StartButton() const { return matchingStartButtonButtonEvent.Get(); }
  Tarsk::ButtonEvent* StampButton() const { return stampButtonButtonEvent.Get(); }
  StampDialog* Stamps() const { return stampDialogStampDialog.Get(); }
  Engine::SceneObject* StartParent() const { return parentMatchingStartButton.Get(); }
  Engine::SceneObject* IdParent() const { return parentID.Get(); }
  Engine::SceneObject* TimerParent() const { return parentTimer.Get(); }
  bool IsDecided() const { return m_Decided; }
  std::string LastMessage() const { return m_LastMessage; }
  // The back button: leave the room, disconnect, then back to the event top (the host's
  // return when the top is the host).
  void OnBackButtonClick();

 protected:
  void Update() override;
  void OnDisable() override;

 private:
  void StartTimer();
  void RoomCountDownTick();
  void HostCountStop();
  void OnCountStop();
  void OnMatchFailure();
  void OnChangeToWaitFullMember();
  void OnShowMemberDecited();
  void StartLive();
  void OnMoveSceneCall(const std::vector<std::string>& args);
  void OnClickStartLive();
  void StartDecided();
  void OnCopyButtonClick();
  void OpenShortMessage(const std::string& text, System::Action<> onClosed, float closeTime);
  bool CanFinishWaitResult() const;

  Engine::Ref<Tarsk::TextMeshUI> iDTextTextMeshUI, countTextTextMeshUI, titleTextMeshUI, difficultyText;
  Engine::Ref<Tarsk::ButtonEvent> backButtonButtonEvent, copyButtonButtonEvent, matchingStartButtonButtonEvent, stampButtonButtonEvent;
  Engine::Ref<StampDialog> stampDialogStampDialog;
  std::vector<Engine::Ref<MemberContent>> contents;
  std::vector<Engine::Ref<Engine::SceneObject>> difficultyBadges;
  Engine::Ref<Engine::SceneObject> parentMatchingStartButton, parentTitle, parentID, parentTimer;
  Engine::Ref<Tarsk::ShortMessageDialog> shortMessage;
  std::map<std::int32_t, std::size_t> contentDictionary;
  std::unique_ptr<RoomCountDown> remainTimer;
  TimerMode timerMode = TimerMode::None;
  Tarsk::InputManager::LockPtr lockData;
  bool m_WaitAllMatchWaiting = false;
  bool m_WaitLiveStart = false;
  // Seconds left until the live starts after the members were decided (none: below 0).
  float m_StartLiveIn = -1.0f;
  bool m_Decided = false;
  std::string m_LastMessage;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiMatchingView);
};

class MultiEventMatchingScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  struct MyInput {
    bool IsHelper = false;
    std::uint32_t EventId = 0;
  };
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MultiEventMatchingScene; }

  void SetInput(MyInput input) { m_MyInput = input; }
  void EnterScene(bool isForward, System::Action<> onComplete);
  void PostEnterScene(bool isForward, System::Action<> onComplete);
  void ChangeScene(std::uint32_t eventId, std::uint32_t liveId, Tarsk::LIVE_LEVEL level);
  void SetLiveStartButton();
  // The shared header of the matching: no back button, title, status or menu of its own.
  void SetMainHeader();
  void PlayBgm();
  // The back key and the header's back action while the matching is shown: the view's back
  // (leave the room, disconnect, back to the event top).
  void OnBackKey();
  // The master client's live choice; none when no live qualifies.
  std::optional<std::uint32_t> ChooseLive();

  static inline bool IsPrivateRoom = false;
  // For tests and the demo: the random source of the live choice.
  static std::mt19937& Random();
  System::Action<> OnPop;
  MultiMatchingView* View() const { return view.Get(); }
  const MyInput& Input() const { return m_MyInput; }

 private:
  void WireView(bool fromTop);
  void OnLiveChoice();
  void ReturnToEventTop();
  void ReleaseBackAction();
  void OnDisable() override;
  void OnDestroy() override;

  Engine::Ref<MultiMatchingView> view;
  MyInput m_MyInput;
  bool m_HoldsBack = false;

 public:
  LUMEVA_COMPONENT_DECLARE(MultiEventMatchingScene);
};

}  // namespace Lumeva
