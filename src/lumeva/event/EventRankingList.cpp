/*
 * Shows an event's ranking as a paged scroll list, with tabs for the ranking type and a dropdown
 * for the rank band. Create, a tab or a band choice sets the type, band and page in the controller
 * and then runs CreateScroll, which requests rows through SendList unless a page is at hand and
 * builds the view with CreateScrollView. Reaching an edge of the loaded page calls
 * OnUpdateItemParent, which replaces the page by one overlapping it. Each multi-step operation
 * holds an input lock, and its callbacks have to release it on every path.
 */
#include "lumeva/event/EventRankingList.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/tasks/TaskSequence.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/data/managers/MngFriendData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventRankingTables.h"
#include "tarsk/records/recv/RecvUserDetailR.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Lumeva::Event::Ranking {

using Action = System::Action<>;

namespace {

// Reads back what a label shows; a missing label or text component gives an empty string.
std::string RankingLabel(const Engine::Ref<Tarsk::TextMeshUI>& label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void RankingShow(Engine::Component* c, bool value) {
  if (c) c->sceneObject()->SetActive(value);
}

// Holds the global input lock of one multi-step operation until Release.
struct RankingLock {
  Tarsk::InputManager::LockPtr lock = Tarsk::InputManager::Lock();
  // May be called twice, as the pointer is cleared after the first. Nothing is released on
  // destruction, so each way out of an operation must call this. Operations share the struct
  // through a shared_ptr because their callbacks are copied.
  void Release() {
    if (lock) Tarsk::InputManager::Unlock(lock);
    lock = nullptr;
  }
};

}  // namespace

// ---- rows ----

void EventRankingListItem::Setup(Tarsk::RANKING_TYPE rankingType, const Tarsk::ProtocolData::UserDetail& userDetail, std::int32_t score,
                                 std::uint32_t ranking, std::int32_t starLevel, bool isSelf, Action onDetailButton) {
  // Stored before the score is written, as UpdateScore picks its format by this type.
  m_RankingType = rankingType;
  const Tarsk::UserData user(userDetail.user);
  if (m_cardIcon) m_cardIcon->Initialize(Tarsk::CardData(userDetail.favorite_card), nullptr);
  if (m_playerInfoButton) m_playerInfoButton->SetOnClick(std::move(onDetailButton));
  if (m_mainTitleDataNode) m_mainTitleDataNode->Broadcast(user.Titles()[0], nullptr);
  if (m_nameText) m_nameText->SetText(user.UserName());
  if (m_playerRankText) m_playerRankText->SetText(std::to_string(user.Rank()));
  if (m_selfFrame) m_selfFrame->SetActive(isSelf);
  if (m_rankingCategoryText) {
    using T = Tarsk::RANKING_TYPE;
    m_rankingCategoryText->SetText(rankingType == T::MEMBER || rankingType == T::POINT ? Tarsk::TextMstTable::GetText("EventRanking_Category_EventPoint")
                                   : rankingType == T::SCORE                          ? Tarsk::TextMstTable::GetText("EventRanking_Category_EventScore")
                                                                                      : std::string());
  }
  // A star level of 1 or more selects the star display with level and points; 0 or less selects
  // the plain score.
  if (starLevel >= 1) UpdateStarScore(starLevel, score);
  else UpdateScore(score);
  UpdateRanking(ranking);
}

// Exactly one of the two score displays is left on, which ScoreText relies on. A score of 1200
// reads "1200" in the SCORE ranking and "1200pt" in the others.
void EventRankingListItem::UpdateScore(std::int32_t score) {
  if (m_starScoreObj) m_starScoreObj->SetActive(false);
  if (m_scoreObj) m_scoreObj->SetActive(true);
  if (m_scoreText) m_scoreText->SetText(m_RankingType == Tarsk::RANKING_TYPE::SCORE ? std::to_string(score) : std::to_string(score) + "pt");
}

void EventRankingListItem::UpdateStarScore(std::int32_t starLevel, std::int32_t score) {
  if (m_scoreObj) m_scoreObj->SetActive(false);
  if (m_starScoreObj) m_starScoreObj->SetActive(true);
  if (m_starLevelText) m_starLevelText->SetText(std::to_string(starLevel));
  if (m_starScoreText) m_starScoreText->SetText(Tarsk::TextMstTable::GetText("Common_EventPoint", score));
}

// A top ranker is marked by the m_topRankerObjects and has its number hidden; other ranks show the
// number. Both branches set every object, because a reused row may still show the state of its
// last rank. Without settings only the pictures are left alone.
void EventRankingListItem::UpdateRanking(std::uint32_t ranking) {
  if (m_settings) {
    const auto& view = m_settings->GetRankViewInfo(ranking);
    if (m_rankImage) m_rankImage->setSprite(view.m_RankImage.Get());
    if (m_background) m_background->setSprite(view.m_Background.Get());
    if (m_scoreBg) m_scoreBg->setSprite(view.m_ScoreBg.Get());
  }
  const bool top = Settings::EventRankingSettings::IsTopRanker(ranking);
  RankingShow(m_rankText.Get(), !top);
  if (m_rankText && !top) m_rankText->SetText(std::to_string(ranking));
  for (auto& object : m_topRankerObjects)
    if (object) object->SetActive(top);
}

// Plays the row's entry animation in turn n: turn 0 starts at once, turn 3 after three times
// waitTime. The earlier wait is disposed of first, or a reused row could be resumed by the turn it
// had before.
void EventRankingListItem::ScrollAnimation(int n) {
  m_AnimationTask.Dispose();
  if (!m_ScrollAnimator) return;
  m_ScrollAnimator->Play(0);
  const float wait = waitTime * static_cast<float>(n);
  if (wait <= 0.0f) return;
  // A row waiting for its turn holds the first frame of its animation, so that a row shown
  // before does not stand in its end pose until its turn comes.
  m_ScrollAnimator->Pause();
  const Engine::Ref<Tarsk::AnimatorPlayerLite> animator = m_ScrollAnimator;
  m_AnimationTask = Fenlow::CoroutineManager::CallWaitForSeconds(this, wait, Action([animator] {
                                                                   if (animator) animator->Resume();
                                                                 }));
}

std::string EventRankingListItem::NameText() const { return RankingLabel(m_nameText); }
std::string EventRankingListItem::RankText() const { return RankingLabel(m_rankText); }
// Reads the label of whichever display the last update left on.
std::string EventRankingListItem::ScoreText() const {
  return m_starScoreObj && m_starScoreObj->activeSelf() ? RankingLabel(m_starScoreText) : RankingLabel(m_scoreText);
}

// ---- ranking type tabs ----

void EventRankingTabButton::SetText(const std::string& text) {
  for (auto& label : m_TextList)
    if (label) label->SetText(text);
}

void EventRankingTabButton::Shape(bool left, bool middle, bool right) {
  if (m_Left) m_Left->SetActive(left);
  if (m_Middle) m_Middle->SetActive(middle);
  if (m_Right) m_Right->SetActive(right);
}

// Gives 0 for left, 1 for middle and 2 for right, and -1 when none or several are shown. With only
// the middle on, find stops at the second entry and the result is 1.
int EventRankingTabButton::ShownShape() const {
  const bool shown[] = {m_Left && m_Left->activeSelf(), m_Middle && m_Middle->activeSelf(), m_Right && m_Right->activeSelf()};
  if (std::count(std::begin(shown), std::end(shown), true) != 1) return -1;
  return static_cast<int>(std::find(std::begin(shown), std::end(shown), true) - std::begin(shown));
}

void EventRankingTab::ClearAll() {
  for (auto& tab : m_list)
    if (tab) Engine::Object::Destroy(tab->sceneObject());
  m_list.clear();
  // The old index would otherwise point at a tab that has been destroyed.
  m_selectedIndex = -1;
}

void EventRankingTab::Add(const std::string& text) {
  if (!m_Prefab) return Engine::Log::Error("event ranking: the tab bar has no tab template");
  auto* copy = Engine::SceneObject::Instantiate(m_Prefab->sceneObject(), transform());
  // The copy may carry the template's own offset and rotation, so both are reset under the bar. It
  // is also switched on, as the template may be kept inactive.
  copy->transform()->setLocalPosition({0, 0, 0});
  copy->transform()->setLocalRotation(Engine::Quaternion::identity());
  copy->SetActive(true);
  auto* tab = copy->GetComponent<EventRankingTabButton>();
  if (!tab) return;
  tab->SetText(text);
  AddTabButton(tab);
}

// The shape depends on the number of tabs, so this has to run after the last Add. One tab is a
// middle; two are left and right; three are left, middle and right.
void EventRankingTab::Apply() {
  const int n = GetTabNum();
  for (int i = 0; i < n; ++i) {
    auto* tab = GetTab(i);
    if (!tab) continue;
    if (n == 1 || (i > 0 && i < n - 1)) tab->ActiveMiddle();
    else if (i == 0) tab->ActiveLeft();
    else tab->ActiveRight();
  }
}

// ---- rules ----

std::vector<Tarsk::RANKING_TYPE> EventRankingListController::RankingTypeOptions(const Tarsk::EventData& eventData) {
  // The order here is the order of the tabs, and SelectRankingType turns a tab index back into a
  // type through the same list.
  std::vector<Tarsk::RANKING_TYPE> options{Tarsk::RANKING_TYPE::POINT, Tarsk::RANKING_TYPE::SCORE};
  if (eventData.IsInEmotionalRanking()) options.push_back(Tarsk::RANKING_TYPE::MEMBER);
  return options;
}

std::vector<Settings::RankBandInfo> EventRankingListController::CreateEventRankBandInfos(const Tarsk::EventData& eventData,
                                                                                        Tarsk::RANKING_TYPE type,
                                                                                        const std::vector<Settings::RankBandInfo>& presets) {
  // The presets come first and stay as they are; the event's reward ranks then extend them
  // downwards. Only ranks beyond the last preset are added: with presets ending at 1000 and low
  // ranks 5000, 100 and 1000, just 5000 is appended. Without presets the floor is 0 and every
  // positive rank passes.
  std::vector<Settings::RankBandInfo> bands = presets;
  const std::uint32_t floor = presets.empty() ? 0 : presets.back().m_RankBand;
  const std::uint32_t id = eventData.EventId();
  std::vector<std::uint32_t> lows;
  using T = Tarsk::RANKING_TYPE;
  if (type == T::SCORE) {
    for (const auto& r : Tarsk::EventScoreRankingMstTable::Items())
      if (r->MasterEventId() == id) lows.push_back(r->LowRank());
  } else if (type == T::POINT) {
    for (const auto& r : Tarsk::EventPointRankingMstTable::Items())
      if (r->MasterEventId() == id) lows.push_back(r->LowRank());
  } else if (type == T::MEMBER) {
    // Member rankings are kept per group, so a row must also match the group set in the event
    // data.
    for (const auto& r : Tarsk::EventMemberRankingMstTable::Items())
      if (r->MasterEventId() == id && r->GroupId() == eventData.EmotionalGroupID) lows.push_back(r->LowRank());
  }
  std::stable_sort(lows.begin(), lows.end());
  for (std::uint32_t low : lows)
    if (low > floor) bands.emplace_back(false, low);
  return bands;
}

// Decides whether showing a row should load another page, and from which rank. Only the edge row
// counts: the first when isUnder is set, else the last. Nothing is loaded when that row has rank
// 1.
std::optional<std::uint32_t> EventRankingListController::PagingStartRank(const RankingRows& page, int index, bool isUnder) {
  if (page.empty()) return std::nullopt;
  const int boundary = isUnder ? 0 : static_cast<int>(page.size()) - 1;
  if (index != boundary) return std::nullopt;
  // A page shorter than the requested count means that no rows follow it. A single-row page has
  // index 0 as its tail and is not stopped here.
  if (!isUnder && index >= 1 && page.size() < static_cast<std::size_t>(LoadScrollItemCount)) return std::nullopt;
  const std::uint32_t boundaryRank = std::max<std::uint32_t>(page[static_cast<std::size_t>(index)].rank, 1);
  if (boundaryRank == 1) return std::nullopt;
  // Starts half a page before the edge, so the new page overlaps the old one and can contain the
  // edge row. The sum is signed and 64 bits wide because an unsigned one would wrap for small
  // ranks: if the half were 10, rank 51 would give 41, and rank 5 would give -5, raised to 1.
  const std::int64_t from = static_cast<std::int64_t>(isUnder ? page.front().rank : page.back().rank) - HalfLoadScrollItemCount;
  return static_cast<std::uint32_t>(std::max<std::int64_t>(from, 1));
}

// ---- building ----

void EventRankingListController::Create(std::uint32_t eventId, Tarsk::RANKING_TYPE rankingType, bool isMyRanking, int scrollIndex,
                                        int selectRankViewIndex, std::optional<RankingRows> loadedList, Action onComplete) {
  m_EventData = Tarsk::MngEventData::GetEventData(eventId);
  if (!m_EventData) return onComplete.Call();
  // A page handed in by the caller is shown without a request, as CreateScroll asks for rows only
  // when this is empty.
  m_LoadedList = std::move(loadedList);
  m_RankingType = rankingType;
  m_IsMyRanking = isMyRanking;
  RankingShow(m_UnagreegatedText.Get(), false);
  RankingShow(m_NotViewableText.Get(), false);
  if (m_Scroll) m_Scroll->Clear();
  // Taken after the early return above, so an unknown event leaves no lock behind. CreateScroll
  // takes a lock of its own, and each is released separately.
  auto lock = std::make_shared<RankingLock>();
  BuildSelectors(selectRankViewIndex);
  ApplyBackground();
  CreateScroll(scrollIndex, 0, Action([lock, onComplete] {
                 lock->Release();
                 onComplete.Call();
               }));
}

void EventRankingListController::BuildSelectors(int selectRankViewIndex) {
  Engine::Ref<EventRankingListController> self(this);
  // Cleared even when no tabs are built, so that SelectRankingType then rejects every index.
  m_TypeOptions.clear();
  if (m_RankingTypeTab) {
    const bool tabs = m_EventData->EventType() == Tarsk::EVENT_TYPE::ICON_COLLECTION;
    m_RankingTypeTab->sceneObject()->SetActive(tabs);
    if (tabs) {
      m_TypeOptions = RankingTypeOptions(*m_EventData);
      static constexpr const char* kTabTexts[] = {"EventRanking_Tab_TotalPoint", "EventRanking_Tab_Score", "EventRanking_Tab_Favorite"};
      m_RankingTypeTab->ClearAll();
      for (const auto type : m_TypeOptions)
        m_RankingTypeTab->Add(Tarsk::TextMstTable::GetText(kTabTexts[type == Tarsk::RANKING_TYPE::POINT ? 0 : type == Tarsk::RANKING_TYPE::SCORE ? 1 : 2]));
      m_RankingTypeTab->Apply();
      const auto at = std::find(m_TypeOptions.begin(), m_TypeOptions.end(), m_RankingType);
      // A type that is not among the options selects the first tab.
      m_RankingTypeTab->SetSelectTab(at == m_TypeOptions.end() ? 0 : static_cast<int>(at - m_TypeOptions.begin()));
      // Installed after the selection above. On the first build that selection thus cannot reach
      // SelectRankingType, which would drop the page given to Create.
      m_RankingTypeTab->OnSelected = System::Action<int>([self](int index) {
        if (self) self->SelectRankingType(index);
      });
    }
  }
  BuildBands(selectRankViewIndex);
}

void EventRankingListController::BuildBands(int shownIndex) {
  m_Bands = CreateEventRankBandInfos(*m_EventData, m_RankingType, m_Settings ? m_Settings->RankBandInfos() : std::vector<Settings::RankBandInfo>{});
  // Keeps the index inside the list: with 5 bands, 9 becomes 4 and -1 becomes 0. The inner max
  // keeps the upper bound at 0 when there are no bands, as clamp needs its bounds in order.
  m_RankViewIndex = std::clamp(shownIndex, 0, std::max(0, static_cast<int>(m_Bands.size()) - 1));
  if (!m_RankViewDropdown) return;
  std::vector<std::string> labels;
  // Labels are added in band order, so the index reported by the dropdown is an index into
  // m_Bands.
  for (const auto& band : m_Bands) labels.push_back(band.RankBandString());
  m_RankViewDropdown->SetupOptions(labels);
  m_RankViewDropdown->SetCaption(m_RankViewIndex);
  Engine::Ref<EventRankingListController> self(this);
  m_RankViewDropdown->SetOnValueChanged(UI::Dropdown::ValueChanged([self](int index, const Engine::Dropdown::OptionData&) {
    if (self) self->SelectBand(index);
  }));
}

void EventRankingListController::ApplyBackground() {
  if (m_Background && m_Settings) m_Background->setColor(m_Settings->GetBackgroundColor(m_RankingType));
}

// Ends in one of three states: the list hidden while the event is being aggregated, the list
// hidden behind a message when a member ranking has no group chosen, or the list filled.
// onComplete is called in each, and the first two send no request.
void EventRankingListController::CreateScroll(int scrollIndex, std::uint32_t startRank, Action onComplete) {
  if (m_EventData->IsAgreegating()) {
    RankingShow(m_Scroll.Get(), false);
    return onComplete.Call();
  }
  RankingShow(m_NotViewableText.Get(), false);
  if (m_RankingType == Tarsk::RANKING_TYPE::MEMBER && m_EventData->IsInResultSessionAgreetingEnd() && m_EventData->EmotionalGroupID == 0) {
    RankingShow(m_Scroll.Get(), false);
    if (m_NotViewableText) {
      m_NotViewableText->sceneObject()->SetActive(true);
      m_NotViewableText->SetText(Tarsk::TextMstTable::GetText("EventReward_EmotionalMemberUnselected"));
    }
    return onComplete.Call();
  }
  RankingShow(m_Scroll.Get(), true);
  // Held over both the request and the build, and released when the build reports completion.
  auto lock = std::make_shared<RankingLock>();
  Engine::Ref<EventRankingListController> self(this);
  // Shared by the two routes below, a page already at hand and a page just received.
  const auto fill = [self, scrollIndex, lock, onComplete] {
    if (!self) return lock->Release(), onComplete.Call();
    self->CreateScrollView(scrollIndex, Action([lock, onComplete] {
                             lock->Release();
                             onComplete.Call();
                           }));
  };
  // A page that is already there wins over startRank, which is why SelectBand and
  // SelectRankingType reset it first.
  if (m_LoadedList && !m_LoadedList->empty()) return fill();
  // The player's id goes along only for the own ranking; otherwise the id is 0 and the page is
  // chosen by startRank.
  SendList(m_IsMyRanking ? Tarsk::MngUserData::UserId() : 0, startRank, System::Action<const RankingRows&>([self, fill](const RankingRows& rows) {
             if (self) self->m_LoadedList = rows;
             fill();
           }));
}

void EventRankingListController::SendList(std::uint64_t userId, std::uint32_t startRank, System::Action<const RankingRows&> onComplete) {
  // A failed request has shown the transport's message; the list then shows an empty page so
  // that the lock and the paging flag are released.
  Tarsk::MngEventData::SendGetEventRankingList(m_EventData->EventId(), m_RankingType, userId, startRank, LoadScrollItemCount,
                                               m_EventData->EmotionalGroupID, onComplete,
                                               System::Action<Tarsk::RESULT_CODE>([onComplete](Tarsk::RESULT_CODE) { onComplete.Call(RankingRows{}); }));
}

void EventRankingListController::CreateScrollView(int scrollIndex, Action onComplete) {
  if (!m_Scroll) return onComplete.Call();
  // An empty page, which also stands for a failed request, clears the list and shows the text
  // instead.
  if (!m_LoadedList || m_LoadedList->empty()) {
    m_Scroll->Clear();
    RankingShow(m_UnagreegatedText.Get(), true);
    return onComplete.Call();
  }
  RankingShow(m_UnagreegatedText.Get(), false);
  // Paging is off during the build: rows placed by Create would otherwise count as reaching an
  // edge and start a request.
  m_Scroll->OnUpdateItemParent = nullptr;
  Engine::Ref<EventRankingListController> self(this);
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* item) {
    if (self) self->OnUpdateItem(item);
  });
  int start = scrollIndex;
  // Index 0 in the own ranking means that no position was asked for, so the list opens at the
  // player's row: found at index 7, it starts at 7; not on the page, at 0. A non-zero index is
  // kept.
  if (start == 0 && m_IsMyRanking) {
    const std::uint64_t me = Tarsk::MngUserData::UserId();
    const auto it = std::find_if(m_LoadedList->begin(), m_LoadedList->end(), [me](const auto& row) { return row.user_detail.user.id == me; });
    start = it == m_LoadedList->end() ? 0 : static_cast<int>(it - m_LoadedList->begin());
  }
  m_Scroll->Clear();
  m_Scroll->Create(static_cast<int>(m_LoadedList->size()), start, Action([self, onComplete] {
                     // Paging comes back one frame after the build, when the first layout is over.
                     // onComplete waits for the same frame and is called even if the list is gone,
                     // so that the caller can release its lock.
                     Fenlow::CoroutineManager::CallWaitForOneFrame(Action([self, onComplete] {
                       if (self && self->m_Scroll)
                         self->m_Scroll->OnUpdateItemParent = System::Action<int, bool, Action>([self](int index, bool isUnder, Action next) {
                           if (!self) return next.Call();
                           self->OnUpdateItemParent(index, isUnder, next);
                         });
                       onComplete.Call();
                     }));
                   }),
                   false);
}

