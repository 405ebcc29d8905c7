#pragma once
// Runs one engine frame per benchmark iteration on a manual clock at 60 fps and reports the
// heap allocations per frame (counter "allocs_per_frame"). Link bench_counting_new.

#include <benchmark/benchmark.h>

#include "engine/Player.h"
#include "engine/Time.h"
#include "support/CountingNew.h"

namespace Bench {

inline void MeasureFrames(benchmark::State& state, Engine::ManualClock& clock) {
  long long allocations = 0;
  for (auto _ : state) {
    clock.Advance(1.0 / 60.0);
    const long long before = AllocationCount();
    Engine::Player::Frame();
    allocations += AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}

}  // namespace Bench
