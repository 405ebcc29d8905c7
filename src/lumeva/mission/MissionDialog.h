#pragma once
// The mission screen: an overlay over whatever screen opened it (MissionScene) holding the
// mission dialog: the tab bar, the period menu of campaign and event tabs, the list of the
// tab's missions with their progress and buttons to receive a reward or to go where the
// mission is worked on, receive-all, a filter by reward kind, the order switch, the attention
// line and the membership banner. Rewards are received from the server and then announced.
// After a failed receive the list, tab bar, period menu and attention are rebuilt first and the
// forced home refresh follows: the home data touch none of them.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "lumeva/mission/MissionControls.h"
#include "lumeva/mission/MissionNarrowDownDialog.h"
#include "lumeva/mission/MissionSceneUtil.h"
#include "tarsk/enums/SceneType.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/ui/dialog/DialogBase.h"
#include "tarsk/ui/menus/SortMenu.h"

namespace Lumeva::Scenes::Mission {

class MissionDialog : public Tarsk::DialogBase {
 public:
  using NarrowDown = MissionNarrowDownDialog::RewardNarrowDownType;

  void Open(MissionTabType missionTabType, MissionTabPeriodType missionTabPeriodType);
  // The part of Open before the missions are loaded: hidden, on the tab, period button 0.
  void Prepare(MissionTabType missionTabType);
  // The part of Open after the missions are loaded: selects the tab and period, lists and shows.
  void ShowLoaded(MissionTabPeriodType missionTabPeriodType, System::Action<> onComplete);
  void AcceptReward(const std::vector<MissionDataPtr>& missionDataList);
  std::optional<Tarsk::MissionUtils::ChallengeInfo> Challenge(const MissionDataPtr& missionData);
  void OnChallenge(const std::optional<Tarsk::MissionUtils::ChallengeInfo>& info);
  void ReloadList(bool isSendGetMission, System::Action<> onComplete);
  void UpdateListScroll(System::Action<> onComplete);
  void UpdateListTab();
  void SetupUpperInfo(MissionTabPeriodType selectTabIndex);
  void SetupAttention();
  void NormalizeMissionTabType();
  void OpenNarrowDownDialog();
  void SaveMissionReadId();

  // The missions of a tab and period narrowed by the reward kinds (no deadline or status test).
  static std::vector<MissionDataPtr> CreateMissionDataQuery(MissionTabType missionTabType, MissionTabPeriodType period,
                                                            NarrowDown narrowDown);
  static std::vector<MissionDataPtr> CreateNarrowDownList(const std::vector<MissionDataPtr>& dataList, NarrowDown narrowDown);
  // What the list shows: visible missions that still matter or are received, in display order.
  static std::vector<MissionDataPtr> CreateDisplayList(MissionTabType missionTabType, MissionTabPeriodType period,
                                                       NarrowDown narrowDown, bool isAscend);

  MissionTabType CurrentTabType() const { return m_MissionTabType; }
  const std::vector<MissionDataPtr>& CurrentMissionList() const { return m_CurrentMissionList; }
  MissionListTab* ListTab() const { return m_MissionListTab.Get(); }
  MissionUpperMenuTab* UpperMenuTab() const { return m_MissinUpperMenuTab.Get(); }
  MissionListScroll* ListScroll() const { return m_MissionListScroll.Get(); }
  MissionNarrowDownDialog* NarrowDownDialog() const { return m_NarrowDownDialog.Get(); }
  MissionDialogAttention* Attention() const { return m_MissionDialogAttention.Get(); }
  Tarsk::ButtonEvent* AcceptAllButton() const { return m_AcceptAllButton.Get(); }
  Lumeva::SortMenu* GetSortMenu() const { return m_SortMenu.Get(); }
  Engine::SceneObject* EmptyText() const { return m_MissionListEmptyText ? m_MissionListEmptyText->sceneObject() : nullptr; }
  MissionSubscriptionBanner* SubscriptionBanner() const { return m_SubscriptionBanner.Get(); }
  void SetRewardDialogWaitTime(float seconds) { m_RewardDialogWaitTime = seconds; }

 protected:
  void DoAwake() override;
  void DoOnOpened() override;
  void DoOnClose() override;

 private:
  MissionTabPeriodType SelectedPeriod() const;
  void SetSortButton();
  // The refresh after a receive, a failed one or an action done in place.
  void Refresh(bool isSendGetMission, bool keepPeriod, System::Action<> onComplete);
  void AnnounceRewards(std::vector<Tarsk::RewardData> rewards, System::Action<> onComplete);

  Engine::Ref<MissionListTab> m_MissionListTab;
  Engine::Ref<MissionUpperMenuTab> m_MissinUpperMenuTab;
  Engine::Ref<MissionListScroll> m_MissionListScroll;
  Engine::Ref<Tarsk::TextMeshUI> m_MissionListEmptyText;
  Engine::Ref<MissionSubscriptionBanner> m_SubscriptionBanner;
  Engine::Ref<Tarsk::ButtonEvent> m_AcceptAllButton;
  Engine::Ref<Lumeva::SortMenu> m_SortMenu;
  Engine::Ref<MissionDialogAttention> m_MissionDialogAttention;
  Engine::Ref<MissionNarrowDownDialog> m_NarrowDownDialog;
  float m_RewardDialogWaitTime = 0.5f;

  std::vector<MissionDataPtr> m_CurrentMissionList;
  MissionTabType m_MissionTabType = MissionTabType::Daily;
  std::vector<std::uint32_t> m_ReadMissionIdList;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionDialog);
};

}  // namespace Lumeva::Scenes::Mission

namespace Lumeva {

// The mission overlay: loaded once on first use and kept; one live object at a time.
class MissionScene : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::MissionScene; }

  static void Open(MissionTabType missionTabType, System::Action<> onClosed);
  static void Open(MissionTabType missionTabType, MissionTabPeriodType missionTabPeriodType, System::Action<> onClosed);
  void OpenDialog(MissionTabType missionTabType, MissionTabPeriodType missionTabPeriodType, System::Action<> onClosed);
  static MissionScene* Instance();
  Scenes::Mission::MissionDialog* Dialog() const { return m_Dialog.Get(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Engine::Ref<Engine::SceneTemplate> m_DialogTemplate;
  Engine::Ref<Scenes::Mission::MissionDialog> m_Dialog;

 public:
  LUMEVA_COMPONENT_DECLARE(MissionScene);
};

}  // namespace Lumeva