void EventRankingListController::OnUpdateItem(Tarsk::ScrollItemBase* base) {
  auto* item = dynamic_cast<EventRankingListItem*>(base);
  if (!item) return;
  const int index = item->Index();
  // The scroll can hold more rows than the page has data for; a surplus row is hidden and not
  // filled.
  if (!m_LoadedList || index < 0 || static_cast<std::size_t>(index) >= m_LoadedList->size()) return item->sceneObject()->SetActive(false);
  if (auto* rect = item->rectTransform()) {
    rect->setAnchorMin({0, 1});
    rect->setAnchorMax({0, 1});
  }
  const auto& row = (*m_LoadedList)[static_cast<std::size_t>(index)];
  const std::uint64_t userId = row.user_detail.user.id;
  Engine::Ref<EventRankingListController> self(this);
  // The click handler takes the user id and index by value, since the row may be reused and the
  // page replaced before it is pressed.
  item->Setup(m_RankingType, row.user_detail, row.score, row.rank, row.star_level, userId == Tarsk::MngUserData::UserId(),
              Action([self, userId, index] {
                if (self) self->OpenDetail(userId, index);
              }));
}

// Finds the visible row showing a data index. Rows outside the view have no active item, so the
// result is often null and must be tested.
EventRankingListItem* EventRankingListController::ItemOf(int dataIndex) const {
  EventRankingListItem* found = nullptr;
  if (m_Scroll)
    m_Scroll->ForEachScrollItem([&](Tarsk::ScrollItemBase* item) {
      if (item && item->Index() == dataIndex && item->sceneObject()->activeInHierarchy())
        if (auto* row = dynamic_cast<EventRankingListItem*>(item)) found = row;
    });
  return found;
}

