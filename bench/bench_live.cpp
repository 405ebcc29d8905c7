// The live core headless: building the markers of a 5000-note chart beside copying and
// sorting its rows, and one auto-play frame (clock, marker timeline, judgement, marker
// system) of a 2000-note chart at 120 fps beside a plain walk over the same markers.
// Reports frame time p50 and p99 (ns) and their share of the 8.33 ms frame, and heap
// allocations per frame after warm-up. Then one judgement (window, status, skill counters)
// with a nine-card deck whose leader's centre skill is filtered by group and two skills in
// play, beside the same judgement with the deck parameter read once beforehand.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Time.h"
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveSkillController.h"
#include "lumeva/live/LiveStatusSystem.h"
#include "lumeva/live/MarkerBuilder.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "unistd.h"
#include "lumeva/live/testing/LiveHarness.h"
#include "lumeva/live/testing/LiveRunFixture.h"
#include "lumeva/live/testing/LiveTestCharts.h"
#include "support/CountingNew.h"

namespace {

using Lumeva::NoteData;


void BM_BuildMarkers5000(benchmark::State& state) {
  const NoteData chart = Lumeva::Testing::DenseChart(5000);
  for (auto _ : state) {
    auto set = Lumeva::Scenes::Live::BuildMarkers(chart, {1.0f, 0.16f, 0.18f});
    benchmark::DoNotOptimize(set.storage.data());
  }
}
BENCHMARK(BM_BuildMarkers5000)->Unit(benchmark::kMicrosecond);

void BM_Baseline_CopySortRows5000(benchmark::State& state) {
  const NoteData chart = Lumeva::Testing::DenseChart(5000);
  for (auto _ : state) {
    auto rows = chart.NoteList();
    std::sort(rows.begin() + 1, rows.end(), [](const auto& a, const auto& b) { return a.m_Time < b.m_Time; });
    benchmark::DoNotOptimize(rows.data());
  }
}
BENCHMARK(BM_Baseline_CopySortRows5000)->Unit(benchmark::kMicrosecond);

constexpr float kDt = 1.0f / 120.0f;

void BM_AutoPlayFrame2000(benchmark::State& state) {
  const NoteData chart = Lumeva::Testing::DenseChart(2000);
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
  const NoteData chart = Lumeva::Testing::DenseChart(2000);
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

// A nine-card deck (cards 1-6 around leader 7, whose centre skill raises group 5's SMILE) with
// the skills of cards 0 and 4 in play, and one marker to judge.
struct JudgementLive {
  std::vector<std::unique_ptr<Tarsk::CardData>> cards;
  std::vector<const Tarsk::CardData*> deck;
  std::unique_ptr<Lumeva::Scenes::Live::LiveSkillController> skills;
  Lumeva::Scenes::Live::MarkerSystem::LiveInputResultControl results;
  Lumeva::Scenes::Live::LiveStatusSystem status;
  Lumeva::Scenes::Live::MarkerData marker;
  std::vector<const Tarsk::SkillData*> playing;
  std::unique_ptr<Lumeva::Scenes::Live::SkillRaisedParam> param;
};

JudgementLive& TheJudgementLive() {
  static JudgementLive live = [] {
    using namespace Lumeva::Scenes::Live;
    Engine::Time::SetClock(std::make_shared<Engine::ManualClock>());
    const auto root = std::filesystem::temp_directory_path() / ("lumeva-bench-live-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root);
    Engine::Application::SetRoot(root);
    if (!Tarsk::ModelTesting::LoadCardTables()) std::abort();
    std::filesystem::remove_all(root);
    JudgementLive j;
    const std::uint32_t ids[9] = {1, 2, 3, 4, 7, 5, 6, 1, 2};
    for (int i = 0; i < 9; ++i) {
      Tarsk::ProtocolData::Card record;
      record.id = static_cast<std::uint64_t>(i + 1);
      record.master_card_id = ids[i];
      record.exp = 100 * i;
      j.cards.push_back(std::make_unique<Tarsk::CardData>(record));
      j.deck.push_back(j.cards.back().get());
    }
    j.skills = std::make_unique<LiveSkillController>([](std::int32_t lo, std::int32_t) { return lo; });
    j.skills->Initialize(j.deck, false, true, nullptr, false);
    j.skills->CheckComboCount(30);  // card 0's skill (combo 30)
    j.skills->UpdateTime(8.0f, 0.0f, false, false);  // and card 4's (every 7.5 s)
    j.playing.reserve(9);
    j.skills->FillPlayingSkillList(j.playing);
    if (j.playing.size() != 2) std::abort();
    j.param = std::make_unique<SkillRaisedParam>(0, j.deck, Tarsk::CARD_TYPE::SMILE);
    j.results.Init(Lumeva::Testing::ShippedWindows(), {}, false);
    const auto rows = StatusSystem::IndexJudgementRows(Lumeva::Testing::ShippedJudgementRows());
    j.status.ScoreControl().Init(rows, 1.0f);
    j.status.ScoreControl().SetBaseScore(40000, 20, 1000);
    j.status.ComboControl().Init(rows, {{0, 0.0f}, {50, 0.05f}, {100, 0.1f}});
    j.status.LifeControl().Init(rows, 1000, true, false, false, false);
    j.marker.UniqueId = 1;
    j.marker.LaneNumber = 4;
    j.marker.MarkerType = Lumeva::Scenes::Live::MarkerType::Tap;
    j.marker.BaseTime = 10.0f;
    j.marker.MissTime = 10.16f;
    return j;
  }();
  return live;
}

// The judgement of a tap 20 ms late and what the live does with it.
template <bool Recompute>
void Judge(JudgementLive& j, std::int32_t precomputed) {
  using R = Tarsk::INPUT_RESULT_TYPE;
  const R t = j.results.GetInputResultType(j.marker, 10.02f).first;
  std::int32_t param = precomputed;
  if constexpr (Recompute) {
    j.skills->FillPlayingSkillList(j.playing);
    param = j.param->Get(j.playing);
  }
  j.status.PushInputResult(j.marker, t, j.skills->GetScoreUpValue(t), param);
  if (t != R::MISS) j.skills->CheckRthyhmIconCount();
  if (t == R::PERFECT) j.skills->CheckPerfectTapCount();
  j.skills->CheckComboCount(j.status.Combo());
  benchmark::DoNotOptimize(j.status.Score());
}

void BM_JudgementNineCardDeckTwoSkills(benchmark::State& state) {
  JudgementLive& j = TheJudgementLive();
  long long allocs = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    Judge<true>(j, 0);
    allocs += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_judgement"] = static_cast<double>(allocs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_JudgementNineCardDeckTwoSkills);

void BM_Baseline_JudgementWithParamReadOnce(benchmark::State& state) {
  JudgementLive& j = TheJudgementLive();
  const std::int32_t param = j.param->Get(j.playing);
  for (auto _ : state) Judge<false>(j, param);
}
BENCHMARK(BM_Baseline_JudgementWithParamReadOnce);

}  // namespace

BENCHMARK_MAIN();
