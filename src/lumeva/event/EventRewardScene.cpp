#include "lumeva/event/EventRewardScene.h"

#include <algorithm>

#include "engine/Log.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "tarsk/data/managers/MngEventData.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/events/EventPointTables.h"
#include "tarsk/mst/events/EventRankingTables.h"
#include "tarsk/mst/events/StarEventTables.h"
#include "tarsk/scene/MicroSceneOverlay.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva::Event::Reward {

namespace {

template <class Table>
void RewardSetRows(std::uint32_t setId, const std::string& title, bool acquired, int background, std::vector<RewardRow>& out) {
  for (const auto& reward : Table::Items())
    if (reward->Id() == setId) out.push_back({title, acquired, Tarsk::RewardData(*reward), background});
}

std::string BandTitle(std::uint32_t high, std::uint32_t low) {
  if (high == low) return Tarsk::TextMstTable::GetText("EventTop_Rank", high);
  if (low == 0) return Tarsk::TextMstTable::GetText("EventRanking_Tab_Rank", high);
  return Tarsk::TextMstTable::GetText("EventReward_RankingFromTo", high, low);
}

template <class Bands, class Rewards, class SetOf>
void BandRows(const Bands& bands, SetOf setOf, std::vector<RewardRow>& out) {
  int background = 0;
  for (const auto& band : bands) {
    RewardSetRows<Rewards>(setOf(*band), BandTitle(band->HighRank(), band->LowRank()), false, background, out);
    background ^= 1;
  }
}

}  // namespace

std::vector<RewardList> BuildRewardLists(const Tarsk::EventData& e) {
  std::vector<RewardList> lists;
  const bool star = e.EventType() == Tarsk::EVENT_TYPE::STAR;
  // Point thresholds: the unreached ones first, in table order.
  {
    const auto rows = e.IsInSession() ? e.CreateAvailableEventPointMstList() : e.EventPointMstList();
    if (!rows.empty()) {
      RewardList list{RewardListType::RewardPoint, Tarsk::TextMstTable::GetText(star ? "StarEvent_TabGroupStarPointReward" : "EventReward_TotalEventPoint"), {}};
      auto ordered = rows;
      std::stable_sort(ordered.begin(), ordered.end(), [&](const auto& a, const auto& b) {
        return (a->Amount() <= e.PointScore) < (b->Amount() <= e.PointScore);
      });
      int background = 0;
      for (const auto& row : ordered) {
        RewardSetRows<Tarsk::EventPointRewardMstTable>(row->MasterEventPointRewardId(), Tarsk::TextMstTable::GetText("EventTop_Point", row->Amount()),
                                                       row->Amount() <= e.PointScore, background, list.rows);
        background ^= 1;
      }
      lists.push_back(std::move(list));
    }
  }
  if (star) {
    RewardList list{RewardListType::RewardStarLevel, Tarsk::TextMstTable::GetText("StarEvent_TabGroupStarLevelReward"), {}};
    int background = 0;
    for (const auto& row : Tarsk::StarEventLevelRewardSettingMstTable::Items()) {
      if (row->Id() != e.EventId()) continue;
      RewardSetRows<Tarsk::StarEventLevelRewardMstTable>(row->MasterStarEventLevelRewardId(),
                                                         Tarsk::TextMstTable::GetText("StarEvent_StarLevel", row->Level()),
                                                         row->Level() <= e.CurrentStarLevel(), background, list.rows);
      background ^= 1;
    }
    if (!list.rows.empty()) lists.push_back(std::move(list));
  }
  if (const auto it = e.EventPointRankingMstTableDic().find(0); it != e.EventPointRankingMstTableDic().end() && !it->second.empty()) {
    RewardList list{RewardListType::RewardPointRanking,
                    Tarsk::TextMstTable::GetText(star ? "StarEvent_TabGroupStarLevelRanking" : "EventReward_EventPointRankingReward"), {}};
    BandRows<decltype(it->second), Tarsk::EventPointRankingRewardMstTable>(
        it->second, [](const auto& b) { return b.MasterEventPointRankingRewardId(); }, list.rows);
    lists.push_back(std::move(list));
  }
  if (const auto it = e.EventScoreRankingMstTable().find(0); it != e.EventScoreRankingMstTable().end() && !it->second.empty()) {
    RewardList list{RewardListType::RewardScoreRanking, Tarsk::TextMstTable::GetText("EventReward_MusicScoreRankingReward"), {}};
    BandRows<decltype(it->second), Tarsk::EventScoreRankingRewardMstTable>(
        it->second, [](const auto& b) { return b.MasterEventScoreRankingRewardId(); }, list.rows);
    lists.push_back(std::move(list));
  }
  if (e.IsInEmotionalRanking())
    if (const auto it = e.EventEmotionalRankingMstTableDic().find(e.EmotionalGroupID); it != e.EventEmotionalRankingMstTableDic().end() && !it->second.empty()) {
      RewardList list{RewardListType::RewardEmotional, Tarsk::TextMstTable::GetText("EventReward_EmotionalRankingReward"), {}};
      BandRows<decltype(it->second), Tarsk::EventMemberRankingRewardMstTable>(
          it->second, [](const auto& b) { return b.MasterEventMemberRankingRewardId(); }, list.rows);
      lists.push_back(std::move(list));
    }
  return lists;
}

