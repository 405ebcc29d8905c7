/*
 * Runs the mission dialog: it fetches the missions, filters and sorts those of the selected tab
 * and period, and handles challenges, rewards and read marks. Opening, refreshing and receiving
 * are chains of asynchronous steps that hold an input lock while they work, so a step that fails
 * to go on would leave input locked. The selected tab, the list on show and the ids read so far
 * are shared by the methods; a change of tab sets the period menu first, then the list, then the
 * attention line. At the end, the mission scene loads as an overlay, owns the dialog and reports
 * its closing to the caller.
 */
#include "lumeva/mission/MissionDialog.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/reward/RewardAnnouncer.h"
#include "lumeva/tutorial/Navigation.h"
#include "tarsk/data/managers/MngHomeData.h"
#include "tarsk/data/managers/MngMissionData.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/enums/GIVE_TYPE.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva::Scenes::Mission {

namespace {

// Received missions count too, so that finished ones stay in the list.
bool IsAvailableOrReceived(const MissionDataPtr& m) { return m->IsAvailable() || m->IsReceived(); }

void Show(Engine::SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// ---- listing ----

std::vector<MissionDataPtr> MissionDialog::CreateNarrowDownList(const std::vector<MissionDataPtr>& dataList, NarrowDown narrowDown) {
  // The default filter passes the list through as it is; null entries and missions without rewards
  // drop out only under another filter.
  if (MissionNarrowDownDialog::IsDefaultFilter(narrowDown)) return dataList;
  std::vector<MissionDataPtr> kept;
  for (const auto& m : dataList) {
    if (!m) continue;
    const auto rewards = m->ToRewardDataList();
    if (rewards.empty()) continue;
    // Filter and reward kind are compared as bit masks, and only the first reward counts. With a
    // filter of 6, a first reward of kind 2 stays and one of kind 1 goes.
    const auto kind = static_cast<std::int32_t>(MissionNarrowDownDialog::ToRewardNarrowDownType(rewards.front()));
    if ((kind & static_cast<std::int32_t>(narrowDown)) != 0) kept.push_back(m);
  }
  return kept;
}

std::vector<MissionDataPtr> MissionDialog::CreateMissionDataQuery(MissionTabType missionTabType, MissionTabPeriodType period,
                                                                  NarrowDown narrowDown) {
  // Visibility is not tested here; CreateDisplayList and SetupUpperInfo, which use this query,
  // test it themselves.
  const auto types = MissionSceneUtil::ConvertMissionTypes(missionTabType, period);
  std::vector<MissionDataPtr> ofTab;
  for (const auto& m : MissionSceneUtil::GetMissionDataList())
    if (m && std::find(types.begin(), types.end(), m->Type()) != types.end()) ofTab.push_back(m);
  return CreateNarrowDownList(ofTab, narrowDown);
}

std::vector<MissionDataPtr> MissionDialog::CreateDisplayList(MissionTabType missionTabType, MissionTabPeriodType period,
                                                             NarrowDown narrowDown, bool isAscend) {
  std::vector<MissionDataPtr> list;
  for (const auto& m : CreateMissionDataQuery(missionTabType, period, narrowDown))
    if (MissionSceneUtil::IsVisibleMission(m.get()) && IsAvailableOrReceived(m)) list.push_back(m);
  // The first key that differs decides: cleared before not cleared, received after the rest, then
  // higher priority, higher condition type, earlier release and lower id. A cleared mission of
  // priority 1 thus stands above an uncleared one of priority 9. Each key is compared only when it
  // differs, which keeps the order consistent as the sort requires.
  std::stable_sort(list.begin(), list.end(), [](const MissionDataPtr& a, const MissionDataPtr& b) {
    if (a->IsCleared() != b->IsCleared()) return a->IsCleared();
    if (a->IsReceived() != b->IsReceived()) return !a->IsReceived();
    if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
    if (a->ConditionType() != b->ConditionType())
      return static_cast<std::int32_t>(a->ConditionType()) > static_cast<std::int32_t>(b->ConditionType());
    if (a->ReleaseDateTime() != b->ReleaseDateTime()) return a->ReleaseDateTime() < b->ReleaseDateTime();
    return a->MissionId() < b->MissionId();
  });
  // Descending turns the whole order round, not just one key, so cleared missions end up at the
  // bottom.
  if (!isAscend) std::reverse(list.begin(), list.end());
  return list;
}

// The button index is cast straight to the period, and SetupUpperInfo casts the other way, so the
// order of the menu's buttons must match the enum values. Without a menu the period is daily.
MissionTabPeriodType MissionDialog::SelectedPeriod() const {
  if (!m_MissinUpperMenuTab) return MissionTabPeriodType::Daily;
  return static_cast<MissionTabPeriodType>(m_MissinUpperMenuTab->SelectedIndex());
}

// Rebuilds m_CurrentMissionList from tab, period, filter and direction and hands it to the scroll.
// The accept-all button and SetupAttention read that list, so they follow what was last built
// here.
void MissionDialog::UpdateListScroll(System::Action<> onComplete) {
  const NarrowDown filter = m_NarrowDownDialog ? m_NarrowDownDialog->RewardNarrowDownTypes() : NarrowDown::None;
  const bool ascend = !m_SortMenu || m_SortMenu->IsAscend();
  m_CurrentMissionList = CreateDisplayList(m_MissionTabType, SelectedPeriod(), filter, ascend);
  // Being listed is enough to count as read, even for rows never scrolled to. The ids are only
  // collected here and reach the save data in SaveMissionReadId.
  for (const auto& m : m_CurrentMissionList)
    if (std::find(m_ReadMissionIdList.begin(), m_ReadMissionIdList.end(), m->MissionId()) == m_ReadMissionIdList.end())
      m_ReadMissionIdList.push_back(m->MissionId());
  const bool anyCleared = std::any_of(m_CurrentMissionList.begin(), m_CurrentMissionList.end(), [](const auto& m) { return m->IsCleared(); });
  // The button follows the filtered list: with cleared missions only in another period or behind
  // the filter it is grayed out.
  if (m_AcceptAllButton) {
    m_AcceptAllButton->SetEnable(anyCleared);
    m_AcceptAllButton->SetGrayout(!anyCleared);
  }
  const bool beforeOpened = m_MissionTabType == MissionTabType::Subscription && !Tarsk::MngSubscriptionData::IsMembershipAvailable();
  const auto& saved = Tarsk::MngSaveData::MissionSaveData().ReadMissionIdList();
  std::vector<ScrollItemData> items;
  for (const auto& m : m_CurrentMissionList) {
    // Compared with the saved ids, not with those just collected above; otherwise every row would
    // lose its new mark on its first showing.
    const bool isNew = std::find(saved.begin(), saved.end(), m->MissionId()) == saved.end();
    items.emplace_back(m, Challenge(m), isNew);
  }
  // Taken before the fill and released when the scroll reports completion, or directly below when
  // there is no scroll. A new way out of this method must release it as well.
  auto lock = Tarsk::InputManager::Lock(this);
  Show(EmptyText(), items.empty());
  if (m_MissionListScroll) {
    // The context shared with the cells gets its flag before the new items, so the fill does not
    // run on the value of the tab shown before.
    m_MissionListScroll->SetBeforeOpenedMission(beforeOpened);
    m_MissionListScroll->sceneObject()->SetActive(!items.empty());
    m_MissionListScroll->UpdateData(std::move(items), System::Action<>([lock, onComplete] {
      Tarsk::InputManager::Unlock(lock);
      onComplete.Call();
    }));
    return;
  }
  Tarsk::InputManager::Unlock(lock);
  onComplete.Call();
}

// The badges count cleared missions of the whole mission list, so neither the filter nor the
// selected period changes them.
void MissionDialog::UpdateListTab() {
  if (!m_MissionListTab) return;
  std::vector<MissionDataPtr> cleared;
  for (const auto& m : MissionSceneUtil::GetMissionDataList())
    if (m && m->IsCleared()) cleared.push_back(m);
  m_MissionListTab->UpdateAcceptableAmount(cleared);
}

// Falls back to the daily tab when the selected tab has no missions left, for instance after a
// fetch that no longer brings those of an event. It therefore has to run after the fetch and
// before the list is built.
void MissionDialog::NormalizeMissionTabType() {
  for (const auto& m : Tarsk::MngMissionData::MissionDataList())
    if (m && MissionSceneUtil::ConvertMissionTabType(m->Type()) == m_MissionTabType) return;
  m_MissionTabType = MissionTabType::Daily;
}

// Sets the period menu and the banner for the current tab. Invalid asks for the default period;
// another value is selected as given, even if its button is grayed out.
void MissionDialog::SetupUpperInfo(MissionTabPeriodType selectTabIndex) {
  const bool fixedTab = m_MissionTabType == MissionTabType::Daily || m_MissionTabType == MissionTabType::Main ||
                        m_MissionTabType == MissionTabType::None;
  const bool subscription = m_MissionTabType == MissionTabType::Subscription;
  const bool showMenu = !fixedTab && !subscription;
  const bool showBanner = subscription && !Tarsk::MngSubscriptionData::IsMembershipAvailable();
  const NarrowDown filter = m_NarrowDownDialog ? m_NarrowDownDialog->RewardNarrowDownTypes() : NarrowDown::None;
  MissionTabPeriodType defaultPeriod = MissionTabPeriodType::Daily;
  if (m_MissinUpperMenuTab) {
    // Clears the gray state left by the tab shown before, since the loop below only ever sets it.
    m_MissinUpperMenuTab->ResetGrayoutButtons();
    bool mainHas = false;
    bool dailyHas = false;
    for (const auto period : {MissionTabPeriodType::Main, MissionTabPeriodType::Daily}) {
      const auto query = CreateMissionDataQuery(m_MissionTabType, period, filter);
      // The filter counts here: a period whose missions are all filtered out is grayed out like an
      // empty one.
      const bool has = std::any_of(query.begin(), query.end(), [](const auto& m) { return MissionSceneUtil::IsVisibleMission(m.get()); });
      (period == MissionTabPeriodType::Main ? mainHas : dailyHas) = has;
      if (!has) m_MissinUpperMenuTab->SetGrayoutButton(static_cast<int>(period), true);
    }
    // Daily wins when both periods have missions, main is taken only when it alone has some, and
    // with neither it stays daily.
    defaultPeriod = dailyHas ? MissionTabPeriodType::Daily : (mainHas ? MissionTabPeriodType::Main : MissionTabPeriodType::Daily);
    const auto select = selectTabIndex == MissionTabPeriodType::Invalid ? defaultPeriod : selectTabIndex;
    // Selected even when the menu is about to be hidden, because SelectedPeriod reads this index
    // on every tab.
    m_MissinUpperMenuTab->SetSelectTab(static_cast<int>(select));
    m_MissinUpperMenuTab->sceneObject()->SetActive(showMenu);
  }
  if (m_SubscriptionBanner) m_SubscriptionBanner->sceneObject()->SetActive(showBanner);
}

// Feeds the line above the list from the selected tab button. It reads the menu's state and, at
// times, the current list, so it belongs after SetupUpperInfo and UpdateListScroll.
void MissionDialog::SetupAttention() {
  if (!m_MissionDialogAttention) return;
  auto* button = m_MissionListTab ? m_MissionListTab->GetSelectedButton() : nullptr;
  if (button == nullptr) return m_MissionDialogAttention->Setup(MissionTabType::None, nullptr, false);
  const bool isDaily = m_MissinUpperMenuTab && m_MissinUpperMenuTab->sceneObject()->activeSelf() &&
                       m_MissinUpperMenuTab->SelectedIndex() == static_cast<int>(MissionTabPeriodType::Daily);
  MissionDataPtr mission = button->GetMissionData();
  // A button without a mission borrows the listed one that expires last; with deadlines on day 3
  // and day 8, that of day 8. With an empty list the mission stays null.
  if (!mission && !m_CurrentMissionList.empty()) {
    mission = *std::max_element(m_CurrentMissionList.begin(), m_CurrentMissionList.end(), [](const auto& a, const auto& b) {
      return a->ChallengeExpireTime() < b->ChallengeExpireTime();
    });
  }
  m_MissionDialogAttention->Setup(button->GetMissionTabType(), mission, isDaily);
}

// Runs fetch, tab bar, tab check, list and badges strictly in that order. Without a request the
// first two are left out and the rest works on the missions the client already has.
void MissionDialog::ReloadList(bool isSendGetMission, System::Action<> onComplete) {
  Engine::Ref<MissionDialog> self(this);
  // Held until the last step is done. Each asynchronous step must therefore call next, also when
  // the dialog is gone or the request has failed.
  auto lock = Tarsk::InputManager::Lock(this);
  Fenlow::StepTask steps;
  if (isSendGetMission) {
    // A failed request still goes on with the missions the client has.
    steps.Push(Fenlow::TaskSequence::Task([](System::Action<> next) {
      Tarsk::MngMissionData::SendGetMissionList(next, System::Action<Tarsk::RESULT_CODE>([next](Tarsk::RESULT_CODE) { next.Call(); }));
    }));
    // The bar is rebuilt only after a fetch, since that is when the set of tabs may have changed.
    steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
      if (self && self->m_MissionListTab) self->m_MissionListTab->Setup(next);
      else next.Call();
    }));
  }
  steps.Push(System::Action<>([self] {
    if (self) self->NormalizeMissionTabType();
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    if (self) self->UpdateListScroll(next);
    else next.Call();
  }));
  steps.Push(System::Action<>([self] {
    if (self) self->UpdateListTab();
  }));
  steps.Process(System::Action<>([lock, onComplete] {
    Tarsk::InputManager::Unlock(lock);
    onComplete.Call();
  }));
}

