/*
 * Turns an event's master tables and the player's progress into reward lists, then shows them in
 * an overlay dialog with one tab per list. EventRewardScene::Open loads the overlay, OpenDialog
 * waits for a server refresh or one frame, and ShowLists hands the event data to the dialog. The
 * dialog builds its lists once per opening and fills scroll rows from the selected one; each tab
 * change calls back to the scene, which refreshes the card beside the list. Callbacks may arrive
 * late, so they test a reference to their owner before touching it. The free functions at the top
 * hold no state.
 */
#include "lumeva/event/EventRewardScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/EventRankingTables.h"
#include "tarsk/mst/events/StarEventTables.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::Event::Reward {

namespace {

// Scans the whole table for each call and copies every reward whose id is the set id, in table
// order. Several rows share one id, which is what makes them a set. An id without rows gives an
// empty vector, so the entry stays but yields no rows.
template <class Table>
std::vector<Tarsk::RewardData> RewardSet(std::uint32_t setId) {
  std::vector<Tarsk::RewardData> out;
  for (const auto& reward : Table::Items())
    if (reward && reward->Id() == setId) out.emplace_back(*reward);
  return out;
}

// Rewards is named by the caller because it cannot be deduced; setOf reads the reward set id from
// a band, as each ranking table has its own accessor for it. Entries get order 0 and are not
// obtained, so RowsOf keeps them in band order and PickCardReward takes the first band that has a
// card.
template <class Rewards, class Bands, class SetOf>
std::vector<RewardEntry> BandEntries(const Bands& bands, SetOf setOf) {
  std::vector<RewardEntry> out;
  for (const auto& band : bands)
    if (band) out.push_back({RewardSet<Rewards>(setOf(*band)), 0, RankText(band->HighRank(), band->LowRank()), false});
  return out;
}

void AddList(std::vector<RewardList>& lists, RewardListType type, std::string tabText, std::vector<RewardEntry> entries) {
  // The entries are moved into the list first and the rows derived from them there. RowsOf takes
  // its argument by value, so it sorts a copy and list.entries stays in table order, which
  // PickCardReward relies on.
  RewardList list{type, std::move(tabText), std::move(entries), {}};
  list.rows = RowsOf(type, list.entries);
  lists.push_back(std::move(list));
}

// The row of the list shown at data index `index`, none when it is not on the list.
template <class Item>
Item* ShownItemAt(Tarsk::SimpleScroll* scroll, int index) {
  // Inactive items are passed over even if their index matches. Should several active items carry
  // the index, the last one visited wins; null also covers a missing scroll.
  Item* found = nullptr;
  if (scroll)
    scroll->ForEachScrollItem([&](Tarsk::ScrollItemBase* item) {
      if (item && item->Index() == index && item->sceneObject()->activeInHierarchy())
        if (auto* row = dynamic_cast<Item*>(item)) found = row;
    });
  return found;
}

// Reads back what the label's text component holds; a missing label or component reads as an empty
// string.
std::string LabelText(const Engine::Ref<Tarsk::TextMeshUI>& label) {
  const auto* text = label ? label->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

}  // namespace

std::string RankText(std::uint32_t high, std::uint32_t low) {
  // Equality is tested before the open end, so 0 in low means open-ended only when high differs
  // from it.
  if (high == low) return Tarsk::TextMstTable::GetText("Common_RankingRank", high);
  if (low == 0) return Tarsk::TextMstTable::GetText("EventReward_RankingFromToEnd", high);
  return Tarsk::TextMstTable::GetText("EventReward_RankingFromTo", high, low);
}

// The member ranking shares the event point category. None has no category and gives an empty
// string.
std::string CategoryText(RewardListType type) {
  switch (type) {
    case RewardListType::RewardPoint:
    case RewardListType::RewardPointRanking:
    case RewardListType::RewardEmotional:
      return Tarsk::TextMstTable::GetText("EventReward_Category_EventPoint");
    case RewardListType::RewardScoreRanking:
    case RewardListType::RewardScoreGroupRanking:
      return Tarsk::TextMstTable::GetText("EventReward_Category_EventScore");
    case RewardListType::RewardStarLevel:
      return Tarsk::TextMstTable::GetText("StarEvent_StarLevel");
    default:
      return {};
  }
}

// Example: entry A with order 1 and two rewards, then entry B with order 0 and one reward. B sorts
// first and gives one row with background 0; A follows with two rows, both with background 1.
// Entries of equal order keep their given sequence because the sort is stable.
std::vector<RewardRow> RowsOf(RewardListType type, std::vector<RewardEntry> entries) {
  std::stable_sort(entries.begin(), entries.end(), [](const RewardEntry& a, const RewardEntry& b) { return a.order < b.order; });
  const std::string category = CategoryText(type);
  std::vector<RewardRow> rows;
  int background = 0;
  for (const auto& entry : entries) {
    for (const auto& reward : entry.rewards) rows.push_back({category, entry.title, entry.isAcquired, reward, background});
    // Flips between 0 and 1 once per entry, not per row; these are the two values UpdateContent
    // has a sprite for.
    background ^= 1;
  }
  return rows;
}

// The two-line form needs both the card and its character in the tables. If either is missing, the
// reward's own name is used.
std::string RewardItemName(const Tarsk::RewardData& reward) {
  if (Tarsk::RewardTypeExtensions::IsCard(reward.RewardType))
    if (const auto card = Tarsk::CardMstTable::Get(reward.RewardValue))
      if (const auto chara = Tarsk::CharacterMstTable::Get(card->MasterCharacterId())) return card->Name() + "\n" + chara->Name();
  return reward.RewardName();
}

// The sequence of AddList calls is the tab order, and the first list added is the one opened for
// None. Each type is added at most once, and a section without data adds no tab, so a tab index
// has meaning only within one build. The lists hold copies of rewards and texts and keep no
// pointer into the event data.
std::vector<RewardList> BuildRewardLists(const Tarsk::EventData& e) {
  std::vector<RewardList> lists;
  const bool star = e.EventType() == Tarsk::EVENT_TYPE::STAR;
  // Point thresholds; a repeating one is granted again and again and never shows as obtained.
  {
    // During the session the thresholds come from the list of currently available ones, otherwise
    // from the event's full list.
    const auto rows = e.IsInSession() ? e.CreateAvailableEventPointMstList() : e.EventPointMstList();
    if (!rows.empty()) {
      std::vector<RewardEntry> entries;
      for (const auto& row : rows) {
        if (!row) continue;
        const bool repeating = row->RepeatInterval() != 0;
        // With a PointScore of 500, thresholds 100 and 500 are obtained and get order 1, while
        // 1000 gets order 0 and is listed before them. A row with a repeat interval stays at order
        // 0 whatever the score.
        const bool acquired = !repeating && e.PointScore >= row->Amount();
        entries.push_back({RewardSet<Tarsk::EventPointRewardMstTable>(row->MasterEventPointRewardId()), acquired ? 1 : 0,
                           repeating ? Tarsk::TextMstTable::GetText("Event_PointRewardLoop", row->RepeatInterval())
                                     : Tarsk::TextMstTable::GetText("Common_EventPoint", row->Amount()),
                           acquired});
      }
      AddList(lists, RewardListType::RewardPoint,
              Tarsk::TextMstTable::GetText(star ? "StarEvent_TabGroupStarPointReward" : "EventReward_TotalEventPoint"), std::move(entries));
    }
  }
  // Star levels; the looping level is never obtained for good.
  if (star) {
    std::vector<RewardEntry> entries;
    // Both levels are converted to the same signed 64-bit type, so the comparison below never
    // mixes signed and unsigned values.
    const auto current = static_cast<std::int64_t>(e.CurrentStarLevel());
    for (const auto& row : Tarsk::StarEventLevelRewardSettingMstTable::Items()) {
      // The id of a level setting row is the event id, so several rows share it, one per level.
      if (!row || row->Id() != e.EventId()) continue;
      const bool loop = row->IsLoop() != 0;
      const bool acquired = !loop && current >= static_cast<std::int64_t>(row->Level());
      entries.push_back({RewardSet<Tarsk::StarEventLevelRewardMstTable>(row->MasterStarEventLevelRewardId()), acquired ? 1 : 0,
                         loop ? Tarsk::TextMstTable::GetText("StarEvent_LevelRewardLoop")
                              : Tarsk::TextMstTable::GetText("DeckEdit_SkillLvValue", std::to_string(row->Level())),
                         acquired});
    }
    if (!entries.empty())
      AddList(lists, RewardListType::RewardStarLevel, Tarsk::TextMstTable::GetText("StarEvent_TabGroupStarLevelReward"), std::move(entries));
  }
  // Only the bands under key 0 are used for the point ranking.
  if (const auto it = e.EventPointRankingMstTableDic().find(0); it != e.EventPointRankingMstTableDic().end() && !it->second.empty())
    AddList(lists, RewardListType::RewardPointRanking,
            Tarsk::TextMstTable::GetText(star ? "StarEvent_TabGroupStarLevelRanking" : "EventReward_EventPointRankingReward"),
            BandEntries<Tarsk::EventPointRankingRewardMstTable>(it->second, [](const auto& b) { return b.MasterEventPointRankingRewardId(); }));
  // Both score lists read this one map: key 0 feeds the plain score ranking, and the other keys,
  // which are group counts, feed the group ranking.
  const auto& score = e.EventScoreRankingMstTable();
  const auto scoreSet = [](const auto& b) { return b.MasterEventScoreRankingRewardId(); };
  if (const auto it = score.find(0); it != score.end() && !it->second.empty())
    AddList(lists, RewardListType::RewardScoreRanking, Tarsk::TextMstTable::GetText("EventReward_MusicScoreRankingReward"),
            BandEntries<Tarsk::EventScoreRankingRewardMstTable>(it->second, scoreSet));
  // The group rankings: each group in the order it first occurs in the table.
  {
    // Requiring the group to be in the map keeps the later score.at from throwing, and the find
    // keeps a group from being added twice. Example: table rows with groups 3, 1, 3 and map keys
    // 0, 1, 3 give 3, then 1.
    std::vector<std::uint32_t> groups;
    for (const auto& row : Tarsk::EventScoreRankingMstTable::Items())
      if (row && row->MasterEventId() == e.EventId() && row->GroupCount() != 0 && score.contains(row->GroupCount()) &&
          std::find(groups.begin(), groups.end(), row->GroupCount()) == groups.end())
        groups.push_back(row->GroupCount());
    // Groups that are in the map but were not met in the table still get listed, behind the others
    // and in the map's own order.
    for (const auto& [group, bands] : score)
      if (group != 0 && std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
    std::vector<RewardEntry> entries;
    // All groups go into a single list, one after another. With equal orders the stable sort in
    // RowsOf leaves this sequence as it is.
    for (const auto group : groups) {
      auto part = BandEntries<Tarsk::EventScoreRankingRewardMstTable>(score.at(group), scoreSet);
      entries.insert(entries.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    if (!entries.empty())
      AddList(lists, RewardListType::RewardScoreGroupRanking, Tarsk::TextMstTable::GetText("EventReward_GroupScoreRankingReward"),
              std::move(entries));
  }
  // Only the bands of the event data's own EmotionalGroupID are shown; without bands for that
  // group there is no tab.
  if (e.IsInEmotionalRanking())
    if (const auto it = e.EventEmotionalRankingMstTableDic().find(e.EmotionalGroupID); it != e.EventEmotionalRankingMstTableDic().end() && !it->second.empty())
      AddList(lists, RewardListType::RewardEmotional, Tarsk::TextMstTable::GetText("EventReward_EmotionalRankingReward"),
              BandEntries<Tarsk::EventMemberRankingRewardMstTable>(it->second, [](const auto& b) { return b.MasterEventMemberRankingRewardId(); }));
  return lists;
}

// Walks the entries in table order, not in the sorted order of the rows. Example: two obtained
// entries with cards A and then B, C, followed by an open entry with D, E, give D under that
// entry's title. Without the open entry the result is C, marked obtained and titled with a dash.
// No entries, or none with a card, give no result.
std::optional<CardRewardInfo> PickCardReward(const std::vector<RewardEntry>* entries) {
  if (!entries) return std::nullopt;
  const Tarsk::RewardData* last = nullptr;
  for (const auto& entry : *entries) {
    // Reset for each entry, while last carries over all of them: the first card of an open entry
    // is wanted, but the final card when everything is obtained.
    const Tarsk::RewardData* first = nullptr;
    for (const auto& reward : entry.rewards)
      if (Tarsk::RewardTypeExtensions::IsCard(reward.RewardType)) {
        if (!first) first = &reward;
        last = &reward;
      }
    if (!first) continue;
    if (!entry.isAcquired) return CardRewardInfo{entry.title, Tarsk::CardData::CreateSampleCard(first->RewardValue, 0, false, 0), false};
  }
  if (!last) return std::nullopt;
  return CardRewardInfo{Tarsk::TextMstTable::GetText("Common_Dash"), Tarsk::CardData::CreateSampleCard(last->RewardValue, 0, false, 0), true};
}

// Types without a case here, the star levels among them, get an empty title.
std::string CardListTitle(RewardListType type) {
  const char* id = nullptr;
  switch (type) {
    case RewardListType::RewardPoint: id = "EventReward_TotalEventPoint"; break;
    case RewardListType::RewardPointRanking: id = "EventReward_EventPointRankingReward"; break;
    case RewardListType::RewardScoreRanking: id = "EventReward_MusicScoreRankingReward"; break;
    case RewardListType::RewardScoreGroupRanking: id = "EventReward_GroupScoreRankingReward"; break;
    case RewardListType::RewardEmotional: id = "EventReward_EmotionalRankingReward"; break;
    default: return {};
  }
  std::string title = Tarsk::TextMstTable::GetText(id);
  // "\r\n" must come before "\n"; the other way round, the "\r" of each pair would be left in the
  // title. Every pass shortens the string, so the search ends.
  for (const std::string breakText : {"<br>", "\r\n", "\n"})
    for (auto at = title.find(breakText); at != std::string::npos; at = title.find(breakText)) title.erase(at, breakText.size());
  return title;
}

void EventRewardCardViewController::Setup(RewardListType rewardListType, const std::vector<RewardEntry>* rewardDataList,
                                          System::Action<> onComplete) {
  const auto chosen = PickCardReward(rewardDataList);
  // Set before the view has finished loading, so CurrentViewCardData can be ahead of the texts on
  // screen.
  m_CurrentViewCardData = chosen ? chosen->cardData : nullptr;
  // A later set-up wins: an earlier one finishing late leaves the texts alone.
  const unsigned serial = ++m_Serial;
  if (m_EventCardViewRoot) m_EventCardViewRoot->SetActive(chosen.has_value());
  // Without a card or a card view there is nothing to wait for, and onComplete runs at once.
  if (!chosen || !m_EventCardView) return onComplete.Call();
  Engine::Ref<EventRewardCardViewController> self(this);
  // The chosen info is copied into the callback because the local is gone by the time a late one
  // runs. Only the texts depend on the serial: an overtaken set-up still calls its own onComplete,
  // so its caller is not left waiting.
  m_EventCardView->Setup(chosen->cardData, System::Action<>([self, serial, info = *chosen, rewardListType, onComplete] {
    if (self && self->m_Serial == serial) {
      if (self->m_TitleText) self->m_TitleText->SetText(info.title);
      if (self->m_GetImage) self->m_GetImage->SetActive(info.isAcquired);
      if (self->m_RewardEventTitle) self->m_RewardEventTitle->SetText(CardListTitle(rewardListType));
    }
    onComplete.Call();
  }));
}

std::string EventRewardCardViewController::TitleText() const { return LabelText(m_TitleText); }
std::string EventRewardCardViewController::RewardEventTitle() const { return LabelText(m_RewardEventTitle); }

// Sets every part on each call, as one cell may be given different rows. Each field may be missing
// and is then left out; a background other than 0 or 1 gets no sprite.
void EventRewardListScrollCell::UpdateContent(const RewardRow& row) {
  if (m_Background)
    m_Background->setSprite(row.background == 0 ? m_FirstBackground.Get() : row.background == 1 ? m_SecondBackground.Get() : nullptr);
  if (m_Category) m_Category->SetText(row.category);
  if (m_TitleText) m_TitleText->SetText(row.title);
  if (m_GetImage) m_GetImage->SetActive(row.isAcquired);
  if (m_Grayout) m_Grayout->SetGrayout(row.isAcquired);
  if (auto* icon = m_RewardIcon.Get()) {
    Engine::Ref<Tarsk::RewardIcon> ref(icon);
    const bool acquired = row.isAcquired;
    // The grey state is applied from the load's completion callback, with the obtained flag of
    // this call captured by value.
    icon->Load(row.reward, Tarsk::RewardIcon::Visibility::Core, System::Action<>([ref, acquired] {
      if (ref) ref->SetGrayout(acquired);
    }));
    // What a duplicate of the card turns into; nothing once the reward is obtained.
    if (acquired) icon->SetCardExchangeItem(Tarsk::REWARD_TYPE::NONE, 0, 0);
    else icon->SetCardExchangeItem(row.reward.RewardType, row.reward.RewardValue, row.reward.RewardAmount);
  }
  if (m_NameText) m_NameText->SetText(RewardItemName(row.reward));
  if (m_RewardItemAmount) m_RewardItemAmount->SetText(std::to_string(row.reward.RewardAmount));
}

std::string EventRewardListScrollCell::TitleText() const { return LabelText(m_TitleText); }
std::string EventRewardListScrollCell::CategoryText() const { return LabelText(m_Category); }
std::string EventRewardListScrollCell::NameText() const { return LabelText(m_NameText); }
std::string EventRewardListScrollCell::AmountText() const { return LabelText(m_RewardItemAmount); }

// Can be called again for another event; it replaces the lists, the tab texts and the shown rows.
// Pointers obtained from GetCurrentRewardList before the call must not be used after it.
void EventRewardDialog::Build(const Tarsk::EventData* eventData, RewardListType requested) {
  // Nothing of an earlier event stays: without event data there are no lists.
  m_Lists = eventData ? BuildRewardLists(*eventData) : std::vector<RewardList>{};
  RewardListType type = requested;
  if (type == RewardListType::None && !m_Lists.empty()) type = m_Lists.front().type;
  // Stays -1 when no list has the wanted type, which Show and GetCurrentRewardList both treat as
  // nothing shown. m_CurrentType still keeps the requested type in that case.
  int start = -1;
  for (std::size_t i = 0; i < m_Lists.size(); ++i)
    if (m_Lists[i].type == type) start = static_cast<int>(i);
  m_CurrentType = type;
  if (m_Tabs) {
    // Runs over the tabs of the template, not the lists: with six tabs and three lists, tabs 0 to
    // 2 get texts and 3 to 5 are hidden. Hiding and showing both happen here, so a tab hidden by
    // an earlier build comes back.
    for (int i = 0; i < m_Tabs->GetTabNum(); ++i) {
      const bool used = i < static_cast<int>(m_Lists.size());
      if (auto* tab = m_Tabs->GetTab(i)) tab->sceneObject()->SetActive(used);
      if (used) m_Tabs->SetText(i, m_Lists[static_cast<std::size_t>(i)].tabText);
    }
    Engine::Ref<EventRewardDialog> self(this);
    m_Tabs->OnSelected = System::Action<int>([self](int index) {
      if (!self) return;
      // Show comes first, because the OnChangeList handler reads the current type and entries that
      // Show sets.
      self->Show(index);
      self->OnChangeList.Call();
    });
    // A list the event does not have selects no tab.
    m_Tabs->SetSelectTab(start);
  }
  // Fills the list directly, so the result does not depend on the tab bar being there or on it
  // reporting the selection. OnChangeList is not raised here; the caller of Build refreshes what
  // depends on it.
  Show(start);
}

// Points into m_Lists, so it is valid until the next Build. These are the unsorted entries, not
// the rows on screen.
const std::vector<RewardEntry>* EventRewardDialog::GetCurrentRewardList() const {
  if (m_Current < 0 || static_cast<std::size_t>(m_Current) >= m_Lists.size()) return nullptr;
  return &m_Lists[static_cast<std::size_t>(m_Current)].entries;
}

// An index outside the lists, such as -1, selects nothing, shows the empty text and creates a
// scroll with no items. It leaves m_CurrentType as it was.
void EventRewardDialog::Show(int tab) {
  const bool any = tab >= 0 && static_cast<std::size_t>(tab) < m_Lists.size();
  m_Current = any ? tab : -1;
  if (any) m_CurrentType = m_Lists[static_cast<std::size_t>(tab)].type;
  if (m_EmptyText) m_EmptyText->sceneObject()->SetActive(!any);
  if (!m_Scroll) return;
  Engine::Ref<EventRewardDialog> self(this);
  // Must be set before Create so that new items get filled. It looks up the current list when it
  // runs rather than capturing rows, and the index checks drop an item that no longer fits that
  // list.
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* base) {
    auto* cell = dynamic_cast<EventRewardListScrollCell*>(base);
    if (!self || !cell || self->m_Current < 0 || static_cast<std::size_t>(self->m_Current) >= self->m_Lists.size()) return;
    const auto& rows = self->m_Lists[static_cast<std::size_t>(self->m_Current)].rows;
    if (cell->Index() >= 0 && static_cast<std::size_t>(cell->Index()) < rows.size()) cell->UpdateContent(rows[static_cast<std::size_t>(cell->Index())]);
  });
  m_Scroll->Clear();
  m_Scroll->Create(any ? static_cast<int>(m_Lists[static_cast<std::size_t>(tab)].rows.size()) : 0, 0, nullptr, false);
}

// The index counts rows, one per reward, not entries; the result is null while that row has no
// active cell.
EventRewardListScrollCell* EventRewardDialog::CellOf(int index) const { return ShownItemAt<EventRewardListScrollCell>(m_Scroll.Get(), index); }

void EventRewardDialog::DoOnClosed() {
  // Only the scroll items go; the lists and the current tab stay until the next Build.
  if (m_Scroll) m_Scroll->Clear();
}

// Shows the reward's own name even for a card, unlike the rows of the overlay, which add the
// member's name.
void EventRewardListDialogItem::Setup(const Tarsk::RewardData& reward) {
  if (m_RewardIcon) m_RewardIcon->Load(reward, Tarsk::RewardIcon::Visibility::Core, nullptr);
  if (m_RewardItemAmount) m_RewardItemAmount->SetText(std::to_string(reward.RewardAmount));
  if (m_RewardItemName) m_RewardItemName->SetText(reward.RewardName());
}

std::string EventRewardListDialogItem::NameText() const { return LabelText(m_RewardItemName); }
std::string EventRewardListDialogItem::AmountText() const { return LabelText(m_RewardItemAmount); }

void EventRewardListDialog::DoStart() {
  if (m_TitleText) m_TitleText->SetText(Tarsk::TextMstTable::GetText("EventReward_RankingRewardDialogTitle"));
}

void EventRewardListDialog::Open(const std::vector<Tarsk::RewardData>& rewardList) {
  DialogBase::Open();
  // Kept as a member because the scroll callback reads the rewards by index when an item is
  // initialised, possibly after the caller's vector is gone. It has to be assigned before Create,
  // which takes its count from it.
  m_Rewards = rewardList;
  if (!m_Scroll) return;
  Engine::Ref<EventRewardListDialog> self(this);
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* base) {
    auto* item = dynamic_cast<EventRewardListDialogItem*>(base);
    if (!self || !item || item->Index() < 0 || static_cast<std::size_t>(item->Index()) >= self->m_Rewards.size()) return;
    item->Setup(self->m_Rewards[static_cast<std::size_t>(item->Index())]);
  });
  m_Scroll->Clear();
  m_Scroll->Create(static_cast<int>(m_Rewards.size()), 0, nullptr, false);
}

