// One frame of the engine loop with 1000 registered update routines and 1000 running
// coroutines (half waiting a frame at a time, half in WaitForFrames), beside calling the
// same number of plain std::function objects. Reports heap allocations per frame.
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/runtime/Waits.h"
#include "support/CountingNew.h"
#include "support/FrameLoop.h"
#include "system/Statics.h"

namespace {

constexpr int kCount = 1000;

// Adds up the frame times so that each update has a visible effect and costs about as much as the
// baseline's lambda.
class Ticker final : public Fenlow::FenlowBehaviour, public Fenlow::IUpdateRoutine {
 public:
  void OnUpdate(float deltaTime) override { m_Sum += deltaTime; }
  float m_Sum = 0;
};

// Has no end of its own. The coroutine keeps the reference, so the counter must outlive every
// resume.
Engine::Coroutine Spin(int& counter) {
  for (;;) {
    ++counter;
    co_yield nullptr;
  }
}

Engine::Coroutine Waiting(int& counter) {
  for (;;) {
    ++counter;
    // A new wait is built on each pass, so making it belongs to the measured frame cost.
    co_yield Fenlow::WaitForFrames(2);
  }
}

void BM_FramePasses(benchmark::State& state) {
  // The library may call this function several times while it settles on an iteration count, so
  // each call first drops the routines left by the one before.
  System::Statics::ResetAll();
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  int steps = 0;
  for (int i = 0; i < kCount; ++i) {
    auto* ticker = Engine::SceneObject::Create("ticker")->AddComponent<Ticker>();
    Fenlow::RoutineManager::Update(ticker);
    // Even indices spin and odd ones wait, which gives 500 of each.
    if (i % 2 == 0) ticker->ProcessCoroutine(Spin(steps));
    else ticker->ProcessCoroutine(Waiting(steps));
  }
  for (int i = 0; i < 10; ++i) Engine::Player::Frames(1, 1.0 / 60.0);  // warm-up

  Bench::MeasureFrames(state, *clock);
  // A fixed figure, 1000 update routines plus 1000 coroutines, not a tally taken while running.
  state.counters["calls_per_frame"] = 2 * kCount;
  benchmark::DoNotOptimize(steps);
  // Done while steps is still in scope, because the coroutines hold a reference to it.
  System::Statics::ResetAll();
}
BENCHMARK(BM_FramePasses)->Unit(benchmark::kMicrosecond);

// Baseline: the same number of calls through plain std::function objects.
void BM_PlainStdFunctions(benchmark::State& state) {
  float sum = 0;
  int steps = 0;
  std::vector<std::function<void(float)>> routines;
  std::vector<std::function<void()>> bodies;
  for (int i = 0; i < kCount; ++i) {
    routines.emplace_back([&sum](float dt) { sum += dt; });
    bodies.emplace_back([&steps] { ++steps; });
  }
  long long allocations = 0;
  for (auto _ : state) {
    // Read inside the loop, around the calls alone, so filling the two vectors above is not
    // counted.
    const long long before = Bench::AllocationCount();
    for (auto& r : routines) r(1.0f / 60.0f);
    for (auto& b : bodies) b();
    allocations += Bench::AllocationCount() - before;
    benchmark::DoNotOptimize(sum);
  }
  // The total over all passes divided by their number, so a single allocation in 1000 passes would
  // show as 0.001.
  state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["calls_per_frame"] = 2 * kCount;
  benchmark::DoNotOptimize(steps);
}
BENCHMARK(BM_PlainStdFunctions)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