void EventRewardListScrollCell::UpdateContent(const RewardRow& row) {
  if (m_Background) m_Background->setSprite(row.background == 0 ? m_FirstBackground.Get() : m_SecondBackground.Get());
  if (m_TitleText) m_TitleText->SetText(row.title);
  if (m_NameText) m_NameText->SetText(row.reward.RewardName() + "  ×" + std::to_string(row.reward.RewardAmount));
  if (m_GetImage) m_GetImage->SetActive(row.isAcquired);
  if (m_RewardIcon) m_RewardIcon->Load(row.reward, Tarsk::RewardIcon::Visibility::Core, nullptr);
}

std::string EventRewardListScrollCell::TitleText() const {
  const auto* text = m_TitleText ? m_TitleText->GetComponent<Engine::Text>() : nullptr;
  return text ? text->text() : std::string();
}

void EventRewardDialog::Build(const Tarsk::EventData& eventData, RewardListType requested) {
  m_Lists = BuildRewardLists(eventData);
  int start = 0;
  for (std::size_t i = 0; i < m_Lists.size(); ++i)
    if (m_Lists[i].type == requested) start = static_cast<int>(i);
  if (m_Tabs) {
    for (int i = 0; i < m_Tabs->GetTabNum(); ++i) {
      const bool used = i < static_cast<int>(m_Lists.size());
      if (auto* tab = m_Tabs->GetTab(i)) tab->sceneObject()->SetActive(used);
      if (used) m_Tabs->SetText(i, m_Lists[static_cast<std::size_t>(i)].tabText);
    }
    Engine::Ref<EventRewardDialog> self(this);
    m_Tabs->OnSelected = System::Action<int>([self](int index) {
      if (self) self->Show(index);
    });
    m_Tabs->SetSelectTab(start);
  }
  Show(start);
}

void EventRewardDialog::Show(int tab) {
  m_Current = tab;
  const bool any = tab >= 0 && static_cast<std::size_t>(tab) < m_Lists.size();
  if (m_EmptyText) m_EmptyText->sceneObject()->SetActive(!any);
  if (!m_Scroll) return;
  Engine::Ref<EventRewardDialog> self(this);
  m_Scroll->OnInitializeItem = System::Action<Tarsk::ScrollItemBase*>([self](Tarsk::ScrollItemBase* base) {
    auto* cell = dynamic_cast<EventRewardListScrollCell*>(base);
    if (!self || !cell || self->m_Current < 0 || static_cast<std::size_t>(self->m_Current) >= self->m_Lists.size()) return;
    const auto& rows = self->m_Lists[static_cast<std::size_t>(self->m_Current)].rows;
    if (cell->Index() >= 0 && static_cast<std::size_t>(cell->Index()) < rows.size()) cell->UpdateContent(rows[static_cast<std::size_t>(cell->Index())]);
  });
  m_Scroll->Clear();
  m_Scroll->Create(any ? static_cast<int>(m_Lists[static_cast<std::size_t>(tab)].rows.size()) : 0, 0, nullptr, false);
}