// Speed, drag and remaining movement are all ended; with one left, the list could move on while
// its page is being replaced.
void EventRankingListController::StopList() {
  if (!m_Scroll) return;
  m_Scroll->SetVelocity(0, Tarsk::UI::ScrollDirection::NONE);
  m_Scroll->CancelDrag();
  m_Scroll->StopMovement();
}

void EventRankingListController::OnUpdateItemParent(int index, bool isUnder, Action next) {
  // One flag covers the running request, the other the jump to the new position. A further edge
  // report in either phase only stops the list, so that no second page is requested. Like every
  // other way out, it must call next.
  if (m_IsScrollChangeWait || m_IsScrollAddLoad) {
    StopList();
    return next.Call();
  }
  if (!m_LoadedList) return next.Call();
  const auto start = PagingStartRank(*m_LoadedList, index, isUnder);
  if (!start) return next.Call();
  // Read before the request, because the answer replaces the page that index refers to. It is the
  // rank, not the index, that finds the same place in the new page.
  const std::uint32_t boundaryRank = std::max<std::uint32_t>((*m_LoadedList)[static_cast<std::size_t>(index)].rank, 1);
  m_IsScrollAddLoad = true;
  StopList();
  auto lock = std::make_shared<RankingLock>();
  Engine::Ref<EventRankingListController> self(this);
  SendList(0, *start, System::Action<const RankingRows&>([self, lock, next, boundaryRank, isUnder](const RankingRows& rows) {
             if (!self) return lock->Release(), next.Call();
             self->m_LoadedList = rows;
             lock->Release();
             // Also reached after a failed request, which SendList reports as an empty page, so
             // that later paging is not blocked.
             self->m_IsScrollAddLoad = false;
             next.Call();
             const auto& page = *self->m_LoadedList;
             const auto it = std::find_if(page.begin(), page.end(), [boundaryRank](const auto& r) { return r.rank == boundaryRank; });
             // When the ranking moved between the two requests the boundary rank may be gone;
             // the list then starts at the head of the new page.
             const int at = it == page.end() ? 0 : static_cast<int>(it - page.begin());
             // Hidden while the list is rebuilt and moved, so the player does not see it jump.
             RankingShow(self->m_Scroll.Get(), false);
             self->CreateScrollView(0, Action([self, at, isUnder] {
                                      if (!self || !self->m_Scroll) return;
                                      self->m_IsScrollChangeWait = true;
                                      // Puts the neighbour of the edge row at the edge of the
                                      // view, so the edge row itself stands just outside and comes
                                      // in on further scrolling. With the edge row at index 10,
                                      // row 11 goes to the head when isUnder is set, else row 9 to
                                      // the tail. Both are limited to the ends of the list.
                                      if (isUnder) self->m_Scroll->ScrollItemToHead(std::min(at + 1, self->m_Scroll->DataCount() - 1));
                                      else self->m_Scroll->ScrollItemToTail(std::max(at - 1, 0));
                                      // The new position gets a frame to settle before the list is
                                      // shown and paging is allowed again.
                                      Fenlow::CoroutineManager::CallWaitForOneFrame(Action([self] {
                                        if (!self) return;
                                        RankingShow(self->m_Scroll.Get(), true);
                                        self->SetAnimation(false);
                                        self->m_IsScrollChangeWait = false;
                                      }));
                                    }));
           }));
}

