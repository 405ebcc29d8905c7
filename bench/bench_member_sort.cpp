// The member list's sort over 2000 owned cards, by each sort kind, alone and with the deck's
// bonus (the value then counts the card in a nine-card deck), beside its baseline: one status
// computation per card and one std::stable_sort of the precomputed keys. Target: within 2
// times the baseline (the sort reads each card's value once, never inside the comparison).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/SceneObject.h"
#include "lumeva/cards/MemberSortController.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "support/OwnedCards.h"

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

const MemberSortController::DeckCards& Deck() {
  static MemberSortController::DeckCards deck = [] {
    MemberSortController::DeckCards d;
    for (std::size_t i = 0; i < 9; ++i) d.push_back(Cards()[i * 7].get());
    return d;
  }();
  return deck;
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
    ->Unit(benchmark::kMicrosecond);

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
BENCHMARK(BM_MemberSortBaseline)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
