/*
 * Drives the parts of the mission screen: the attention text, the subscription banner, the tab
 * bar, the period menu and the scrolling mission list. MissionListTab::Setup picks one mission per
 * tab, copies the matching prefab and runs the buttons' setups as parallel tasks; Open then
 * selects a tab, stacks the buttons and scrolls to the selected one. In the list, UpdateData
 * stores the items before the cells are created, because each cell reads its item by index. Taps
 * in a cell go through the context shared by the cells to the actions of MissionListScroll.
 */
#include "lumeva/mission/MissionControls.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "fenlow/tasks/TaskSequence.h"
#include "fenlow/time/DateTimePattern.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/managers/MngSubscriptionData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/enums/MissionConditionTypeExtensions.h"
#include "tarsk/enums/MissionTypeExtensions.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/text/LumevaTimeUtil.h"

namespace Lumeva {

namespace {

// These helpers skip a reference that is not set, so a layout may leave out parts without a check
// at each call.
void Show(const Engine::Ref<Engine::SceneObject>& object, bool active) {
  if (object) object->SetActive(active);
}

void SetText(const Engine::Ref<Tarsk::TextMeshUI>& text, std::string_view value) {
  if (text) text->SetText(value);
}

std::string TextOf(const Engine::Ref<Tarsk::TextMeshUI>& text) {
  if (!text) return {};
  const auto* label = text->GetComponent<Engine::Text>();
  return label ? label->text() : std::string();
}

// Reads the object's own active flag, so the answer stays true while a parent is hidden.
bool ShownInHierarchy(const Engine::Ref<Engine::SceneObject>& object) { return object && object->activeSelf(); }

}  // namespace

void MissionDialogAttention::Setup(MissionTabType missionTabType, const MissionDataPtr& missionData, bool isDaily) {
  // Both roots go off first, so a switch of tab can't leave the text of the previous one standing.
  Show(m_GeneralTextRoot, false);
  Show(m_TimeIconTextRoot, false);
  // This relies on the order of MissionTabType: the types after Subscription share this branch, so
  // the place of a new type in the enum decides which text it gets.
  if (missionTabType > MissionTabType::Subscription) {
    std::string text = isDaily ? Tarsk::TextMstTable::GetText("Mission_Attention_Daily") : std::string();
    if (missionData && missionData->ExistsChallengeTimeLimit()) {
      Show(m_TimeIconTextRoot, true);
      // The line break is added only after a daily text, so an expiry time on its own starts on
      // the first line.
      if (!text.empty()) text += "\n";
      text += Tarsk::TextMstTable::GetText("Mission_Attention_ExpireTime",
                                           missionData->ChallengeExpireTime().ToPattern(Fenlow::DateTimePattern::YMD_HMS));
    }
    SetText(m_TimeIconText, text);
  } else if (missionTabType == MissionTabType::Daily) {
    Show(m_TimeIconTextRoot, true);
    SetText(m_TimeIconText, Tarsk::TextMstTable::GetText("Mission_Attention_Daily"));
  } else if (missionTabType == MissionTabType::Subscription) {
    Show(m_GeneralTextRoot, true);
    SetText(m_GeneralText, Tarsk::TextMstTable::GetText("Mission_Attention_Subscription"));
  }
}

bool MissionDialogAttention::IsGeneralTextShown() const { return ShownInHierarchy(m_GeneralTextRoot); }
bool MissionDialogAttention::IsTimeIconTextShown() const { return ShownInHierarchy(m_TimeIconTextRoot); }
std::string MissionDialogAttention::GeneralText() const { return TextOf(m_GeneralText); }
std::string MissionDialogAttention::TimeIconText() const { return TextOf(m_TimeIconText); }

void MissionSubscriptionBanner::Start() {
  if (!m_Button) return;
  // The click handler can outlive the banner, so it holds a Ref and tests it before use rather
  // than keeping a bare pointer.
  Engine::Ref<MissionSubscriptionBanner> self(this);
  m_Button->SetOnClick(System::Action<>([self] {
    if (self) self->OnClick();
  }));
}

void MissionSubscriptionBanner::OnClick() {
  constexpr std::int32_t kSubscriptionShop = 5;
  for (const auto& row : Tarsk::BillingShopMstTable::Items()) {
    // The first available shop of the subscription type wins, and its id is handed to the shop
    // scene. When no row fits, the click does nothing.
    if (!row || row->ShopType() != kSubscriptionShop || !Tarsk::IGameMstExtensions::IsAvailable(*row)) continue;
    Tarsk::SceneController::CleanPushSceneSingle(Tarsk::SceneType::ShopScene, std::any(row->Id()));
    return;
  }
}

LUMEVA_COMPONENT_DEFINE(MissionDialogAttention, "Lumeva.MissionDialogAttention", m_GeneralTextRoot, m_GeneralText, m_TimeIconTextRoot,
                        m_TimeIconText);
LUMEVA_COMPONENT_DEFINE(MissionSubscriptionBanner, "Lumeva.MissionSubscriptionBanner", m_Button, m_Image);

}  // namespace Lumeva

