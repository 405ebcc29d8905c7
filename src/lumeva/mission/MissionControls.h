#pragma once
// The controls of the mission dialog: the attention line above the list, the membership
// banner, the tab bar of mission tabs with its buttons, the period menu of campaign and event
// tabs, and the virtualised mission list with its cells.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "system/Delegate.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionUtils.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/ui/controls/ButtonEvent.h"
#include "tarsk/ui/controls/GrayoutUI.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextLabels.h"
#include "tarsk/ui/controls/TextMeshUI.h"
#include "tarsk/ui/icons/RewardIcon.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/tabs/TabBase.h"

namespace Lumeva {

using MissionDataPtr = std::shared_ptr<Tarsk::MissionData>;

// The line above the mission list: a plain text (membership) or a text with a clock icon
// (daily missions, deadlines).
class MissionDialogAttention : public Fenlow::FenlowBehaviour {
 public:
  void Setup(MissionTabType missionTabType, const MissionDataPtr& missionData, bool isDaily);
  bool IsGeneralTextShown() const;
  bool IsTimeIconTextShown() const;
  std::string GeneralText() const;
  std::string TimeIconText() const;

 private:
  Engine::Ref<Engine::SceneObject> m_GeneralTextRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_GeneralText;
  Engine::Ref<Engine::SceneObject> m_TimeIconTextRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_TimeIconText;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionDialogAttention);
};

// The membership advert on the membership tab: a tap opens the membership page of the shop.
class MissionSubscriptionBanner : public Fenlow::FenlowBehaviour {
 public:
  void OnClick();

 protected:
  void Start() override;

 private:
  Engine::Ref<Tarsk::ButtonEvent> m_Button;
  Engine::Ref<Engine::Image> m_Image;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionSubscriptionBanner);
};

}  // namespace Lumeva

namespace Lumeva::Scenes::Mission {

class MissionListTabButtonBase : public Tarsk::TabButtonBase {
 public:
  MissionTabType GetMissionTabType() const { return m_MissionTabType; }
  const MissionDataPtr& GetMissionData() const { return m_MissionData; }
  virtual void Setup(MissionTabType missionTabType, MissionDataPtr missionData, System::Action<> onComplete);
  // Hidden below one mission, else the count.
  void UpdateAcceptableAmount(const std::vector<MissionDataPtr>& acceptableMissionQuery);
  Tarsk::CountBadge* CountBadge() const { return m_CountBadge.Get(); }

 protected:
  MissionTabType m_MissionTabType = MissionTabType::None;
  MissionDataPtr m_MissionData;

 private:
  Engine::Ref<Tarsk::CountBadge> m_CountBadge;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionListTabButtonBase);
};

class MissionListTabButton : public MissionListTabButtonBase {
 public:
  void Setup(MissionTabType missionTabType, MissionDataPtr missionData, System::Action<> onComplete) override;
  Engine::Image* BannerImage() const { return m_BannerImage.Get(); }
  Engine::SceneObject* ExpireTimeRoot() const { return m_ExpireTimeRoot.Get(); }
  Tarsk::TextMeshUI* ExpireTimeLimitText() const { return m_ExpireTimeLimitText.Get(); }

 private:
  Engine::Ref<Engine::Image> m_BannerImage;
  // The tab's name, covered by the banner where the tab has one.
  Engine::Ref<Tarsk::TextMeshUI> m_TabNameText;
  Engine::Ref<Engine::SceneObject> m_ExpireTimeRoot;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpireTimeLimitText;
  Tarsk::SpriteLoadHandle m_BannerLoad;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionListTabButton);
};

class MissionListTabSubscriptionButton : public MissionListTabButton {
 public:
  void Setup(MissionTabType missionTabType, MissionDataPtr missionData, System::Action<> onComplete) override;
  Engine::SceneObject* LockRoot() const { return m_LockRoot.Get(); }

 private:
  Engine::Ref<Engine::SceneObject> m_LockRoot;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionListTabSubscriptionButton);
};

// The tab bar: one button per tab that has missions, in tab order, each standing for the
// mission of its tab that closes last.
class MissionListTab : public Tarsk::TabBase<MissionListTabButtonBase> {
 public:
  void Setup(System::Action<> onComplete);
  void Open(MissionTabType missionTabType);
  void UpdateAcceptableAmount(const std::vector<MissionDataPtr>& acceptableMissionList);
  MissionTabType GetTabTypeFromIndex(int index) const;
  MissionListTabButtonBase* GetSelectedButton() const { return GetTab(SelectedIndex()); }
  void ClearScrollContents();
  MissionListTabButtonBase* GetTabPrefab(MissionTabType missionTabType) const;
  // The missions that get a button, one per tab in tab order.
  static std::vector<MissionDataPtr> TabMissions(const std::vector<MissionDataPtr>& missions);

 private:
  Engine::Ref<Tarsk::ScrollRectUI> m_ScrollRect;
  Engine::Ref<Tarsk::ScrollContent> m_ScrollContent;
  Engine::Ref<MissionListTabButtonBase> m_DailyTab;
  Engine::Ref<MissionListTabButtonBase> m_TotalTab;
  Engine::Ref<MissionListTabButtonBase> m_SubscriptionTab;
  Engine::Ref<MissionListTabButtonBase> m_OtherTab;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionListTab);
};

class MissionUpperMenuTabButton : public Tarsk::TabButtonBase {
 public:
  void SetGrayout(bool grayout);
  void RefreshGrayout();
  bool IsGrayout() const { return m_Grayout && m_Grayout->IsGrayout(); }

