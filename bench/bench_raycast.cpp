// A raycast through the event system over 500 raycast-target images on one overlay canvas
// (the point lies in the topmost few), beside a plain loop testing the same 500 screen
// rectangles (target: within 5 times). Reports the hits found and heap allocations per
// raycast. The raycasts over a screen that stands still reuse the graphics' screen bounds;
// the first raycast after a transform moved works out those of the moved subtree again
// (BM_RaycastAllAfterMove: one image moves a pixel before each raycast).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/CountingNew.h"
#include "system/Statics.h"

namespace {

constexpr int kTargets = 500;

// Image i covers a 100 x 60 cell of a 25 x 20 grid over 1920 x 1080, shifted by i mod 7 so
// that neighbours overlap.
Engine::Rect CellOf(int i) {
  const float x = static_cast<float>(i % 25) * 76.0f + static_cast<float>(i % 7);
  const float y = static_cast<float>(i / 25) * 53.0f;
  return {x, y, 100.0f, 60.0f};
}

const Engine::Vector2 kPoint{700.0f, 500.0f};

struct Scene {
  Scene() {
    System::Statics::ResetAll();
    clock = std::make_shared<Engine::ManualClock>();
    Engine::Time::SetClock(clock);
    Engine::Screen::SetResolution(1920, 1080);
    eventSystem = Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    auto* canvasObject = Engine::SceneObject::CreateUI("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::GraphicRaycaster>();
    for (int i = 0; i < kTargets; ++i) {
      auto* o = Engine::SceneObject::CreateUI("Image");
      o->transform()->SetParent(canvasObject->transform(), false);
      auto* rt = static_cast<Engine::RectTransform*>(o->transform());
      const Engine::Rect cell = CellOf(i);
      rt->setPivot({0, 0});
      rt->setSizeDelta(cell.size());
      rt->setPosition(Engine::Vector3(cell.x, cell.y, 0));
      o->AddComponent<Engine::Image>();
    }
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();  // draws once, so the graphics have their depth
    moved = static_cast<Engine::RectTransform*>(canvasObject->transform()->GetChild(kTargets / 2));
  }
  ~Scene() { System::Statics::ResetAll(); }

  std::shared_ptr<Engine::ManualClock> clock;
  Engine::EventSystem* eventSystem = nullptr;
  Engine::RectTransform* moved = nullptr;
};

void BM_RaycastAll(benchmark::State& state) {
  Scene scene;
  Engine::PointerEventData data(scene.eventSystem);
  data.position = kPoint;
  std::vector<Engine::RaycastResult> hits;
  scene.eventSystem->RaycastAll(data, hits);  // warm the result list
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    scene.eventSystem->RaycastAll(data, hits);
    allocations += Bench::AllocationCount() - before;
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
  state.counters["allocs_per_raycast"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RaycastAll);

// The first raycast after a transform moved: the moved graphic's screen bounds again.
void BM_RaycastAllAfterMove(benchmark::State& state) {
  Scene scene;
  Engine::PointerEventData data(scene.eventSystem);
  data.position = kPoint;
  std::vector<Engine::RaycastResult> hits;
  scene.eventSystem->RaycastAll(data, hits);
  const Engine::Vector2 home = scene.moved->anchoredPosition();
  int step = 0;
  for (auto _ : state) {
    scene.moved->setAnchoredPosition(home + Engine::Vector2{static_cast<float>(++step % 2), 0.0f});
    scene.eventSystem->RaycastAll(data, hits);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_RaycastAllAfterMove);

// The baseline: the same rectangles tested in a plain loop, the last hit first.
void BM_PlainRectLoop(benchmark::State& state) {
  std::vector<Engine::Rect> rects;
  for (int i = 0; i < kTargets; ++i) rects.push_back(CellOf(i));
  std::vector<int> hits;
  hits.reserve(kTargets);
  for (auto _ : state) {
    hits.clear();
    for (int i = kTargets - 1; i >= 0; --i)
      if (rects[static_cast<std::size_t>(i)].Contains(kPoint)) hits.push_back(i);
    benchmark::DoNotOptimize(hits.data());
  }
  state.counters["hits"] = static_cast<double>(hits.size());
}
BENCHMARK(BM_PlainRectLoop);

}  // namespace

BENCHMARK_MAIN();