// Reloads and then brings the controls around the list into line with it. The tab is opened anew
// because the reload may have fallen back to the daily one.
void MissionDialog::Refresh(bool isSendGetMission, bool keepPeriod, System::Action<> onComplete) {
  Engine::Ref<MissionDialog> self(this);
  ReloadList(isSendGetMission, System::Action<>([self, keepPeriod, onComplete] {
    if (self) {
      if (self->m_MissionListTab) self->m_MissionListTab->Open(self->m_MissionTabType);
      // Keeping the period passes on the current selection; otherwise Invalid lets SetupUpperInfo
      // choose the default.
      self->SetupUpperInfo(keepPeriod ? self->SelectedPeriod() : MissionTabPeriodType::Invalid);
      self->SetupAttention();
    }
    onComplete.Call();
  }));
}

// ---- opening and closing ----

void MissionDialog::SetSortButton() {
  if (!m_SortMenu) return;
  const NarrowDown filter = m_NarrowDownDialog ? m_NarrowDownDialog->RewardNarrowDownTypes() : NarrowDown::None;
  m_SortMenu->SetSortButton(MissionNarrowDownDialog::IsDefaultFilter(filter), 0, m_SortMenu->IsAscend());
}

// Connects the controls to the dialog. The handlers stay with the controls, so each checks its
// reference to the dialog before using it.
void MissionDialog::DoAwake() {
  Engine::Ref<MissionDialog> self(this);
  if (m_MissionListTab)
    m_MissionListTab->OnSelected = System::Action<int>([self](int index) {
      if (!self) return;
      // The order matters: the tab type is read by all that follows, SetupUpperInfo selects the
      // period the list is built with, and SetupAttention may need the finished list.
      self->m_MissionTabType = self->m_MissionListTab->GetTabTypeFromIndex(index);
      self->SetupUpperInfo(MissionTabPeriodType::Invalid);
      self->UpdateListScroll(nullptr);
      self->SetupAttention();
    });
  if (m_MissinUpperMenuTab)
    m_MissinUpperMenuTab->OnSelected = System::Action<int>([self](int) {
      if (!self) return;
      self->UpdateListScroll(nullptr);
      self->SetupAttention();
      self->m_MissinUpperMenuTab->RefreshGrayoutButtons();
    });
  if (m_MissionListScroll) {
    m_MissionListScroll->OnAcceptReward = System::Action<MissionDataPtr>([self](MissionDataPtr mission) {
      if (self) self->AcceptReward({mission});
    });
    m_MissionListScroll->OnChallenge = System::Action<std::optional<Tarsk::MissionUtils::ChallengeInfo>>(
        [self](std::optional<Tarsk::MissionUtils::ChallengeInfo> info) {
          if (self) self->OnChallenge(info);
        });
  }
  if (m_AcceptAllButton)
    m_AcceptAllButton->SetOnClick(Action([self] {
      if (!self) return;
      // Only listed missions are collected, so filter and period limit what the button receives.
      // Entries need no null check, since CreateMissionDataQuery has dropped null ones.
      std::vector<MissionDataPtr> cleared;
      for (const auto& m : self->m_CurrentMissionList)
        if (m->IsCleared()) cleared.push_back(m);
      self->AcceptReward(cleared);
    }));
  if (m_SortMenu) {
    m_SortMenu->SetOnFilterButton(Action([self] {
      if (self) self->OpenNarrowDownDialog();
    }));
    m_SortMenu->SetOnDirectionButton(Action([self] {
      if (!self) return;
      self->SetSortButton();
      self->UpdateListScroll(nullptr);
    }));
  }
}

