// The member book and the profile's card selection: "had card" questions over thousands of
// owned cards through the book's index by card id, beside one hash lookup per card; and
// ordering 2000 card-selection entries by obtained day with their keys worked out once,
// beside a std::stable_sort of 2000 integers.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "lumeva/book/BookCardAlbum.h"
#include "lumeva/book/ProfileCardSelectEntries.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "unistd.h"

namespace {

using Lumeva::Scripts::MemberIllustrate::BookCardList;
using Lumeva::Scripts::MemberIllustrate::OwnedCardIndex;

void BookBenchSetUp() {
  static const bool ready = [] {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    const auto root = std::filesystem::temp_directory_path() / ("lumeva-bench-book-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    Engine::Application::SetRoot(root);
    return Tarsk::ModelTesting::LoadCardTables();
  }();
  if (!ready) std::abort();
}

// `count` owned cards of card ids 1..9 (the sample card rows), each with an id of its own
// standing for the album unit it answers for.
struct BookOwned {
  BookCardList cards;
  std::vector<std::uint32_t> unitIds;
};
BookOwned MakeOwned(int count) {
  BookBenchSetUp();
  BookOwned o;
  std::mt19937 random(7);
  for (int i = 0; i < count; ++i) {
    Tarsk::ProtocolData::Card record;
    record.id = static_cast<std::uint64_t>(i + 1);
    record.master_card_id = 1 + static_cast<std::uint32_t>(i % 9);
    record.created_date_time = 1'700'000'000 + static_cast<std::int64_t>(random() % (400u * 86400u));
    o.cards.push_back(std::make_shared<Tarsk::CardData>(record));
  }
  for (int i = 0; i < count * 2; ++i) o.unitIds.push_back(1 + static_cast<std::uint32_t>(random() % 12));
  return o;
}

void BM_HadCardThroughTheIndex(benchmark::State& state) {
  const BookOwned o = MakeOwned(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const OwnedCardIndex index(o.cards);
    int had = 0;
    for (const std::uint32_t id : o.unitIds) had += index.HadCard(id);
    benchmark::DoNotOptimize(had);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(o.unitIds.size()));
}
BENCHMARK(BM_HadCardThroughTheIndex)->Arg(4000);

// Baseline: the same questions as one hash lookup each, the map built the same way.
void BM_HadCardBaselineHashLookup(benchmark::State& state) {
  const BookOwned o = MakeOwned(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::unordered_map<std::uint32_t, const Tarsk::CardData*> byId;
    byId.reserve(o.cards.size());
    for (const auto& c : o.cards) byId[c->CardId()] = c.get();
    int had = 0;
    for (const std::uint32_t id : o.unitIds) had += byId.find(id) != byId.end();
    benchmark::DoNotOptimize(had);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(o.unitIds.size()));
}
BENCHMARK(BM_HadCardBaselineHashLookup)->Arg(4000);

void BM_CardSelectSortByObtainedDay(benchmark::State& state) {
  const BookOwned o = MakeOwned(2000);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<Lumeva::ProfileCardSelect::EntryPtr> entries(o.cards.begin(), o.cards.end());
    state.ResumeTiming();
    Lumeva::ProfileCardSelect::SortEntries(entries, Lumeva::CharaSortType::Obtain, nullptr);
    benchmark::DoNotOptimize(entries.data());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_CardSelectSortByObtainedDay);

// Baseline: a stable sort of 2000 integers.
void BM_CardSelectSortBaselineIntegers(benchmark::State& state) {
  std::mt19937 random(7);
  std::vector<std::int64_t> keys(2000);
  for (auto& k : keys) k = static_cast<std::int64_t>(random() % 400u);
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<std::int64_t> copy = keys;
    state.ResumeTiming();
    std::stable_sort(copy.begin(), copy.end());
    benchmark::DoNotOptimize(copy.data());
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_CardSelectSortBaselineIntegers);

}  // namespace

BENCHMARK_MAIN();