void EventRankingListController::SelectRankingType(int optionIndex) {
  if (optionIndex < 0 || static_cast<std::size_t>(optionIndex) >= m_TypeOptions.size() || !m_EventData) return;
  // Set before BuildBands and ApplyBackground, which both read it.
  m_RankingType = m_TypeOptions[static_cast<std::size_t>(optionIndex)];
  m_LoadedList.reset();
  if (m_Scroll) m_Scroll->Clear();
  auto lock = std::make_shared<RankingLock>();
  BuildBands(0);
  // A new type starts at its first band, so whether the own ranking is shown follows from that
  // band.
  m_IsMyRanking = !m_Bands.empty() && m_Bands.front().m_IsMyself;
  ApplyBackground();
  Engine::Ref<EventRankingListController> self(this);
  CreateScroll(0, 0, Action([self, lock] {
                 if (self) self->SetAnimation(true);
                 lock->Release();
               }));
}

void EventRankingListController::SelectBand(int bandIndex) {
  if (bandIndex < 0 || static_cast<std::size_t>(bandIndex) >= m_Bands.size() || !m_EventData) return;
  const auto band = m_Bands[static_cast<std::size_t>(bandIndex)];
  m_RankViewIndex = bandIndex;
  m_LoadedList.reset();
  m_IsMyRanking = band.m_IsMyself;
  auto lock = std::make_shared<RankingLock>();
  ApplyBackground();
  Engine::Ref<EventRankingListController> self(this);
  // The band's rank is the start rank of the request. The rows play their entry in turn once the
  // list is built, and only then is input released.
  CreateScroll(0, band.m_RankBand, Action([self, lock] {
                 if (self) self->SetAnimation(true);
                 lock->Release();
               }));
}

