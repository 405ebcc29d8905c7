#pragma once
// The mission-clear toast (rows of cleared missions with their first reward, shown in batches
// of up to five, each batch appearing, waiting and vanishing), the special toast (one large
// reward card per toast, waiting for a tap), the observer that shows the mission manager's
// clears, and the entry points that queue the notices of a list of cleared mission ids.

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/notice/NoticeUtils.h"
#include "lumeva/notice/NoticeWindowBase.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace Tarsk::Notice {

class MissionClearNoticeWindowItem : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(const MissionMst& mission, System::Action<> onClick);
  TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  ButtonEvent* Event() const { return m_Event.Get(); }

 private:
  Engine::Ref<TextMeshUI> m_TitleText;
  Engine::Ref<RewardIcon> m_RewardIcon;
  Engine::Ref<ButtonEvent> m_Event;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionClearNoticeWindowItem);
};

class MissionClearNoticeWindow : public NoticeWindowBase<MissionClearNoticeWindowItem> {
 public:
  void Setup(const MissionList& batch, System::Action<> onClick);
  LUMEVA_COMPONENT_DECLARE(MissionClearNoticeWindow);
};

// Plays its notices on the window's own batches: fill, appear, wait, vanish.
class MissionClearNoticeChannel : public Fenlow::FenlowBehaviour, public INoticeChannel {
 public:
  struct MyInput {
    Tarsk::Notice::MissionList MissionList;
    float WindowIdleDurationOffset = 0;
  };
  using InputPtr = std::shared_ptr<const MyInput>;
  static constexpr float kDefaultIdle = 2.0f;

  // None (an empty pointer) when no id is a visible normal mission.
  static InputPtr CreateInput(const std::vector<std::uint32_t>& missionIdList, float windowIdleDurationOffset);

  bool IsIdle() const override { return !sceneObject()->activeInHierarchy(); }
  NoticeChannelName ChannelName() const override { return NoticeChannelName::MissionClear; }
  float WindowLeftTopY() const override { return m_HWindow ? m_HWindow->LeftTopY() : 0; }
  float WindowHeight() const override { return m_HWindow ? m_HWindow->Height() : 0; }
  void Initialize() override;
  void SetVertical(bool) override {}
  void Play(const std::any& arg, System::Action<> onClick, System::Action<> onComplete) override;
  void Skip() override { m_SkipAction.Run(); }

  MissionClearNoticeWindow* Window() const { return m_HWindow.Get(); }
  float WindowIdleDuration() const { return m_WindowIdleDuration; }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::RectTransform> m_FieldRect;
  Engine::Ref<MissionClearNoticeWindow> m_HWindow;
  float m_WindowIdleDuration = kDefaultIdle;
  NoticeSkip m_SkipAction;
  InputPtr m_MyInput;
  std::vector<Engine::Ref<MissionClearNoticeWindow>> m_WindowList;
  Fenlow::CoroutineShell m_Timer;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionClearNoticeChannel);
};

class MissionClearSpecialNoticeWindowItem : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(const CardData& card);
  void Appear(System::Action<> onComplete);
  void Wait(System::Action<> onComplete);
  void Vanish(System::Action<> onComplete);
  ButtonEvent* Event() const { return m_ButtonEvent.Get(); }

 protected:
  void Awake() override;

 private:
  void Play(bool in, System::Action<> onComplete);
  Engine::Ref<RewardIcon> m_CardIcon;
  Engine::Ref<TextMeshUI> m_CardName;
  Engine::Ref<ButtonEvent> m_ButtonEvent;
  Engine::Ref<Fenlow::TweenScale> m_Animator;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionClearSpecialNoticeWindowItem);
};

class MissionClearSpecialNoticeWindow : public NoticeWindowBase<MissionClearSpecialNoticeWindowItem> {
 public:
  void Setup(const MissionList& batch);
  void Appear(System::Action<> onComplete) override;
  void Vanish(System::Action<> onComplete) override;
  void Wait(System::Action<> onComplete);
  // The first card row of the mission's reward set as a sample card; none without one.
  static std::shared_ptr<CardData> MakeRewardCard(const MissionMst& mst);

 protected:
  void Start() override;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionClearSpecialNoticeWindow);
};

class MissionClearSpecialNoticeChannel : public Fenlow::FenlowBehaviour, public INoticeChannel {
 public:
  struct MyInput {
    Tarsk::Notice::MissionList MissionList;
  };
  using InputPtr = std::shared_ptr<const MyInput>;

  static InputPtr CreateInput(const std::vector<std::uint32_t>& missionIdList);

  bool IsIdle() const override { return !sceneObject()->activeInHierarchy(); }
  NoticeChannelName ChannelName() const override { return NoticeChannelName::MissionClearSpecial; }
  float WindowLeftTopY() const override { return m_HWindow ? m_HWindow->LeftTopY() : 0; }
  float WindowHeight() const override { return m_HWindow ? m_HWindow->Height() : 0; }
  void Initialize() override;
  void SetVertical(bool) override {}
  void Play(const std::any& arg, System::Action<> onClick, System::Action<> onComplete) override;
  void Skip() override { m_SkipAction.Run(); }

  MissionClearSpecialNoticeWindow* Window() const { return m_HWindow.Get(); }

 protected:
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::RectTransform> m_FieldRect;
  Engine::Ref<MissionClearSpecialNoticeWindow> m_HWindow;
  NoticeSkip m_SkipAction;
  InputPtr m_MyInput;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionClearSpecialNoticeChannel);
};

// Shows the missions the mission manager reports cleared while active; clears reported while
// inactive are dropped.
class MissionClearNoticeObserver final : public INoticeObserver {
 public:
  MissionClearNoticeObserver() = default;
  MissionClearNoticeObserver(const MissionClearNoticeObserver&) = delete;
  MissionClearNoticeObserver& operator=(const MissionClearNoticeObserver&) = delete;
  ~MissionClearNoticeObserver() override { Dispose(); }
  void SetActive(bool isActive) override { m_IsActive = isActive; }
  void Subscribe() override;
  void Dispose();
  bool IsActive() const { return m_IsActive; }

 private:
  void OnClearMission();
  bool m_IsActive = true;
  System::Action<> m_Handler;
};

class MissionClearNoticeUtils {
 public:
  // Drops the automatic notices still waiting and queues the mission-clear and chat notices of
  // the ids, and inserts their special notice ahead of the queue.
  static void InvokeMissionClearNotice(const std::vector<std::uint32_t>& list);
  // The mission-clear notice of the mission manager's latest cleared missions, which are then
  // forgotten.
  static void InvokeMissionClearNotice(float windowIdleDurationOffset);
};

}  // namespace Tarsk::Notice
