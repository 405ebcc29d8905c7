// The live core headless: building the markers of a 5000-note chart beside copying and
// sorting its rows, and one auto-play frame (clock, marker timeline, judgement, marker
// system) of a 2000-note chart at 120 fps beside a plain walk over the same markers.
// Reports frame time p50 and p99 (ns) and their share of the 8.33 ms frame, and heap
// allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "lumeva/live/MarkerBuilder.h"
#include "lumeva/live/testing/LiveHarness.h"
#include "lumeva/live/testing/LiveTestCharts.h"
#include "support/CountingNew.h"

namespace {

using Lumeva::NoteData;

// Eighth notes at 150 BPM (0.2 s) across the lanes, a pair every fourth step and a
// two-beat hold every tenth.
NoteData Chart(int notes) {
  std::vector<Lumeva::Testing::Row> rows;
  int id = 1;
  int num = 16;
  std::vector<int> busyUntil(9, 0);
  while (id <= notes) {
    const float t = 60.0f / 150.0f / 4.0f * static_cast<float>(num);
    int lane = (num / 2) % 9;
    while (busyUntil[static_cast<std::size_t>(lane)] >= num) lane = (lane + 1) % 9;
    if (id % 10 == 0 && id + 1 <= notes) {
      rows.push_back({id, num, lane, t, 1, 0, id + 1});
      rows.push_back({id + 1, num + 8, lane, 60.0f / 150.0f / 4.0f * static_cast<float>(num + 8), 1, id, 0});
      busyUntil[static_cast<std::size_t>(lane)] = num + 8;
      id += 2;
    } else {
      rows.push_back({id++, num, lane, t});
      int other = (lane + 4) % 9;
      if (id % 4 == 0 && id <= notes && busyUntil[static_cast<std::size_t>(other)] < num)
        rows.push_back({id++, num, other, t});
    }
    num += 2;
  }
  return Lumeva::Testing::MakeChart(rows);
}

void BM_BuildMarkers5000(benchmark::State& state) {
  const NoteData chart = Chart(5000);
  for (auto _ : state) {
    auto set = Lumeva::Scenes::Live::BuildMarkers(chart, {1.0f, 0.16f, 0.18f});
    benchmark::DoNotOptimize(set.storage.data());
  }
}
BENCHMARK(BM_BuildMarkers5000)->Unit(benchmark::kMicrosecond);

void BM_Baseline_CopySortRows5000(benchmark::State& state) {
  const NoteData chart = Chart(5000);
  for (auto _ : state) {
    auto rows = chart.NoteList();
    std::sort(rows.begin() + 1, rows.end(), [](const auto& a, const auto& b) { return a.m_Time < b.m_Time; });
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_Baseline_CopySortRows5000)->Unit(benchmark::kMicrosecond);

constexpr float kDt = 1.0f / 120.0f;

void BM_AutoPlayFrame2000(benchmark::State& state) {
  const NoteData chart = Chart(2000);
  const float length = chart.NoteList().back().Time() + 1.0f;
  std::vector<double> ns;
  long long allocs = 0, frames = 0;
  auto live = std::make_unique<Lumeva::Testing::LiveHarness>(chart, true, length);
  for (int i = 0; i < 240; ++i) live->Frame(kDt);  // warm-up: start wait and first groups
  for (auto _ : state) {
    if (live->clock.CurrentState() == Lumeva::Scenes::Live::LiveTimeController::State::Done) {
      state.PauseTiming();
      live = std::make_unique<Lumeva::Testing::LiveHarness>(chart, true, length);
      for (int i = 0; i < 240; ++i) live->Frame(kDt);
      state.ResumeTiming();
    }
    const long long before = Bench::AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    live->Frame(kDt);
    const auto t1 = std::chrono::steady_clock::now();
    allocs += Bench::AllocationCount() - before;
    ++frames;
    ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
  }
  std::sort(ns.begin(), ns.end());
  const double p50 = ns[ns.size() / 2];
  const double p99 = ns[std::min(ns.size() - 1, ns.size() * 99 / 100)];
  state.counters["p50_ns"] = p50;
  state.counters["p99_ns"] = p99;
  state.counters["p99_pct_of_8.33ms"] = p99 / 8.333e6 * 100.0;
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
}
BENCHMARK(BM_AutoPlayFrame2000)->Iterations(60000);

void BM_Baseline_WalkMarkersFrame2000(benchmark::State& state) {
  const NoteData chart = Chart(2000);
  auto set = Lumeva::Scenes::Live::BuildMarkers(chart, {1.0f, 0.16f, 0.18f});
  float t = 0.0f;
  std::size_t head = 0;
  for (auto _ : state) {
    t += kDt;
    while (head < set.storage.size() && set.storage[head]->BaseTime <= t) ++head;
    if (head == set.storage.size()) head = 0, t = 0.0f;
    benchmark::DoNotOptimize(head);
  }
}
BENCHMARK(BM_Baseline_WalkMarkersFrame2000);

}  // namespace

BENCHMARK_MAIN();