EventRewardListScrollCell* EventRewardDialog::CellOf(int index) const {
  EventRewardListScrollCell* found = nullptr;
  if (m_Scroll)
    m_Scroll->ForEachScrollItem([&](Tarsk::ScrollItemBase* item) {
      if (item && item->Index() == index && item->sceneObject()->activeInHierarchy())
        if (auto* cell = dynamic_cast<EventRewardListScrollCell*>(item)) found = cell;
    });
  return found;
}

void EventRewardDialog::DoOnClosed() {
  if (m_Scroll) m_Scroll->Clear();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(EventRewardListScrollCell, Tarsk::ScrollItemBase, "Lumeva.Event.Reward.EventRewardListScrollCell", m_Background,
                                m_TitleText, m_NameText, m_RewardIcon, m_GetImage, m_FirstBackground, m_SecondBackground);
LUMEVA_DERIVED_COMPONENT_DEFINE(EventRewardDialog, Tarsk::DialogBase, "Lumeva.Event.Reward.EventRewardDialog", m_Tabs, m_Scroll, m_EmptyText);

}  // namespace Lumeva::Event::Reward

namespace Lumeva {

namespace {
using EventRewardOverlay = Tarsk::MicroSceneOverlay<EventRewardScene>;
}  // namespace

EventRewardScene* EventRewardScene::Instance() { return EventRewardOverlay::Instance(); }

void EventRewardScene::Awake() {
  if (!EventRewardOverlay::Claim(this)) return;
  if (m_Dialog) m_Dialog->sceneObject()->SetActive(false);
}

void EventRewardScene::OnDestroy() { EventRewardOverlay::Release(this); }

void EventRewardScene::Open(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed) {
  EventRewardOverlay::Load(Tarsk::SceneType::EventRewardScene,
                           System::Action<EventRewardScene*>([eventId, type, isUpdateEventData, onClosed](EventRewardScene* scene) {
                             if (!scene) {
                               Engine::Log::Error("event rewards: the overlay could not be loaded");
                               return onClosed.Call();
                             }
                             scene->OpenDialog(eventId, type, isUpdateEventData, onClosed);
                           }));
}

void EventRewardScene::OpenDialog(std::uint32_t eventId, Event::Reward::RewardListType type, bool isUpdateEventData, System::Action<> onClosed) {
  if (!m_Dialog) {
    Engine::Log::Error("event rewards: the overlay has no dialog");
    return onClosed.Call();
  }
  m_Dialog->OnClosedOnce = Tarsk::DialogBase::ResultAction([onClosed](Tarsk::DialogResultCode) { onClosed.Call(); });
  auto lock = Tarsk::InputManager::Lock();
  Engine::Ref<Event::Reward::EventRewardDialog> dialog = m_Dialog;
  const auto build = [dialog, eventId, type, lock] {
    Tarsk::InputManager::Unlock(lock);
    const auto eventData = Tarsk::MngEventData::GetEventData(eventId);
    if (!dialog) return;
    if (eventData) dialog->Build(*eventData, type);
    dialog->Open();
  };
  if (!isUpdateEventData) {
    Fenlow::CoroutineManager::CallWaitForOneFrame(System::Action<>(build));
    return;
  }
  // A failed refresh has shown the transport's message; the lists show the client copy.
  Tarsk::MngEventData::SendGetEvent(eventId, System::Action<>(build), System::Action<Tarsk::RESULT_CODE>([build](Tarsk::RESULT_CODE) { build(); }));
}

LUMEVA_COMPONENT_DEFINE(EventRewardScene, "Lumeva.EventRewardScene", m_Dialog);

}  // namespace Lumeva
