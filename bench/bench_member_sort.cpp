// The member list's sort over 2000 owned cards, by each sort kind, alone and with the deck's
// bonus (the value then counts the card in a nine-card deck), beside its baseline: one status
// computation per card and one std::stable_sort of the precomputed keys. Target: within 2
// times the baseline (the sort reads each card's value once, never inside the comparison).
// The event case: the event-point sort and an attribute sort during an icon-collection event
// whose card bonuses favour some of the cards, beside each card's bonus or status with the
// event read once and the same stable sort.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "lumeva/cards/MemberSortController.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/events/EventTables.h"
#include "support/OwnedCards.h"
#include "unistd.h"

namespace {

using Lumeva::CardList;
using Lumeva::MemberSortController;
using SortType = MemberSortController::SortType;

const CardList& Cards() {
  static CardList cards = [] {
    const auto owned = Bench::MakeOwnedCards(2000, "member-sort");
    return CardList(owned.begin(), owned.end());
  }();
  return cards;
}

MemberSortController* Controller() {
  static MemberSortController::SaveRecord record;
  static MemberSortController* controller = [] {
    auto* c = Engine::SceneObject::Create("Sort")->AddComponent<MemberSortController>();
    c->SaveData(&record);
    c->Init(nullptr);
    return c;
  }();
  return controller;
}

// The figure reported beside the baseline: the fastest of the repetitions.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

const MemberSortController::DeckCards& Deck() {
  static MemberSortController::DeckCards deck = [] {
    MemberSortController::DeckCards d;
    for (std::size_t i = 0; i < 9; ++i) d.push_back(Cards()[i * 7].get());
    return d;
  }();
  return deck;
}

// An icon-collection event with card bonuses for four of the eight sample cards (rates by
// evolve count), its tables written under a scratch root that is removed again.
const Tarsk::EventData* Event() {
  static std::unique_ptr<Tarsk::EventData> event = [] {
    Cards();
    const auto root = std::filesystem::temp_directory_path() / ("lumeva-bench-member-sort-event-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    Engine::Application::SetRoot(root);
    using Tarsk::MstTesting::WriteAndLoad;
    const bool loaded =
        WriteAndLoad<Tarsk::EventMstTable>("id,name,type,master_release_label_id\n1,Icons,ICON_COLLECTION,1\n") &&
        WriteAndLoad<Tarsk::EventCardBonusMstTable>(
            "master_event_id,target_id,point_bonus_ratio_list,event_ticket_bonus_amount_list\n"
            "1,1,[1000/2000/3000],[1/2]\n1,3,[200],[]\n1,5,[500/800],[]\n1,8,[50],[]\n");
    std::filesystem::remove_all(root);
    if (!loaded) std::abort();
    return std::make_unique<Tarsk::EventData>(Tarsk::EventMstTable::Get(1));
  }();
  return event.get();
}

// range(0): the sort kind; range(1): 1 with the deck's bonus.
void BM_MemberSort(benchmark::State& state) {
  const CardList& cards = Cards();
  MemberSortController* controller = Controller();
  const auto type = static_cast<SortType>(state.range(0));
  const MemberSortController::DeckCards* deck = state.range(1) ? &Deck() : nullptr;
  for (auto _ : state) benchmark::DoNotOptimize(controller->GetSortCardDataList(cards, type, false, deck, 4, nullptr, 0, Tarsk::CARD_TYPE::NONE));
  state.SetLabel(MemberSortController::GetSortTypeName(type) + (deck ? " with the deck" : ""));
}
BENCHMARK(BM_MemberSort)
    ->ArgsProduct({{static_cast<int>(SortType::Unlock), static_cast<int>(SortType::Level), static_cast<int>(SortType::Rarity),
                    static_cast<int>(SortType::Smile), static_cast<int>(SortType::Pure), static_cast<int>(SortType::Cool),
                    static_cast<int>(SortType::Hp), static_cast<int>(SortType::SkillLevel)},
                   {0, 1}})
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min);

// The baseline: each card's status with the deck once, then one stable sort of the keys.
void BM_MemberSortBaseline(benchmark::State& state) {
  const CardList& cards = Cards();
  const Tarsk::DeckUtils::CardList deck = state.range(0) ? Tarsk::DeckUtils::CardList(Deck()) : Tarsk::DeckUtils::CardList();
  std::vector<std::pair<std::int32_t, std::size_t>> keys(cards.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const auto status = Tarsk::DeckUtils::CalcDeckStatus(cards[i].get(), deck, 4, nullptr, 0, nullptr);
      keys[i] = {-Tarsk::DeckUtils::CalcSmileStatusParam(status, true), i};
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetLabel(state.range(0) ? "with the deck" : "alone");
}
BENCHMARK(BM_MemberSortBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min);

// During the event: range(0) the sort kind (event points, or smile with the event's bonus).
void BM_MemberSortEvent(benchmark::State& state) {
  const CardList& cards = Cards();
  MemberSortController* controller = Controller();
  const Tarsk::EventData* event = Event();
  const auto type = static_cast<SortType>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(controller->GetSortCardDataList(cards, type, false, nullptr, 4, event, 0, Tarsk::CARD_TYPE::NONE));
  state.SetLabel(type == SortType::EventPt ? "event points during the event" : "smile during the event");
}
BENCHMARK(BM_MemberSortEvent)
    ->Arg(static_cast<int>(SortType::EventPt))
    ->Arg(static_cast<int>(SortType::Smile))
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min);

// Its baseline: each card's event bonus (range(0) 0) or status with the event (1) once, then
// one stable sort of the keys.
void BM_MemberSortEventBaseline(benchmark::State& state) {
  const CardList& cards = Cards();
  const Tarsk::EventData* event = Event();
  std::vector<std::pair<std::int64_t, std::size_t>> keys(cards.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      if (state.range(0) == 0) {
        keys[i] = {-static_cast<std::int64_t>(cards[i]->GetEventBonusValue(event)), i};
      } else {
        const auto status = Tarsk::DeckUtils::CalcDeckStatus(cards[i].get(), {}, 4, event, 0, nullptr);
        keys[i] = {-Tarsk::DeckUtils::CalcSmileStatusParam(status, true), i};
      }
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(keys.data());
  }
  state.SetLabel(state.range(0) ? "status with the event" : "event bonus");
}
BENCHMARK(BM_MemberSortEventBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", Min);

}  // namespace

BENCHMARK_MAIN();