 private:
  Engine::Ref<Tarsk::GrayoutUI> m_Grayout;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionUpperMenuTabButton);
};

// The period menu: button 0 the daily missions, button 1 the main missions of a tab.
class MissionUpperMenuTab : public Tarsk::TabBase<MissionUpperMenuTabButton> {
 public:
  void SetGrayoutButton(int index, bool grayout);
  void ResetGrayoutButtons();
  void RefreshGrayoutButtons();

 public:
  LUMEVA_COMPONENT_DECLARE(MissionUpperMenuTab);
};

struct ScrollItemData {
  ScrollItemData(MissionDataPtr missionData, std::optional<Tarsk::MissionUtils::ChallengeInfo> challengeInfo, bool isNew)
      : MissionData(std::move(missionData)), ChallengeInfo(std::move(challengeInfo)), IsNew(isNew) {}
  MissionDataPtr MissionData;
  std::optional<Tarsk::MissionUtils::ChallengeInfo> ChallengeInfo;
  bool IsNew = false;
};

struct ScrollContext {
  System::Action<MissionDataPtr> OnAcceptReward;
  System::Action<std::optional<Tarsk::MissionUtils::ChallengeInfo>> OnChallenge;
  bool IsBeforeOpenedMission = false;
};

// One mission of the list. A tap or a long press on its reward icon opens the detail dialog of
// the reward the cell shows (the cell's own handler; the icon's detail switch stays off here),
// and every fill sets the icon's normal body material: the list's rows do not mark the rewards
// of cleared missions (their clear and received marks say it), though the icon's template names
// the completed-mission material.
class MissionListScrollCell : public Tarsk::ScrollItemBase {
 public:
  void Initialize(std::shared_ptr<ScrollContext> context);
  void UpdateContent(const ScrollItemData& item);
  const std::optional<Tarsk::RewardData>& RewardData() const { return m_RewardData; }

  Engine::SceneObject* NewMark() const { return m_NewMark.Get(); }
  Engine::SceneObject* ClearMark() const { return m_ClearMark.Get(); }
  Engine::SceneObject* ReceivedMark() const { return m_ReceivedMark.Get(); }
  Engine::SceneObject* GrayoutCover() const { return m_GrayoutCover.Get(); }
  Tarsk::ButtonEvent* AcceptButton() const { return m_AcceptButton.Get(); }
  Tarsk::ButtonEvent* ChallengeButton() const { return m_ChallengeButton.Get(); }
  Tarsk::TextMeshUI* TitleText() const { return m_TitleText.Get(); }
  Tarsk::TextMeshUI* ProgressText() const { return m_ProgressText.Get(); }
  Engine::Image* ProgressGauge() const { return m_ProgressGauge.Get(); }
  Tarsk::RewardIcon* RewardIcon() const { return m_RewardIcon.Get(); }

 protected:
  void OnDestroy() override { m_RewardData.reset(); }

 private:
  void OpenRewardDetailDialog();

  Engine::Ref<Tarsk::TextMeshUI> m_TitleText;
  Engine::Ref<Tarsk::TextMeshUI> m_RewardNameText;
  Engine::Ref<Tarsk::TextMeshUI> m_CharacterNameText;
  Engine::Ref<Tarsk::RewardIcon> m_RewardIcon;
  Engine::Ref<Engine::Image> m_ProgressGauge;  // a filled image
  Engine::Ref<Tarsk::TextMeshUI> m_ProgressText;
  Engine::Ref<Engine::SceneObject> m_NewMark;
  Engine::Ref<Engine::SceneObject> m_ClearMark;
  Engine::Ref<Engine::SceneObject> m_ReceivedMark;
  Engine::Ref<Engine::SceneObject> m_ExpireTimeRect;
  Engine::Ref<Tarsk::TextMeshUI> m_ExpireTimeText;
  Engine::Ref<Tarsk::ButtonEvent> m_ChallengeButton;
  Engine::Ref<Tarsk::TextMeshUI> m_ChallengeButtonText;
  Engine::Ref<Tarsk::ButtonEvent> m_AcceptButton;
  Engine::Ref<Engine::SceneObject> m_GrayoutCover;
  std::optional<Tarsk::RewardData> m_RewardData;
  std::shared_ptr<ScrollContext> m_Context;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionListScrollCell);
};

// The mission list over the library's virtualised scroll: one item per mission, a few cells.
class MissionListScroll : public Tarsk::ScrollBase<MissionListScrollCell> {
 public:
  System::Action<MissionDataPtr> OnAcceptReward;
  System::Action<std::optional<Tarsk::MissionUtils::ChallengeInfo>> OnChallenge;

  // Shows the items from the top of the list at once.
  void UpdateData(std::vector<ScrollItemData> items, System::Action<> onComplete = nullptr);
  void SetBeforeOpenedMission(bool sw) { m_Context->IsBeforeOpenedMission = sw; }
  bool IsBeforeOpenedMission() const { return m_Context->IsBeforeOpenedMission; }
  const std::vector<ScrollItemData>& Items() const { return m_Items; }
  // The cell showing the item at `index`, none when it is not on screen.
  MissionListScrollCell* CellOf(int index) const;

 protected:
  void Awake() override;

 private:
  std::vector<ScrollItemData> m_Items;
  std::shared_ptr<ScrollContext> m_Context = std::make_shared<ScrollContext>();
  std::vector<Engine::Ref<MissionListScrollCell>> m_Cells;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionListScroll);
};

}  // namespace Lumeva::Scenes::Mission
