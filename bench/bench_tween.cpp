// One frame of the engine loop with 500 running tweens of mixed kinds (position, scale,
// rotation, anchored position, canvas-group alpha, renderer colour, sprite alpha, number),
// looping and ping-ponging with mixed methods, beside a plain loop that does the same
// factor stepping, easing and interpolation over the same values. Reports heap allocations
// per frame and the time per tween (seconds, shown with an SI prefix: 50n is 50 ns).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/Player.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenNumbers.h"
#include "fenlow/tween/TweenTransforms.h"
#include "support/CountingNew.h"
#include "support/FrameLoop.h"
#include "system/Statics.h"

namespace {

// 500 is 62 × 8 + 4, so kinds 0 to 3 get 63 tweens each and kinds 4 to 7 get 62.
constexpr int kCount = 500;
constexpr int kKinds = 8;

// Derives the settings from the index alone, so each run gets the same mix. Returns the concrete
// type so that the caller can chain setTo, whose argument differs by kind. As the number of kinds
// is even, a kind keeps one style: even kinds loop, odd kinds ping-pong.
template <class T>
T* Configure(T* tween, int i) {
  tween->setStyle(i % 2 == 0 ? Fenlow::Tween::Style::Loop : Fenlow::Tween::Style::PingPong);
  tween->setMethod(static_cast<Fenlow::Tween::Method>(i % 6));
  // Durations run from 0.5 s (i = 0) to 0.99 s (i = 49) and then repeat; BM_PlainLoop uses the
  // reciprocal of the same formula as its speed.
  tween->setDurationBase(0.5f + 0.01f * static_cast<float>(i % 50));
  tween->setUpdatesSmoothly(i % 3 != 0);
  int ticks = 0;
  // The counter is captured by value, so each tween's callback owns and changes its own copy.
  tween->setOnTweening([ticks]() mutable { ++ticks; });
  return tween;
}

// Makes one object per tween and starts it. Kind 3 moves an anchored position and therefore gets a
// UI object.
void AddTween(int i) {
  Engine::SceneObject* o = (i % kKinds) == 3 ? Engine::SceneObject::CreateUI("t") : Engine::SceneObject::Create("t");
  switch (i % kKinds) {
    case 0: Configure(o->AddComponent<Fenlow::TweenPosition>(), i)->setTo({1, 2, 3}); break;
    case 1: Configure(o->AddComponent<Fenlow::TweenScale>(), i)->setTo({2, 2, 2}); break;
    case 2: Configure(o->AddComponent<Fenlow::TweenRotation>(), i)->setTo({0, 180, 45}); break;
    case 3: Configure(o->AddComponent<Fenlow::TweenAnchoredPosition>(), i)->setTo({100, 50}); break;
    case 4:
      // In cases 4 to 6 the component to be animated goes onto the object before the tween that
      // drives it.
      o->AddComponent<Engine::CanvasGroup>();
      Configure(o->AddComponent<Fenlow::TweenCanvasGroupAlpha>(), i);
      break;
    case 5:
      o->AddComponent<Engine::CanvasRenderer>();
      Configure(o->AddComponent<Fenlow::TweenCanvasRendererColor>(), i)->setTo({1, 0, 0, 0.5f});
      break;
    case 6:
      o->AddComponent<Engine::SpriteRenderer>();
      Configure(o->AddComponent<Fenlow::TweenSpriteRendererAlpha>(), i);
      break;
    default: Configure(o->AddComponent<Fenlow::TweenInteger>(), i)->setTo(1000); break;
  }
  // Finds the tween through its base type, since the switch keeps no pointer to it; other
  // components give null in the cast and are skipped.
  for (Engine::Component* c : o->components())
    if (auto* tween = dynamic_cast<Fenlow::TweenBase*>(c)) tween->BeginForward();
}

void BM_TweenFrame(benchmark::State& state) {
  System::Statics::ResetAll();
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  Fenlow::RoutineManager::Construct();
  for (int i = 0; i < kCount; ++i) AddTween(i);
  // Runs 20 frames, about 0.33 s of clock time, before measuring, so that first-use work stays out
  // of the counted frames.
  for (int i = 0; i < 20; ++i) Engine::Player::Frames(1, 1.0 / 60.0);  // warm-up

  Bench::MeasureFrames(state, *clock);
  // Rate and invert together give elapsed time divided by iterations × 500: a frame of 25 µs shows
  // as 50 ns per tween.
  state.counters["time_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  System::Statics::ResetAll();
}
BENCHMARK(BM_TweenFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same stepping, easing and interpolation over plain values in one array.
struct PlainTween {
  float factor = 0.0f;
  // Factor change per second; negative while a ping-pong tween runs backwards.
  float speed = 1.0f;
  int method = 0;
  bool pingPong = false;
  Engine::Vector3 from, to, value;
};

// Expects t from 0 to 1, which the caller's clamp ensures. Method 0 falls to the default and stays
// linear. Method 3 is slow at both ends: t = 0.25 gives 0.25 - 1 / 6.283, about 0.09.
float PlainEase(int method, float t) {
  switch (method) {
    case 1:
    case 2: return 1.0f - static_cast<float>(std::sin(1.5707964 * (1.0 - t)));
    case 3: return t - static_cast<float>(std::sin(6.2831855 * t)) / 6.2831855f;
    case 4: return Fenlow::TweenBase::Bounce(t);
    case 5: return 1.0f - Fenlow::TweenBase::Bounce(1.0f - t);
    default: return t;
  }
}

void BM_PlainLoop(benchmark::State& state) {
  std::vector<PlainTween> tweens(kCount);
  for (int i = 0; i < kCount; ++i) {
    tweens[static_cast<std::size_t>(i)].method = i % 6;
    tweens[static_cast<std::size_t>(i)].pingPong = i % 2 != 0;
    tweens[static_cast<std::size_t>(i)].speed = 1.0f / (0.5f + 0.01f * static_cast<float>(i % 50));
    tweens[static_cast<std::size_t>(i)].to = {1, 2, 3};
  }
  const float dt = 1.0f / 60.0f;
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    for (PlainTween& t : tweens) {
      // A 0.5 s tween has speed 2, so it moves by 1/30 a frame and takes about 30 frames for one
      // pass.
      t.factor += dt * t.speed;
      if (t.factor > 1.0f || t.factor < 0.0f) {
        if (t.pingPong) {
          // Reflects the overshoot back into the range: 1.02 becomes 0.98, and -0.02 becomes 0.02.
          // The speed must flip along with it, or the next step would leave the range again.
          t.factor = t.factor > 1.0f ? 1.0f - (t.factor - std::floor(t.factor)) : -t.factor - std::floor(-t.factor);
          t.speed = -t.speed;
        } else {
          // Looping keeps the overshoot instead of restarting at zero: 1.02 becomes 0.02.
          t.factor -= std::floor(t.factor);
        }
      }
      const float p = PlainEase(t.method, Engine::Mathf::Clamp01(t.factor));
      t.value = t.from * (1.0f - p) + t.to * p;
    }
    allocations += Bench::AllocationCount() - before;
    benchmark::DoNotOptimize(tweens.data());
    // Together with DoNotOptimize this makes the compiler treat the array as read, so the value
    // writes can't be dropped.
    benchmark::ClobberMemory();
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["time_per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * kCount,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PlainLoop)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
