// The recommended-deck builder over 1000 owned cards (five tiers, each by the card's total
// alone in a deck), beside its baseline: 1000 single-card status computations and one
// std::stable_sort of the precomputed keys. Target: within 2 times the baseline.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "lumeva/deckedit/RecommendDeckEdit.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "support/OwnedCards.h"

namespace {

using Lumeva::Scenes::DeckEdit::CardList;
using Lumeva::Scenes::DeckEdit::RecommendSelection;

const CardList& Cards() {
  static CardList cards = Bench::MakeOwnedCards(1000, "recommend");
  return cards;
}

void BM_RecommendBuilder(benchmark::State& state) {
  const CardList& cards = Cards();
  RecommendSelection selection;
  selection.Photo = RecommendSelection::PhotoType::Pure;
  for (auto _ : state) {
    auto ranked = Lumeva::Scenes::DeckEdit::RankRecommendCards(cards, selection, nullptr, false, nullptr);
    benchmark::DoNotOptimize(Lumeva::Scenes::DeckEdit::RecommendMainIds(ranked));
  }
}
BENCHMARK(BM_RecommendBuilder)->Unit(benchmark::kMicrosecond);

void BM_RecommendBaseline(benchmark::State& state) {
  const CardList& cards = Cards();
  std::vector<std::pair<std::int32_t, std::size_t>> keys(cards.size());
  for (auto _ : state) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const auto status = Tarsk::DeckUtils::CalcDeckStatus(cards[i].get(), {}, 0, nullptr, 0, nullptr);
      keys[i] = {-Tarsk::DeckUtils::CalcTotalStatusParam(status, true), i};
    }
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    benchmark::DoNotOptimize(keys.data());
  }
}
BENCHMARK(BM_RecommendBaseline)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