std::string EventRewardListDialog::TitleText() const { return LabelText(m_TitleText); }

EventRewardListDialogItem* EventRewardListDialog::ItemOf(int index) const { return ShownItemAt<EventRewardListDialogItem>(m_Scroll.Get(), index); }

void EventRewardListDialog::DoOnClosed() {
  if (m_Scroll) m_Scroll->Clear();
}

// Names the reference members only; the card data and the serial, which are set at run time, are
// not listed. The definitions below do the same for their own classes.
LUMEVA_COMPONENT_DEFINE(EventRewardCardViewController, "Lumeva.Event.Reward.EventRewardCardViewController", m_EventCardViewRoot,
                        m_EventCardView, m_TitleText, m_GetImage, m_RewardEventTitle);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventRewardListScrollCell, Tarsk::ScrollItemBase, "Lumeva.Event.Reward.EventRewardListScrollCell", m_Background,
                                m_Category, m_TitleText, m_NameText, m_RewardItemAmount, m_RewardIcon, m_GetImage, m_Grayout,
                                m_FirstBackground, m_SecondBackground);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventRewardDialog, Tarsk::DialogBase, "Lumeva.Event.Reward.EventRewardDialog", m_Tabs, m_Scroll, m_EmptyText);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventRewardListDialogItem, Tarsk::ScrollItemBase, "Lumeva.Event.Reward.EventRewardListDialogItem", m_RewardIcon,
                                m_RewardItemAmount, m_RewardItemName);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventRewardListDialog, Tarsk::DialogBase, "Lumeva.Event.Reward.EventRewardListDialog", m_TitleText, m_Scroll);

}  // namespace Lumeva::Event::Reward