// Hides the dialog while its data loads and puts the period back to button 0, so the reload does
// not start from the choice of the last visit.
void MissionDialog::Prepare(MissionTabType missionTabType) {
  sceneObject()->SetActive(false);
  m_MissionTabType = missionTabType;
  SetSortButton();
  if (m_MissinUpperMenuTab) m_MissinUpperMenuTab->SetSelectTab(0);
}

// Shows the dialog only once the missions are there. The lock spans both the load and the first
// fill, and is released as well when the dialog has gone in between.
void MissionDialog::Open(MissionTabType missionTabType, MissionTabPeriodType missionTabPeriodType) {
  Prepare(missionTabType);
  auto lock = Tarsk::InputManager::Lock(this);
  Engine::Ref<MissionDialog> self(this);
  ReloadList(true, System::Action<>([self, missionTabPeriodType, lock] {
    if (!self) return Tarsk::InputManager::Unlock(lock);
    self->ShowLoaded(missionTabPeriodType, System::Action<>([lock] { Tarsk::InputManager::Unlock(lock); }));
  }));
}

void MissionDialog::ShowLoaded(MissionTabPeriodType missionTabPeriodType, System::Action<> onComplete) {
  if (m_MissionListTab) m_MissionListTab->Open(m_MissionTabType);
  SetupUpperInfo(missionTabPeriodType);
  Engine::Ref<MissionDialog> self(this);
  // The list is built a second time because ReloadList ran before the period was chosen. On a tab
  // with only main missions the first pass used daily; this one lists the main ones.
  UpdateListScroll(System::Action<>([self, onComplete] {
    if (self) {
      self->SetupAttention();
      self->sceneObject()->SetActive(true);
      // The qualified call takes the base class's opening; this class's own Open would start
      // another load.
      self->DialogBase::Open();
    }
    onComplete.Call();
  }));
}

