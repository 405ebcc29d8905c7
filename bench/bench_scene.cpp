// The scene stack: one push of a cached screen and the pop back to the one below (additive
// switches, frames run until each settles), beside a baseline of the same number of frames
// with nothing to switch. And the amount format "{0:#,0}" beside snprintf with grouping done
// by hand.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Player.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/Statics.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/text/LumevaFormatExtensions.h"

namespace {

using Tarsk::SceneType;

// Both loading calls finish on the spot, so the rounds below measure the scene stack and not any
// loading work of a scene.
class BenchScene final : public Tarsk::SceneBase, public Tarsk::ISceneType {
 public:
  // SizeOf stands in until the registered callback sets the real type, so code that runs inside
  // AddComponent still sees SizeOf.
  Tarsk::SceneType m_Type = Tarsk::SceneType::SizeOf;
  Tarsk::SceneType SceneType() const override { return m_Type; }
  void LoadScene(bool, Action done) override { done.Call(); }
  void ReloadScene(bool, Action done) override { done.Call(); }
};

// Statics are reset first, so nothing left by an earlier benchmark reaches this one, and the clock
// is set before the managers are constructed. Each caller holds the returned clock until its
// benchmark ends.
std::shared_ptr<Engine::ManualClock> SetUpEngine() {
  System::Statics::ResetAll();
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  Fenlow::RoutineManager::Construct();
  Fenlow::CoroutineManager::Construct();
  Tarsk::InputManager::Construct();
  // Only these two scenes can be reached by name. The callback takes t by value because it can run
  // long after this loop has ended.
  for (SceneType t : {SceneType::HomeScene, SceneType::MissionScene}) {
    Engine::SceneManager::RegisterScene(Tarsk::SceneName::GetSceneName(t), [t](Engine::Scene) {
      Engine::SceneObject::Create(Tarsk::SceneName::GetSceneName(t))->AddComponent<BenchScene>()->m_Type = t;
    });
  }
  return clock;
}

// The body runs before the test, so the result is at least 1 even when a switch is already over.
// Both conditions must clear: an input lock that outlasts the switch keeps the frames running.
int Settle() {
  int frames = 0;
  do {
    Engine::Player::Frames(1, 1.0 / 60.0);
    ++frames;
  } while (Tarsk::SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0);
  return frames;
}

void BM_PushAndPopCachedScene(benchmark::State& state) {
  auto clock = SetUpEngine();
  Tarsk::SceneController::CleanPushSceneAdditive(SceneType::HomeScene);
  Settle();
  // This untimed round creates the mission scene once, so the timed rounds do not pay for its
  // first load.
  Tarsk::SceneController::PushSceneAdditive(SceneType::MissionScene);
  Settle();
  Tarsk::SceneController::PopScene();
  Settle();
  int frames = 0;
  for (auto _ : state) {
    Tarsk::SceneController::PushSceneAdditive(SceneType::MissionScene);
    frames += Settle();
    Tarsk::SceneController::PopScene();
    frames += Settle();
  }
  // The total covers all iterations and kAvgIterations divides it by their number: 10 rounds of 4
  // frames add up to 40 and are reported as 4.
  state.counters["frames_per_round"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
  System::Statics::ResetAll();
}
BENCHMARK(BM_PushAndPopCachedScene);

// Baseline: the frames of one round with no switch.
void BM_IdleFrames(benchmark::State& state) {
  auto clock = SetUpEngine();
  Tarsk::SceneController::CleanPushSceneAdditive(SceneType::HomeScene);
  Settle();
  for (auto _ : state) {
    // Frames are requested one at a time, as Settle does, so the call overhead matches. The
    // argument has to equal frames_per_round of the push and pop benchmark for the two times to be
    // comparable.
    for (int i = 0; i < static_cast<int>(state.range(0)); ++i) Engine::Player::Frames(1, 1.0 / 60.0);
  }
  System::Statics::ResetAll();
}
BENCHMARK(BM_IdleFrames)->Arg(4);

// The values run from no separator (0, 7, 999) through one (1000, 65536) to two and three, with
// one negative number for the sign.
constexpr std::int64_t kAmounts[] = {0, 7, 999, 1000, 65536, 1234567, -987654321, 2147483647};

void BM_CommaString(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    for (std::int64_t v : kAmounts) {
      out.clear();
      Lumeva::LumevaFormatExtensions::AppendCommaString(out, v);
      benchmark::DoNotOptimize(out.data());
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(kAmounts)));
}
BENCHMARK(BM_CommaString);

void BM_CommaStringNew(benchmark::State& state) {
  for (auto _ : state) {
    for (std::int64_t v : kAmounts) benchmark::DoNotOptimize(Lumeva::LumevaFormatExtensions::ToCommaString(v));
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(kAmounts)));
}
BENCHMARK(BM_CommaStringNew);

// Baseline: snprintf of the digits, then "," inserted every three.
void BM_SnprintfGrouped(benchmark::State& state) {
  char digits[32];
  char out[48];
  for (auto _ : state) {
    for (std::int64_t v : kAmounts) {
      const int n = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(v < 0 ? -v : v));
      int o = 0;
      if (v < 0) out[o++] = '-';
      for (int i = 0; i < n; ++i) {
        // n - i is the number of digits still to write. For 1234567 (n = 7) it is 6 at i = 1 and 3
        // at i = 4, giving 1,234,567. The i > 0 test keeps 999 from starting with a comma.
        if (i > 0 && (n - i) % 3 == 0) out[o++] = ',';
        out[o++] = digits[i];
      }
      out[o] = '\0';
      benchmark::DoNotOptimize(out);
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long long>(std::size(kAmounts)));
}
BENCHMARK(BM_SnprintfGrouped);

}  // namespace

BENCHMARK_MAIN();