void EventRankingListController::SetAnimation(bool isOrder) {
  if (!m_Scroll) return;
  m_Scroll->ForEachScrollItem([this](Tarsk::ScrollItemBase* item) {
    if (!item || !m_LoadedList) return;
    // The holder above a row may be off too, and a row under an inactive holder would stay hidden.
    if (auto* holder = item->transform()->parent()) holder->sceneObject()->SetActive(true);
    const int index = item->Index();
    item->sceneObject()->SetActive(index >= 0 && static_cast<std::size_t>(index) < m_LoadedList->size());
  });
  // In hierarchy order; the row template, which stands under the list without a data index,
  // takes no turn.
  int n = 0;
  for (auto* row : m_Scroll->sceneObject()->GetComponentsInChildren<EventRankingListItem>(true))
    if (row->Index() >= 0) row->ScrollAnimation(isOrder ? n++ : 0);
}

void EventRankingListController::OpenDetail(std::uint64_t userId, int itemIndex) {
  auto lock = std::make_shared<RankingLock>();
  Engine::Ref<EventRankingListController> self(this);
  Tarsk::MngUserData::SendGetUserDetail({userId}, System::Action<const Tarsk::RecvUserDetailR&>([self, lock, itemIndex](const Tarsk::RecvUserDetailR& answer) {
                                          // Released before the answer is looked at, so that none
                                          // of the returns below can leave input locked. A failed
                                          // request releases it in the other callback.
                                          lock->Release();
                                          if (!self) return;
                                          const auto* data = answer.data ? &*answer.data : nullptr;
                                          if (!data || !data->user_detail_list || data->user_detail_list->empty()) return;
                                          const auto& detail = data->user_detail_list->front();
                                          // A user id of 0 opens an error dialog, while an answer
                                          // without any user ends silently.
                                          if (detail.user.id == 0) return Tarsk::TextDialog::Open(self.Get(), "FriendSearchError", {});
                                          self->RequestFriendProfile.Call(detail, Tarsk::MngFriendData::GetFriendStatusFromUserId(detail.user.id), itemIndex);
                                        }),
                                        System::Action<Tarsk::RESULT_CODE>([lock](Tarsk::RESULT_CODE) { lock->Release(); }));
}