void MissionDialog::DoOnOpened() { Tarsk::Navigation::PlayNavigation("SubTutorial_Mission", nullptr); }

// Filter and direction go back to their defaults, so the next opening does not inherit them.
void MissionDialog::DoOnClose() {
  if (m_NarrowDownDialog) m_NarrowDownDialog->ResetType();
  if (m_SortMenu) m_SortMenu->SetIsAscend(true);
  SaveMissionReadId();
}

// Merges the collected ids into the saved ones: saved 4 and 7 with read 7 and 9 give 4, 7 and 9.
// Because of the duplicate check it can run more than once, as it does when a challenge closes the
// dialog. When saving fails, the ids stay in the list in memory and only a warning is logged.
void MissionDialog::SaveMissionReadId() {
  auto& save = Tarsk::MngSaveData::MissionSaveData();
  auto& list = save.ReadMissionIdList();
  for (const auto id : m_ReadMissionIdList)
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
  if (!save.Save()) Engine::Log::Warning("mission: the read missions could not be saved");
}

// ---- filter ----

void MissionDialog::OpenNarrowDownDialog() {
  if (!m_NarrowDownDialog) return;
  // The filter is remembered so that closing without a change leaves the list and its scroll
  // position alone.
  const NarrowDown before = m_NarrowDownDialog->RewardNarrowDownTypes();
  Engine::Ref<MissionDialog> self(this);
  m_NarrowDownDialog->OnClosedOnce = ResultAction([self, before](Tarsk::DialogResultCode) {
    if (!self || !self->m_NarrowDownDialog) return;
    if (self->m_NarrowDownDialog->RewardNarrowDownTypes() == before) return;
    self->SetSortButton();
    self->UpdateListScroll(nullptr);
  });
  m_NarrowDownDialog->sceneObject()->SetActive(true);
  m_NarrowDownDialog->DialogBase::Open();
}

