// The mission list's reward lookups: 500 missions over 2000 reward rows (four per set, the
// sets in shuffled table order). For every mission the list reads its reward rows, asks whether
// one is a card (the special-reward rule) and takes the first (the filter's kind). The plain scan
// walks every reward row per mission; the index groups the rows by set id once (built in the
// measured loop too) and probes a hash per mission; a third run probes an index already built.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "lumeva/mission/MissionRewardIndex.h"
#include "tarsk/enums/RewardTypeExtensions.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"

namespace {

constexpr int kMissions = 500;
constexpr int kRowsPerSet = 4;

struct Sample {
  std::vector<Tarsk::MstPtr<Tarsk::MissionRewardMst>> rows;
  std::vector<std::uint32_t> missionRewardIds;
};

const Sample& Data() {
  static const Sample sample = [] {
    std::string csv = "id,number,type,give_type,value,level,amount,master_release_label_id\n";
    std::vector<std::string> lines;
    for (int set = 1; set <= kMissions; ++set)
      for (int n = 1; n <= kRowsPerSet; ++n) {
        const char* type = (set % 7 == 0 && n == 2) ? "CARD,GIFT,1011,1" : "GEM,GIFT,0,0";
        lines.push_back(std::to_string(1000 + set) + "," + std::to_string(n) + "," + type + "," + std::to_string(n * 10) + ",1");
      }
    std::mt19937 random(7);
    std::shuffle(lines.begin(), lines.end(), random);
    for (const auto& line : lines) csv += line + "\n";
    Sample s;
    for (auto& row : Tarsk::MissionRewardMstTable::ParseCsvToObjects(csv))
      s.rows.push_back(std::make_shared<const Tarsk::MissionRewardMst>(std::move(row)));
    for (int set = 1; set <= kMissions; ++set) s.missionRewardIds.push_back(static_cast<std::uint32_t>(1000 + set));
    return s;
  }();
  return sample;
}

// What the list takes from one mission's rows.
struct Seen {
  int special = 0;
  std::int64_t firstAmount = 0;
};

void BM_MissionList_PlainScan(benchmark::State& state) {
  const auto& data = Data();
  for (auto _ : state) {
    Seen seen;
    for (const auto id : data.missionRewardIds) {
      std::vector<Tarsk::MstPtr<Tarsk::MissionRewardMst>> rows;
      for (const auto& row : data.rows)
        if (row->Id() == id) rows.push_back(row);
      seen.special += std::any_of(rows.begin(), rows.end(), [](const auto& r) { return Tarsk::RewardTypeExtensions::IsCard(r->Type()); });
      if (!rows.empty()) seen.firstAmount += rows.front()->Amount();
    }
    benchmark::DoNotOptimize(seen);
  }
  state.counters["missions"] = kMissions;
}
BENCHMARK(BM_MissionList_PlainScan)->Unit(benchmark::kMicrosecond);

void BM_MissionList_RewardIndex(benchmark::State& state) {
  const auto& data = Data();
  for (auto _ : state) {
    const Lumeva::MissionRewardIndex index(data.rows);
    Seen seen;
    for (const auto id : data.missionRewardIds) {
      const auto rows = index.Find(id);
      seen.special += std::any_of(rows.begin(), rows.end(), [](const auto& r) { return Tarsk::RewardTypeExtensions::IsCard(r->Type()); });
      if (!rows.empty()) seen.firstAmount += rows.front()->Amount();
    }
    benchmark::DoNotOptimize(seen);
  }
  state.counters["missions"] = kMissions;
}
BENCHMARK(BM_MissionList_RewardIndex)->Unit(benchmark::kMicrosecond);

void BM_MissionList_RewardIndexBuilt(benchmark::State& state) {
  const auto& data = Data();
  const Lumeva::MissionRewardIndex index(data.rows);
  for (auto _ : state) {
    Seen seen;
    for (const auto id : data.missionRewardIds) {
      const auto rows = index.Find(id);
      seen.special += std::any_of(rows.begin(), rows.end(), [](const auto& r) { return Tarsk::RewardTypeExtensions::IsCard(r->Type()); });
      if (!rows.empty()) seen.firstAmount += rows.front()->Amount();
    }
    benchmark::DoNotOptimize(seen);
  }
  state.counters["missions"] = kMissions;
}
BENCHMARK(BM_MissionList_RewardIndexBuilt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
