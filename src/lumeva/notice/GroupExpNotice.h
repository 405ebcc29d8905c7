#pragma once
// The group-experience toast: experience boxes burst from a point, fan out over a half
// circle, then fly into the rows of the player and of each group, whose circular gauges fill
// (ringing once per rank gained); the rank-up dialogs of the reward announcer follow, and the
// window leaves. The boxes' fan distances come from the engine's shared random generator.

#include <any>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/notice/NoticeUtils.h"
#include "lumeva/notice/NoticeWindowBase.h"
#include "tarsk/data/model/UnionValue.h"
#include "tarsk/data/model/nodes/DataNodes.h"
#include "tarsk/ui/controls/Gauges.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace Tarsk::Notice {

class GroupExp {
 public:
  GroupExp() = default;
  GroupExp(UnionValue rankRateFrom, UnionValue rankRateTo, int maxRank, int expIncome) {
    Set(rankRateFrom, rankRateTo, maxRank, expIncome);
  }
  void Set(UnionValue rankRateFrom, UnionValue rankRateTo, int maxRank, int expIncome) {
    m_RankRateFrom = rankRateFrom;
    m_RankRateTo = rankRateTo;
    m_MaxRank = maxRank;
    m_ExpIncome = expIncome;
  }
  UnionValue RankRateFrom() const { return m_RankRateFrom; }
  UnionValue RankRateTo() const { return m_RankRateTo; }
  int MaxRank() const { return m_MaxRank; }
  int ExpIncome() const { return m_ExpIncome; }
  int RankFrom() const { return m_RankRateFrom.integer; }
  int RankTo() const { return m_RankRateTo.integer; }
  bool RankUp() const { return RankFrom() < RankTo(); }

 private:
  UnionValue m_RankRateFrom{1, 0};
  UnionValue m_RankRateTo{1, 0};
  int m_MaxRank = 1;
  int m_ExpIncome = 0;
};

class GroupExpNoticeWindowItem : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(std::uint32_t groupId, UnionValue rankRateFrom, int maxRank);
  void IncreaseExp(UnionValue rankRateTo, System::Action<> onComplete);
  void SkipIncreaseExp();
  void SetContent(UnionValue rankRate);
  void UpdateExpText();
  void PlayRankupEffect();

  std::uint32_t GroupId = 0;
  bool IsIdle = true;
  TextMeshUI* RankText() const { return m_GroupRankText.Get(); }
  TextMeshUI* ExpText() const { return m_GroupExpText.Get(); }

 protected:
  void Start() override;
  void OnDestroy() override { m_OnPlayComplete = nullptr; }

 private:
  Engine::Ref<TextMeshUI> m_GroupName;
  Engine::Ref<Engine::SceneObject> m_GroupIcon;
  Engine::Ref<TextMeshUI> m_GroupRankText;
  Engine::Ref<TextMeshUI> m_GroupExpText;
  Engine::Ref<CircularGauge> m_ExpGauge;
  // A group's row: hands the player's record of the group to the nodes below it.
  Engine::Ref<GroupDataNode> m_GroupDataNode;
  int m_MaxRank = 1;
  System::Action<> m_OnPlayComplete;
  bool m_Hooked = false;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupExpNoticeWindowItem);
};

class GroupExpNoticeWindow : public NoticeWindowBase<GroupExpNoticeWindowItem> {
 public:
  using Table = std::vector<std::pair<std::uint32_t, GroupExp>>;
  void Setup(const Table& groupExpTable);
  LUMEVA_COMPONENT_DECLARE(GroupExpNoticeWindow);
};

class GroupExpNoticeExpBox : public Fenlow::RectTransformBehaviour {
 public:
  void Setup(std::uint32_t groupId, int expIncome);
  void Appear(Engine::Vector2 from, Engine::Vector2 to, float duration, System::Action<> onComplete);
  void SkipAppear();
  void Vanish(Engine::Vector2 from, Engine::Vector2 to, float duration, System::Action<> onComplete);
  void SkipVanish();
  std::uint32_t GroupId = 0;