// ---- challenge ----

std::optional<Tarsk::MissionUtils::ChallengeInfo> MissionDialog::Challenge(const MissionDataPtr& missionData) {
  Engine::Ref<MissionDialog> self(this);
  return Tarsk::MissionUtils::SetChallengeScene(
      missionData,
      System::Action<>([self] {
        if (self) self->Refresh(false, false, nullptr);
      }),
      System::Action<>([self] {
        if (!self) return;
        self->Close();
        self->SaveMissionReadId();
      }));
}

void MissionDialog::OnChallenge(const std::optional<Tarsk::MissionUtils::ChallengeInfo>& info) {
  if (!info) return Close();
  // The mission may have ended since the list was built, so it is checked again at the tap. An
  // ended one shows a message, and its button fetches the missions anew.
  if (!info->MissionData || !info->MissionData->IsAvailable()) {
    Engine::Ref<MissionDialog> self(this);
    Tarsk::TextDialog::Open(this, "Mission_ErrorEnded", {Action([self] {
                              Tarsk::TextDialog::Close();
                              if (self) self->Refresh(true, false, nullptr);
                            })});
    return;
  }
  info->ChangeScene.Call();
  Close();
}

// ---- receiving ----

void MissionDialog::AnnounceRewards(std::vector<Tarsk::RewardData> rewards, System::Action<> onComplete) {
  // The announcer goes on by itself once started: a local is enough.
  Lumeva::RewardAnnouncer announcer(Tarsk::REWARD_SCENE::MISSION);
  announcer.PushReward(rewards);
  announcer.Process(this, std::move(onComplete));
}