// Drops the handlers set from outside, so that what they captured is not held longer, and destroys
// the tab copies made by Add.
void EventRankingListController::OnDestroy() {
  RequestFriendProfile = nullptr;
  RequestRewardScene = nullptr;
  if (m_RankingTypeTab) m_RankingTypeTab->ClearAll();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(EventRankingListItem, Tarsk::ScrollItemBase, "Lumeva.Event.Ranking.EventRankingListItem", m_cardIcon,
                                m_playerInfoButton, m_nameText, m_playerRankText, m_rankingCategoryText, m_scoreObj, m_scoreText,
                                m_starScoreObj, m_starLevelText, m_starScoreText, m_rankImage, m_rankText, m_background, m_scoreBg,
                                m_selfFrame, m_topRankerObjects, m_settings, m_mainTitleDataNode, m_ScrollAnimator, waitTime);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventRankingTabButton, Tarsk::TabButtonBase, "Lumeva.Event.Ranking.EventRankingTabButton", m_Left, m_Middle,
                                m_Right, m_TextList);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventRankingTab, Tarsk::TabBase<EventRankingTabButton>, "Lumeva.Event.Ranking.EventRankingTab", m_Prefab);
LUMEVA_COMPONENT_DEFINE(EventRankingListController, "Lumeva.Event.Ranking.EventRankingListController", m_Scroll, m_UnagreegatedText,
                        m_NotViewableText, m_RankingTypeTab, m_RankViewDropdown, m_Background, m_Settings);

}  // namespace Lumeva::Event::Ranking