namespace Lumeva {

namespace {
using EventRewardOverlay = Tarsk::MicroSceneOverlay<EventRewardScene>;
}  // namespace

EventRewardScene* EventRewardScene::Instance() { return EventRewardOverlay::Instance(); }

void EventRewardScene::Awake() {
  // An instance whose claim is refused stops here and leaves its dialog untouched. The one that
  // succeeds hides the dialog until OpenDialog opens it.
  if (!EventRewardOverlay::Claim(this)) return;
  if (m_Dialog) m_Dialog->sceneObject()->SetActive(false);
}

void EventRewardScene::OnDestroy() { EventRewardOverlay::Release(this); }

// The input is captured by value because the other overloads pass a temporary that is gone once
// this call returns. If loading fails, onClosed still runs, so a caller waiting for it can go on.
void EventRewardScene::Open(const MyInput& input, System::Action<> onClosed) {
  EventRewardOverlay::Load(Tarsk::SceneType::EventRewardScene, System::Action<EventRewardScene*>([input, onClosed](EventRewardScene* scene) {
                             if (!scene) {
                               Engine::Log::Error("event rewards: the overlay could not be loaded");
                               return onClosed.Call();
                             }
                             scene->OpenDialog(input.EventId, input.RewardListType, input.IsUpdateEventData, onClosed);
                           }));
}

void EventRewardScene::Open(std::uint32_t eventId, bool isUpdateEventData, System::Action<> onClosed) {
  Open(MyInput(eventId, Event::Reward::RewardListType::None, isUpdateEventData), std::move(onClosed));
}

void EventRewardScene::Open(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed) {
  Open(MyInput(eventId, type, isUpdateEventData), std::move(onClosed));
}

// Every early way out calls onClosed as well. Event data that cannot be found does not stop the
// opening: the dialog then appears with no tabs in use and its empty text.
void EventRewardScene::OpenDialog(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed) {
  if (!m_Dialog) {
    Engine::Log::Error("event rewards: the overlay has no dialog");
    return onClosed.Call();
  }
  m_Dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([onClosed](Tarsk::DialogResultCode) { onClosed.Call(); });
  // Input stays locked from here until build runs. Any new path added below has to reach build, or
  // the lock is not released.
  auto lock = Tarsk::InputManager::Lock();
  Engine::Ref<Event::Reward::EventRewardDialog> dialog = m_Dialog;
  Engine::Ref<EventRewardScene> self(this);
  const auto build = [self, dialog, eventId, type, lock, onClosed] {
    // Unlocked before anything else, so the early return below cannot leave input locked.
    Tarsk::InputManager::Unlock(lock);
    // Looked up inside build, after any refresh, so the lists come from the data as it is then.
    // The local holds it while ShowLists works with the raw pointer.
    const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
    // An overlay gone meanwhile never opens: the caller hears of it at once.
    if (!self || !dialog) return onClosed.Call();
    self->ShowLists(eventData.get(), type);
    dialog->Open();
  };
  // Without a refresh, build is put off by one frame, under the same input lock as the server
  // request.
  if (!isUpdateEventData) {
    Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>(build));
    return;
  }
  // A failed refresh has shown the transport's message; the lists show the client copy.
  Tarsk::MngEventData::SendGetEvent(eventId, System::Action<>(build), System::Action<Tarsk::RESULT_CODE>([build](Tarsk::RESULT_CODE) { build(); }));
}

// The handler covers later tab changes; the first card comes from the explicit refresh after
// Build, since Build itself does not raise OnChangeList.
void EventRewardScene::ShowLists(const Tarsk::EventData* eventData, Event::Reward::RewardListType type) {
  if (!m_Dialog) return;
  Engine::Ref<EventRewardScene> self(this);
  m_Dialog->OnChangeList = System::Action<>([self] {
    if (self) self->RefreshCardView();
  });
  m_Dialog->Build(eventData, type);
  RefreshCardView();
}

// Passes a null entry list when no list is shown, which makes the controller hide the card view.
void EventRewardScene::RefreshCardView() {
  if (m_CardViewController && m_Dialog)
    m_CardViewController->Setup(m_Dialog->GetCurrentRewardListType(), m_Dialog->GetCurrentRewardList(), nullptr);
}

LUMEVA_COMPONENT_DEFINE(EventRewardScene, "Lumeva.EventRewardScene", m_Dialog, m_CardViewController);

}  // namespace Lumeva