// Receives the given missions in a chain: send, update the home data, wait, announce, refresh.
// Null entries are skipped, and nothing is sent or locked when no id remains.
void MissionDialog::AcceptReward(const std::vector<MissionDataPtr>& missionDataList) {
  if (missionDataList.empty()) return;
  std::vector<std::uint32_t> ids;
  for (const auto& m : missionDataList)
    if (m) ids.push_back(m->MissionId());
  if (ids.empty()) return;
  std::shared_ptr<Tarsk::IInputLockHandle> handle = Tarsk::InputManager::CreateLockHandle();
  handle->Lock();
  // Shared because the first step fills it and the announcement reads it long after this method
  // has returned.
  auto rewards = std::make_shared<std::vector<Tarsk::RewardData>>();
  Fenlow::StepTask steps;
  Engine::Ref<MissionDialog> self(this);
  steps.Push(Fenlow::TaskSequence::Task([self, ids, rewards, handle](System::Action<> next) {
    Tarsk::MngMissionData::SendReceiveReward(
        ids,
        System::Action<const std::vector<Tarsk::ProtocolData::Reward>&>([rewards, next](const std::vector<Tarsk::ProtocolData::Reward>& list) {
          for (const auto& r : list)
            rewards->emplace_back(r, r.GiveType() == Tarsk::GIVE_TYPE::NONE ? Tarsk::GIVE_TYPE::DIRECT : r.GiveType());
          next.Call();
        }),
        System::Action<Tarsk::RESULT_CODE>([self, handle](Tarsk::RESULT_CODE) {
          // The remaining steps never run (no announcement); the list is fetched again as
          // the server has it.
          if (!self) return handle->Unlock();
          // The lock passes to this path: it is released once the home data request ends, whether
          // that succeeds or fails.
          self->Refresh(true, false, System::Action<>([handle] {
            Tarsk::MngHomeData::SendGetHomeData(true, System::Action<>([handle] { handle->Unlock(); }),
                                                System::Action<Tarsk::RESULT_CODE>([handle](Tarsk::RESULT_CODE) { handle->Unlock(); }));
          }));
        }));
  }));
  // The rewards have been received by now, so a failure here does not stop their announcement.
  steps.Push(Fenlow::TaskSequence::Task([](System::Action<> next) {
    Tarsk::MngHomeData::SendGetHomeData(true, next, System::Action<Tarsk::RESULT_CODE>([next](Tarsk::RESULT_CODE) { next.Call(); }));
  }));
  steps.Push(Fenlow::TaskSequence::Task([self](System::Action<> next) {
    // Goes on even without the dialog, because the next step is the one that releases the lock.
    if (!self) return next.Call();
    self->CallWaitForSeconds(self->m_RewardDialogWaitTime, next);
  }));
  steps.Push(Fenlow::TaskSequence::Task([self, rewards, handle](System::Action<> next) {
    // Input is open during the announcement and locked again for the refresh. Releasing before the
    // check also covers a dialog that is gone.
    handle->Unlock();
    if (!self) return next.Call();
    self->AnnounceRewards(std::move(*rewards), System::Action<>([self, handle, next] {
      if (!self) return next.Call();
      handle->Lock();
      // No new mission request, and the player stays on the period the rewards were received from.
      self->Refresh(false, true, System::Action<>([handle, next] {
        handle->Unlock();
        next.Call();
      }));
    }));
  }));
  steps.Process();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MissionDialog, Tarsk::DialogBase, "Lumeva.Scenes.Mission.MissionDialog", m_MissionListTab,
                                m_MissinUpperMenuTab, m_MissionListScroll, m_MissionListEmptyText, m_SubscriptionBanner,
                                m_AcceptAllButton, m_SortMenu, m_MissionDialogAttention, m_NarrowDownDialog, m_RewardDialogWaitTime);

}  // namespace Lumeva::Scenes::Mission

