// Recomputing a nine-card deck's total (the live does it after every judged input): a
// leader whose centre skill is filtered by group, a guest, and two playing skills, through
// DeckUtils::CalcTotalDeckStatus and the attribute sum. Beside it, a baseline doing the same
// arithmetic over values read out of the cards and master rows beforehand. Reports heap
// allocations per call ("allocs_per_call"; target 0).
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "support/CountingNew.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/DeckStatus.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "unistd.h"

namespace {

using namespace Tarsk;

struct Deck {
  std::vector<std::unique_ptr<CardData>> cards;
  std::vector<const CardData*> list;
  std::vector<const SkillData*> skills;
  const CardData* guest = nullptr;
};

Deck& TheDeck() {
  static Deck deck = [] {
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    const auto root = std::filesystem::temp_directory_path() / ("lumeva-bench-deck-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    Engine::Application::SetRoot(root);
    if (!ModelTesting::LoadCardTables()) std::abort();
    Deck d;
    // Cards 1-6 around leader 7 (centre skill for group 5), guest 8.
    const std::uint32_t ids[9] = {1, 2, 3, 4, 7, 5, 6, 1, 2};
    for (int i = 0; i < 9; ++i) {
      ProtocolData::Card record;
      record.id = static_cast<std::uint64_t>(i + 1);
      record.master_card_id = ids[i];
      record.exp = 100 * i;
      d.cards.push_back(std::make_unique<CardData>(record));
    }
    ProtocolData::Card guest;
    guest.master_card_id = 8;
    d.cards.push_back(std::make_unique<CardData>(guest));
    for (int i = 0; i < 9; ++i) d.list.push_back(d.cards[static_cast<std::size_t>(i)].get());
    d.guest = d.cards.back().get();
    d.skills = {&*d.cards[0]->SkillData(), &*d.cards[4]->SkillData()};
    std::filesystem::remove_all(root);
    return d;
  }();
  return deck;
}

void BM_DeckTotal(benchmark::State& state) {
  Deck& deck = TheDeck();
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    const DeckUtils::StatusParam status = DeckUtils::CalcTotalDeckStatus(deck.list, nullptr, 0, deck.guest, deck.skills);
    benchmark::DoNotOptimize(DeckUtils::CalcSmileStatusParam(status, true));
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_call"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DeckTotal);

// Baseline: the values the computation reads, gathered once into plain arrays.
struct PlainCard {
  int smile, pure, cool;
  bool leaderApplies;
  float smilePercent;
};

void BM_DeckTotalBaseline(benchmark::State& state) {
  Deck& deck = TheDeck();
  PlainCard plain[9];
  for (int i = 0; i < 9; ++i) {
    const CardData& card = *deck.list[static_cast<std::size_t>(i)];
    float percent = 0;
    for (const SkillData* skill : deck.skills)
      if (skill->CheckParamUp(card)) percent += skill->GetPowUpPercent();
    plain[i] = {card.Smile(), card.Pure(), card.Cool(),
                DeckUtils::CulcCenterSkill(*deck.list[4], card).Smile != 0, percent};
  }
  for (auto _ : state) {
    int smile = 0;
    int bonus = 0;
    for (const PlainCard& c : plain) {
      if (c.leaderApplies) bonus += static_cast<int>(std::ceil(0.03f * static_cast<float>(c.smile)));
      bonus += 200;  // guest, fixed
      smile += static_cast<int>((c.smilePercent / 100.0f + 1.0f) * static_cast<float>(c.smile));
      benchmark::DoNotOptimize(c.pure + c.cool);
    }
    benchmark::DoNotOptimize(smile + bonus);
  }
}
BENCHMARK(BM_DeckTotalBaseline);

}  // namespace

BENCHMARK_MAIN();