namespace Lumeva::Scenes::Mission {

// ---- tab buttons ----

void MissionListTabButtonBase::Setup(MissionTabType missionTabType, MissionDataPtr missionData, System::Action<> onComplete) {
  // The base button has nothing to load and completes at once. An override has to call onComplete
  // too, because the tab bar runs these setups as tasks that report back through it.
  m_MissionTabType = missionTabType;
  m_MissionData = std::move(missionData);
  onComplete.Call();
}

void MissionListTabButtonBase::UpdateAcceptableAmount(const std::vector<MissionDataPtr>& acceptableMissionQuery) {
  if (!m_CountBadge) return;
  const int count = static_cast<int>(acceptableMissionQuery.size());
  // At zero the badge is hidden and its old number is left in place; the number is written again
  // before it matters, as soon as the count reaches 1.
  m_CountBadge->sceneObject()->SetActive(count >= 1);
  if (count >= 1) m_CountBadge->SetCount(count);
}

void MissionListTabButton::Setup(MissionTabType missionTabType, MissionDataPtr missionData, System::Action<> onComplete) {
  m_MissionTabType = missionTabType;
  m_MissionData = std::move(missionData);
  const bool hasClose = m_MissionData && m_MissionData->ExistsCloseAt();
  // Without a closing time the text is emptied as well as hidden, so no remaining time from an
  // earlier mission stays behind.
  SetText(m_ExpireTimeLimitText, hasClose ? LumevaTimeUtil::RemainTimeText(m_MissionData->ClosedAt()) : std::string());
  Show(m_ExpireTimeRoot, hasClose);
  SetText(m_TabNameText, Tarsk::TextMstTable::GetText("Mission_Tab_" + std::string(MissionSceneUtil::TabName(missionTabType))));
  const std::string path = MissionSceneUtil::GetTabImagePath(missionTabType);
  if (path.empty()) return onComplete.Call();
  m_BannerLoad.Dispose();
  Engine::Ref<MissionListTabButton> self(this);
  // The load calls back only while the button lives; a destroyed button still completes.
  auto done = std::make_shared<System::Action<>>(std::move(onComplete));
  // A null sprite hides the banner image instead of showing an empty one.
  m_BannerLoad = Tarsk::SpriteLoader::TryLoadSprite(this, path, System::Action<Engine::Sprite*>([self, done](Engine::Sprite* sprite) {
    if (self && self->m_BannerImage) {
      self->m_BannerImage->setSprite(sprite);
      self->m_BannerImage->sceneObject()->SetActive(sprite != nullptr);
    }
    // Swapping the shared action for null before the call keeps completion to a single run,
    // although both this callback and the check after the load can reach it. Whichever comes
    // second finds an empty action.
    std::exchange(*done, nullptr).Call();
  }));
  if (!self) std::exchange(*done, nullptr).Call();
}

void MissionListTabSubscriptionButton::Setup(MissionTabType missionTabType, MissionDataPtr missionData, System::Action<> onComplete) {
  Engine::Ref<MissionListTabSubscriptionButton> self(this);
  // The membership look is applied in the completion of the base setup. The base writes the same
  // expiry text and root from the mission's closing time, so applying the look earlier would let
  // the base overwrite it.
  MissionListTabButton::Setup(missionTabType, std::move(missionData), System::Action<>([self, onComplete] {
    if (self) {
      const bool member = Tarsk::MngSubscriptionData::IsMembershipAvailable();
      if (member) {
        const auto membership = Tarsk::MngSubscriptionData::MembershipData();
        if (self->ExpireTimeLimitText() && membership) self->ExpireTimeLimitText()->SetText(membership->GetExpireString());
      }
      // Expiry and lock exclude each other: a member sees the expiry, anyone else the lock.
      if (auto* root = self->ExpireTimeRoot()) root->SetActive(member);
      if (self->m_LockRoot) self->m_LockRoot->SetActive(!member);
    }
    onComplete.Call();
  }));
}

// ---- tab bar ----

std::vector<MissionDataPtr> MissionListTab::TabMissions(const std::vector<MissionDataPtr>& missions) {
  // The time is taken once, so the missions are judged against the same moment.
  const Fenlow::GameTime now = Fenlow::GameTime::Now();
  std::vector<MissionDataPtr> kept;
  for (const auto& m : missions) {
    if (!MissionSceneUtil::IsVisibleMission(m.get())) continue;
    // A receive limit equal to the current time already counts as expired.
    if (m->ExistsReceiveTimeLimit() && !(m->ReceiveExpireTime > now)) continue;
    const auto type = m->Type();
    if (type == Tarsk::MISSION_TYPE::NONE || type == Tarsk::MISSION_TYPE::BINGO || Tarsk::MissionTypeExtensions::IsChat(type)) continue;
    if (Tarsk::MissionConditionTypeExtensions::IsStealth(m->ConditionType())) continue;
    kept.push_back(m);
  }
  // Groups the missions by tab and puts the latest closing time first within a tab. Equal ones
  // keep their incoming order because the sort is stable.
  std::stable_sort(kept.begin(), kept.end(), [](const MissionDataPtr& a, const MissionDataPtr& b) {
    const auto ta = MissionSceneUtil::ConvertMissionTabType(a->Type());
    const auto tb = MissionSceneUtil::ConvertMissionTabType(b->Type());
    if (ta != tb) return ta < tb;
    return a->ClosedAt() > b->ClosedAt();
  });
  std::vector<MissionDataPtr> firsts;
  std::set<MissionTabType> seen;
  // The insert succeeds only for the first mission of a tab, which after the sort is the one
  // closing last. Of two missions in one tab closing in 2 and 9 days, the second is kept and gives
  // the button its remaining time.
  for (const auto& m : kept)
    if (seen.insert(MissionSceneUtil::ConvertMissionTabType(m->Type())).second) firsts.push_back(m);
  return firsts;
}

// None has no prefab, and Setup skips such a mission. A type without a case of its own gets the
// shared m_OtherTab.
MissionListTabButtonBase* MissionListTab::GetTabPrefab(MissionTabType missionTabType) const {
  switch (missionTabType) {
    case MissionTabType::None: return nullptr;
    case MissionTabType::Daily: return m_DailyTab.Get();
    case MissionTabType::Main: return m_TotalTab.Get();
    case MissionTabType::Subscription: return m_SubscriptionTab.Get();
    default: return m_OtherTab.Get();
  }
}

void MissionListTab::ClearScrollContents() {
  // The button list and the selection are reset along with the objects; otherwise the bar would go
  // on pointing at destroyed buttons. An index of -1 means that no tab is selected.
  m_list.clear();
  m_selectedIndex = -1;
  if (!m_ScrollContent) return;
  auto* content = m_ScrollContent->transform();
  // Counting down keeps the remaining child indices valid even if a destroyed child leaves its
  // parent at once.
  for (int i = content->childCount() - 1; i >= 0; --i) Engine::Object::Destroy(content->GetChild(i)->sceneObject());
}

void MissionListTab::Setup(System::Action<> onComplete) {
  const auto missions = TabMissions(MissionSceneUtil::GetMissionDataList());
  ClearScrollContents();
  Fenlow::ParallelTask setups;
  for (const auto& mission : missions) {
    const MissionTabType tab = MissionSceneUtil::ConvertMissionTabType(mission->Type());
    MissionListTabButtonBase* prefab = GetTabPrefab(tab);
    if (prefab == nullptr || !m_ScrollContent) continue;
    auto* copy = Engine::SceneObject::Instantiate(prefab->sceneObject(), m_ScrollContent->transform());
    copy->setName("Tab_" + std::string(MissionSceneUtil::TabName(tab)));
    copy->SetActive(true);
    auto* button = copy->GetComponent<MissionListTabButtonBase>();
    if (button == nullptr) continue;
    // Buttons are added in the order of TabMissions, so a button's index follows the order of the
    // tab types, not that of the incoming missions.
    AddTabButton(button);
    Engine::Ref<MissionListTabButtonBase> ref(button);
    setups.Push(Fenlow::TaskSequence::Task([ref, tab, mission](System::Action<> done) {
      // A button destroyed before its task runs still reports done, so the parallel task isn't
      // left waiting for it.
      if (ref) ref->Setup(tab, mission, done);
      else done.Call();
    }));
  }
  setups.Process(std::move(onComplete));
}

MissionTabType MissionListTab::GetTabTypeFromIndex(int index) const {
  const auto* tab = GetTab(index);
  return tab ? tab->GetMissionTabType() : MissionTabType::None;
}

void MissionListTab::Open(MissionTabType missionTabType) {
  // Stays -1 when no button has the type asked for. Then no height is added to the offset below,
  // and the bar rests at its top.
  int index = -1;
  for (int i = 0; i < GetTabNum(); ++i)
    if (GetTab(i) && GetTab(i)->GetMissionTabType() == missionTabType) {
      index = i;
      break;
    }
  SetSelectTab(index);
  // Buttons stand one under the other from the top of the bar.
  float sum = 0;
  float before = 0;
  for (int i = 0; i < GetTabNum(); ++i) {
    auto* tab = GetTab(i);
    if (tab == nullptr) continue;
    auto* rect = tab->rectTransform();
    const float height = rect->rect().height;
    // With anchors and pivot at the top centre, a button's y is simply minus the height of those
    // above it. Three buttons of height 100 stand at 0, -100 and -200.
    rect->setAnchorMin({0.5f, 1});
    rect->setAnchorMax({0.5f, 1});
    rect->setPivot({0.5f, 1});
    rect->setAnchoredPosition({0, -sum});
    if (i < index) before += height;
    sum += height;
  }
  const float viewHeight = m_ScrollRect ? static_cast<Engine::RectTransform*>(m_ScrollRect->transform())->rect().height : 0;
  // Three buttons of height 100 in a view of 250 scroll, and selecting the third asks for an
  // offset of 200. In a view of 300 they just fit, so scrolling is off and the offset is 0.
  const bool scrolls = sum > viewHeight;
  // The selected button comes to the top of the bar; near the end that leaves room below the
  // last button, which the bar's scroll rect (clamped in the template) takes back at its next update.
  const float offset = scrolls ? before : 0;
  if (m_ScrollRect) {
    m_ScrollRect->setVertical(scrolls);
    m_ScrollRect->StopMovement();
    // This reset to the top must come before the content's offset is set below; done afterwards it
    // would undo that offset.
    m_ScrollRect->setVerticalNormalizedPosition(1);
  }
  if (m_ScrollContent) {
    m_ScrollContent->Init(false, 0, 0);
    m_ScrollContent->SetSize(sum);
    m_ScrollContent->rectTransform()->setAnchoredPosition({0, offset});
  }
}

void MissionListTab::UpdateAcceptableAmount(const std::vector<MissionDataPtr>& acceptableMissionList) {
  for (int i = 0; i < GetTabNum(); ++i) {
    auto* button = GetTab(i);
    if (button == nullptr) continue;
    const MissionTabType tab = GetTabTypeFromIndex(i);
    // The badge counts both periods of a tab, so the daily and main types are joined, with a type
    // found in both listed once. A tab without acceptable missions still gets the empty list,
    // which hides its badge.
    auto types = MissionSceneUtil::ConvertMissionTypes(tab, MissionTabPeriodType::Daily);
    for (const auto t : MissionSceneUtil::ConvertMissionTypes(tab, MissionTabPeriodType::Main))
      if (std::find(types.begin(), types.end(), t) == types.end()) types.push_back(t);
    std::vector<MissionDataPtr> ofTab;
    for (const auto& m : acceptableMissionList)
      if (m && std::find(types.begin(), types.end(), m->Type()) != types.end()) ofTab.push_back(m);
    button->UpdateAcceptableAmount(ofTab);
  }
}

// ---- period menu ----

void MissionUpperMenuTabButton::SetGrayout(bool grayout) {
  if (m_Grayout) m_Grayout->SetGrayout(grayout);
}

void MissionUpperMenuTabButton::RefreshGrayout() {
  // Sets the value the control already has, so that it applies its look again without a change of
  // state.
  if (m_Grayout) m_Grayout->SetGrayout(m_Grayout->IsGrayout());
}

void MissionUpperMenuTab::SetGrayoutButton(int index, bool grayout) {
  // An index without a tab is ignored.
  if (auto* tab = GetTab(index)) tab->SetGrayout(grayout);
}

void MissionUpperMenuTab::ResetGrayoutButtons() {
  ForEachTab([](MissionUpperMenuTabButton* tab) {
    if (tab) tab->SetGrayout(false);
  });
}

void MissionUpperMenuTab::RefreshGrayoutButtons() {
  ForEachTab([](MissionUpperMenuTabButton* tab) {
    if (tab) tab->RefreshGrayout();
  });
}

// ---- list ----

void MissionListScrollCell::Initialize(std::shared_ptr<ScrollContext> context) {
  m_Context = std::move(context);
  if (!m_RewardIcon) return;
  Engine::Ref<MissionListScrollCell> self(this);
  const System::Action<> open([self] {
    if (self) self->OpenRewardDetailDialog();
  });
  // Both button actions of the icon open the same detail dialog.
  m_RewardIcon->SetButtonAction(open, open);
}

void MissionListScrollCell::OpenRewardDetailDialog() {
  // The reward is read when the tap comes, not when the actions were set. The actions are set once
  // per cell, yet a reused cell opens the reward of the mission it shows now.
  if (!m_RewardData) return;
  Tarsk::RewardDetailPort::Open(m_RewardData->RewardType, m_RewardData->RewardValue, m_RewardData->RewardAmount);
}

void MissionListScrollCell::UpdateContent(const ScrollItemData& item) {
  const auto& mission = item.MissionData;
  if (!mission) return;
  const auto& rows = mission->RewardMstList();
  // A reused cell still holds the reward of its last mission, so it is cleared before the new one
  // is looked up. Only the first reward row is shown; with no row the cell has no reward.
  m_RewardData.reset();
  if (!rows.empty() && rows.front()) m_RewardData = Tarsk::IRewardMstExtensions::ToRewardData(*rows.front());

  SetText(m_TitleText, mission->Title());
  const auto [charaName, eponym] = Tarsk::RewardUtils::GetCharaNameAndEponym(m_RewardData ? &*m_RewardData : nullptr);
  std::string rewardName = eponym;
  // A reward without an eponym falls back to the general name for its type and value.
  if (rewardName.empty() && m_RewardData) rewardName = Tarsk::RewardUtils::GetRewardName(m_RewardData->RewardType, m_RewardData->RewardValue);
  SetText(m_RewardNameText, rewardName);
  SetText(m_CharacterNameText, charaName);

  const std::int32_t goal = mission->ConditionNumber();
  SetText(m_ProgressText, Tarsk::TextMstTable::GetText("Mission_Progress", mission->Progress(), goal));
  if (m_ProgressGauge) {
    // A goal of 0 gives an empty gauge instead of a division by zero, and the clamp holds progress
    // beyond the goal at full: 3 of 5 fills 0.6, 7 of 5 fills 1.
    const float ratio = goal == 0 ? 0.0f : std::clamp(static_cast<float>(mission->Progress()) / static_cast<float>(goal), 0.0f, 1.0f);
    m_ProgressGauge->setFillAmount(ratio);
  }

  const bool cleared = mission->IsCleared();
  const bool received = mission->IsReceived();
  const bool beforeOpened = m_Context && m_Context->IsBeforeOpenedMission;
  Show(m_NewMark, item.IsNew && !mission->IsAchieved());
  Show(m_ClearMark, cleared);
  if (m_AcceptButton) m_AcceptButton->sceneObject()->SetActive(cleared);
  Show(m_ReceivedMark, received);
  // The cover has two causes: this mission is received, or the context marks the whole list as not
  // opened yet.
  Show(m_GrayoutCover, received || beforeOpened);
  const bool canChallenge = item.ChallengeInfo.has_value() && !mission->IsAchieved();
  if (m_ChallengeButton) m_ChallengeButton->sceneObject()->SetActive(canChallenge);
  // Reading the challenge info is allowed here because canChallenge is true only when the info is
  // present.
  if (canChallenge) SetText(m_ChallengeButtonText, item.ChallengeInfo->ChallengeText);

  Engine::Ref<MissionListScrollCell> self(this);
  // The handlers capture this mission and this challenge info, so they are set again with each
  // update; a reused cell would otherwise act on the mission it showed before.
  if (m_AcceptButton)
    m_AcceptButton->SetOnClick(System::Action<>([self, mission] {
      if (self && self->m_Context) self->m_Context->OnAcceptReward.Call(mission);
    }));
  if (m_ChallengeButton) {
    const auto info = item.ChallengeInfo;
    m_ChallengeButton->SetOnClick(System::Action<>([self, info] {
      if (self && self->m_Context) self->m_Context->OnChallenge.Call(info);
    }));
  }

  Show(m_ExpireTimeRect, false);
  if (mission->ExistsChallengeTimeLimit()) {
    Show(m_ExpireTimeRect, true);
    SetText(m_ExpireTimeText, LumevaTimeUtil::RemainTimeText(mission->ChallengeExpireTime()));
  }

  if (m_RewardIcon) {
    // The icon is hidden while it is filled and comes back only if there is a reward to show.
    m_RewardIcon->sceneObject()->SetActive(false);
    if (m_RewardData) {
      m_RewardIcon->Load(*m_RewardData, Tarsk::RewardIcon::Visibility::All, nullptr);
      m_RewardIcon->SetCoreBodyMaterial(false);
      m_RewardIcon->sceneObject()->SetActive(true);
      // A received mission passes 0 in place of the reward value.
      m_RewardIcon->SetCardExchangeItem(m_RewardData->RewardType, received ? 0 : m_RewardData->RewardValue, m_RewardData->RewardAmount);
    }
  }
}

void MissionListScroll::Awake() {
  ScrollBase::Awake();
  Engine::Ref<MissionListScroll> self(this);
  // The context forwards to the scroll's own actions and looks them up at the time of the tap, so
  // an owner may set or replace OnAcceptReward and OnChallenge after Awake.
  m_Context->OnAcceptReward = System::Action<MissionDataPtr>([self](MissionDataPtr mission) {
    if (self) self->OnAcceptReward.Call(mission);
  });
  m_Context->OnChallenge = System::Action<std::optional<Tarsk::MissionUtils::ChallengeInfo>>(
      [self](std::optional<Tarsk::MissionUtils::ChallengeInfo> info) {
        if (self) self->OnChallenge.Call(info);
      });
  OnInitializeItem = System::Action<MissionListScrollCell*>([self](MissionListScrollCell* cell) {
    if (!self || cell == nullptr) return;
    // This runs again when a cell is reused, so the search keeps a known cell from being listed
    // and initialised twice. Its content is updated either way.
    if (std::find(self->m_Cells.begin(), self->m_Cells.end(), Engine::Ref<MissionListScrollCell>(cell)) == self->m_Cells.end()) {
      self->m_Cells.emplace_back(cell);
      cell->Initialize(self->m_Context);
    }
    const int index = cell->Index();
    // A cell whose index lies outside the stored items is left as it is, which keeps the access
    // below within range.
    if (index < 0 || index >= static_cast<int>(self->m_Items.size())) return;
    cell->UpdateContent(self->m_Items[static_cast<std::size_t>(index)]);
  });
}

void MissionListScroll::UpdateData(std::vector<ScrollItemData> items, System::Action<> onComplete) {
  // The items are stored first because the cells that Create sets up read them by index.
  m_Items = std::move(items);
  Create(static_cast<int>(m_Items.size()), 0, std::move(onComplete), false);
}

MissionListScrollCell* MissionListScroll::CellOf(int index) const {
  for (const auto& cell : m_Cells)
    if (cell && cell->Index() == index && cell->sceneObject()->activeInHierarchy()) return cell.Get();
  return nullptr;
}

LUMEVA_DERIVED_COMPONENT_DEFINE(MissionListTabButtonBase, Tarsk::TabButtonBase, "Lumeva.Scenes.Mission.MissionListTabButtonBase",
                                m_CountBadge);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionListTabButton, MissionListTabButtonBase, "Lumeva.Scenes.Mission.MissionListTabButton",
                                m_BannerImage, m_TabNameText, m_ExpireTimeRoot, m_ExpireTimeLimitText);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionListTabSubscriptionButton, MissionListTabButton,
                                "Lumeva.Scenes.Mission.MissionListTabSubscriptionButton", m_LockRoot);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionListTab, Tarsk::TabBase<MissionListTabButtonBase>, "Lumeva.Scenes.Mission.MissionListTab",
                                m_ScrollRect, m_ScrollContent, m_DailyTab, m_TotalTab, m_SubscriptionTab, m_OtherTab);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionUpperMenuTabButton, Tarsk::TabButtonBase, "Lumeva.Scenes.Mission.MissionUpperMenuTabButton",
                                m_Grayout);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionUpperMenuTab, Tarsk::TabBase<MissionUpperMenuTabButton>, "Lumeva.Scenes.Mission.MissionUpperMenuTab");
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionListScrollCell, Tarsk::ScrollItemBase, "Lumeva.Scenes.Mission.MissionListScrollCell", m_TitleText,
                                m_RewardNameText, m_CharacterNameText, m_RewardIcon, m_ProgressGauge, m_ProgressText, m_NewMark,
                                m_ClearMark, m_ReceivedMark, m_ExpireTimeRect, m_ExpireTimeText, m_ChallengeButton,
                                m_ChallengeButtonText, m_AcceptButton, m_GrayoutCover);
LUMEVA_DERIVED_COMPONENT_DEFINE(MissionListScroll, Tarsk::ScrollBase<MissionListScrollCell>, "Lumeva.Scenes.Mission.MissionListScroll");

}  // namespace Lumeva::Scenes::Mission