namespace Lumeva {

using Overlay = Tarsk::MicroSceneOverlay<MissionScene>;

MissionScene* MissionScene::Instance() { return Overlay::Instance(); }

void MissionScene::Awake() {
  // An instance whose claim is refused stops here and creates no dialog.
  if (!Overlay::Claim(this)) return;
  // The template is used only when no dialog is assigned already.
  if (!m_Dialog && m_DialogTemplate) {
    auto* root = m_DialogTemplate->Instantiate(transform());
    m_Dialog = root ? root->GetComponent<Scenes::Mission::MissionDialog>() : nullptr;
  }
  if (m_Dialog) m_Dialog->sceneObject()->SetActive(false);
}

void MissionScene::OnDestroy() { Overlay::Release(this); }

void MissionScene::Open(MissionTabType missionTabType, System::Action<> onClosed) {
  // Invalid leaves the choice of period to SetupUpperInfo.
  Open(missionTabType, MissionTabPeriodType::Invalid, std::move(onClosed));
}

// The caller's onClosed runs when the dialog closes, and also when the scene cannot be loaded or
// has no dialog, so a caller waiting for it is not left hanging.
void MissionScene::Open(MissionTabType missionTabType, MissionTabPeriodType missionTabPeriodType, System::Action<> onClosed) {
  Overlay::Load(Tarsk::SceneType::MissionScene, System::Action<MissionScene*>([missionTabType, missionTabPeriodType, onClosed](MissionScene* scene) {
                  if (scene) return scene->OpenDialog(missionTabType, missionTabPeriodType, onClosed);
                  Engine::Log::Error("mission: the mission screen could not be loaded");
                  onClosed.Call();
                }));
}

void MissionScene::OpenDialog(MissionTabType missionTabType, MissionTabPeriodType missionTabPeriodType, System::Action<> onClosed) {
  if (!m_Dialog) {
    Engine::Log::Error("mission: the mission screen has no dialog");
    return onClosed.Call();
  }
  // Set before opening, so the handler is in place by the time the dialog can close.
  m_Dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([onClosed](Tarsk::DialogResultCode) { onClosed.Call(); });
  m_Dialog->Open(missionTabType, missionTabPeriodType);
}

LUMEVA_COMPONENT_DEFINE(MissionScene, "Lumeva.MissionScene", m_DialogTemplate, m_Dialog);

}  // namespace Lumeva