 protected:
  void Awake() override;

 private:
  void Fly(Engine::Vector2 from, Engine::Vector2 to, float duration, bool grow, System::Action<> onComplete);
  Engine::Ref<Engine::SceneObject> m_PlayerMark;
  Engine::Ref<Engine::SceneObject> m_GroupMark;
  Engine::Ref<TextMeshUI> m_ExpText;
  Engine::Ref<Fenlow::TweenAnchoredPosition> m_MoveTween;
  Engine::Ref<Fenlow::TweenScale> m_ScaleTween;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupExpNoticeExpBox);
};

class GroupExpNoticeChannel : public Fenlow::FenlowBehaviour, public INoticeChannel {
 public:
  struct MyInput {
    // Where the boxes burst from, in world space (the caller's tapped or shown object).
    Engine::Vector3 ExpBoxAppearWorldPosition{0, 0, 0};
    GroupExp PlayerExp;
    GroupExpNoticeWindow::Table GroupExpTable;
    int BeforeStamina = 0;
  };
  using InputPtr = std::shared_ptr<const MyInput>;

  // Where each notice puts its window: this anchored y (its x stays as laid out).
  static constexpr float kWindowAnchoredY = -192.0f;

  // The fan angle step in whole degrees for n boxes bursting at x: towards the side opposite
  // the burst point (x at 0 counts as left of the middle).
  static int AngleStep(float burstX, int n);

  bool IsIdle() const override { return !sceneObject()->activeInHierarchy(); }
  NoticeChannelName ChannelName() const override { return NoticeChannelName::GroupExp; }
  float WindowLeftTopY() const override { return m_Window ? m_Window->LeftTopY() : 0; }
  float WindowHeight() const override { return m_Window ? m_Window->Height() : 0; }
  void Initialize() override;
  void SetVertical(bool) override {}
  void Play(const std::any& arg, System::Action<> onClick, System::Action<> onComplete) override;
  void Skip() override { m_SkipAction.Run(); }

  GroupExpNoticeWindow* Window() const { return m_Window.Get(); }
  GroupExpNoticeWindowItem* PlayerRow() const { return m_PlayerExpWindow.Get(); }
  Engine::RectTransform* FieldRect() const { return m_FieldRect.Get(); }
  const std::vector<Engine::Ref<GroupExpNoticeExpBox>>& ActiveBoxes() const { return m_ActiveExpBoxList; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  GroupExpNoticeExpBox* TakeBox();
  void ReturnBoxes();
  GroupExpNoticeWindowItem* RowOf(std::uint32_t groupId) const;
  const GroupExp* RecordOf(std::uint32_t groupId) const;

  Engine::Ref<Engine::RectTransform> m_FieldRect;
  Engine::Ref<GroupExpNoticeWindow> m_Window;
  Engine::Ref<GroupExpNoticeWindowItem> m_PlayerExpWindow;
  Engine::Ref<GroupExpNoticeExpBox> m_ExpBoxCloneBase;
  float m_ExpBoxAppearDuration = 0.25f;
  float m_ExpBoxIdleDuration = 0.75f;
  float m_ExpBoxVanishDuration = 0.25f;
  float m_WindowIdleDuration = 0.75f;
  bool m_SkipFlag = false;
  NoticeSkip m_SkipAction;
  std::vector<Engine::Ref<GroupExpNoticeExpBox>> m_ExpBoxPool;
  std::vector<Engine::Ref<GroupExpNoticeExpBox>> m_ActiveExpBoxList;
  InputPtr m_MyInput;
  Fenlow::CoroutineShell m_Timer;

 public:
  LUMEVA_COMPONENT_DECLARE(GroupExpNoticeChannel);
};

}  // namespace Tarsk::Notice
