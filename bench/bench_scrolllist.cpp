// Flinging a virtualised list of 10,000 entries on a 1080 x 1920 screen: a 1000 px view of
// 100 px rows (12 rows, each an image and a number label), the content moving 260 px a frame
// so that two or three rows are re-bound every frame, beside the same screen standing still
// and the same fling with rows bent along an arc by a scroll curve.
// Reported per frame: time, and heap allocations after warm-up (counter "allocs_per_frame";
// 0 expected in both).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "support/CountingNew.h"
#include "system/Statics.h"
#include "tarsk/ui/controls/ScrollBase.h"

namespace {

constexpr int kEntries = 10000;
// With rows 100 px apart this is 2.6 rows a frame, or 13 rows in five frames.
constexpr float kFlingPerFrame = 260.0f;

class NumberItem : public Tarsk::ScrollItemBase {
 public:
  Engine::Ref<Engine::Text> label;
};

class NumberList : public Tarsk::ScrollBase<NumberItem> {};

// The meaning of size depends on the anchors. Where they coincide it is the size itself, as for
// the 900 x 1000 list. Where they are stretched it is added to the parent's size: {0, 0} makes the
// view fill the list, and -40 makes the label 820 px wide in an 860 px row.
Engine::SceneObject* Node(const char* name, Engine::Transform* parent, Engine::Vector2 anchorMin,
                          Engine::Vector2 anchorMax, Engine::Vector2 pivot, Engine::Vector2 size) {
  auto* o = Engine::SceneObject::CreateUI(name);
  o->transform()->SetParent(parent, false);
  auto* rt = static_cast<Engine::RectTransform*>(o->transform());
  rt->setAnchorMin(anchorMin);
  rt->setAnchorMax(anchorMax);
  rt->setPivot(pivot);
  rt->setSizeDelta(size);
  rt->setAnchoredPosition({0, 0});
  return o;
}

// Owns the clock, while list and content are plain pointers to components of the engine's scene,
// so they must not be used once the destructor has reset the statics.
struct ListScreen {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  NumberList* list = nullptr;
  Tarsk::ScrollContent* content = nullptr;
  // A running sum of the pixels requested by Fling, not a position read back from the list.
  float moved = 0;
  float direction = 1;

  explicit ListScreen(bool curved) {
    System::Statics::ResetAll();
    Engine::Time::SetClock(clock);
    Engine::Screen::SetResolution(1080, 1920);
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    auto* canvasObject = Engine::SceneObject::CreateUI("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::GraphicRaycaster>();
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    const Engine::Vector2 c{0.5f, 0.5f};
    auto* root = Node("List", canvasObject->transform(), c, c, c, {900, 1000});
    // The root stays inactive until the view, content, row prefab and callback are all in place,
    // so the list does not become active half configured.
    root->SetActive(false);
    list = root->AddComponent<NumberList>();
    auto* view = Node("View", root->transform(), {0, 0}, {1, 1}, c, {0, 0});
    view->AddComponent<Engine::Image>()->setColor({0.95f, 0.95f, 0.97f, 1});
    view->AddComponent<Engine::RectMask2D>();
    auto* scroll = view->AddComponent<Tarsk::ScrollRectUI>();
    scroll->setHorizontal(false);
    // Anchors and pivot lie on the top edge, so a change of height extends the content downwards
    // and row 0 stays at the top.
    auto* contentObject = Node("Content", view->transform(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 1000});
    content = contentObject->AddComponent<Tarsk::ScrollContent>();
    scroll->setContent(static_cast<Engine::RectTransform*>(contentObject->transform()));
    auto* item = Node("Item", contentObject->transform(), c, c, c, {860, 90});
    item->AddComponent<Engine::Image>()->setColor({1, 0.8f, 0.9f, 1});
    auto* prefab = item->AddComponent<NumberItem>();
    auto* labelObject = Node("Label", item->transform(), {0, 0}, {1, 1}, c, {-40, 0});
    auto* label = labelObject->AddComponent<Engine::Text>();
    label->setFontSize(40);
    label->setAlignment(Engine::TextAlignmentOptions::Left);
    prefab->label = label;
    // The spacing of 100 against a row height of 90 leaves a 10 px gap between rows.
    list->Configure(scroll, content, prefab, 100);
    // The keys go from 0 up to 1 at the midpoint and back to 0, so rows are shifted most halfway
    // along the curve.
    if (curved) list->SetScrollCurveX(true, {{0, 0, 4, 4}, {0.5f, 1, 0, 0}, {1, 0, -4, -4}}, 60);
    // Set before Create, so the first rows bound already get their text.
    list->OnInitializeItem = [](NumberItem* i) {
      if (i->label) i->label->SetText("No. {0}", i->Index());
    };
    root->SetActive(true);
    list->Create(kEntries, nullptr);
    Frames(3);
  }
  ~ListScreen() { System::Statics::ResetAll(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // The clock moves first, so the frame that follows sees the new time. Every frame is exactly a
  // 60th of a second, however long it takes to compute.
  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
  }
  void Fling() {
    // Back and forth over the first 9,000 rows, so the ends never clamp the motion.
    if (moved > 900000.0f) direction = -1;
    // The turn is made on the call after a limit is passed: 3462 steps of 260 reach 900120, and
    // the next call goes back.
    if (moved < 0.0f) direction = 1;
    list->ScrollAsPixel(kFlingPerFrame * direction);
    moved += kFlingPerFrame * direction;
  }
};

void Measure(benchmark::State& state, bool fling, bool curved = false) {
  ListScreen screen(curved);
  // When flinging, these 3600 frames go past the upper turn: 3462 forward and 138 back, so timing
  // starts at 864240 px and moving up the list. The highest row numbers have been shown by then.
  for (int i = 0; i < 3600; ++i) {  // warm-up: one pass over the rows, so label buffers have grown
    if (fling) screen.Fling();
    screen.Frame();
  }
  long long allocations = 0;
  for (auto _ : state) {
    if (fling) screen.Fling();
    // The two readings enclose the frame alone. Fling is part of the measured time but not of the
    // allocation count.
    const long long before = Bench::AllocationCount();
    screen.Frame();
    allocations += Bench::AllocationCount() - before;
  }
  // Dividing as doubles keeps rare allocations visible: one in 1000 frames shows as 0.001 and not
  // as 0.
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["rows"] = static_cast<double>(screen.list->ItemCount());
}

void BM_ScrollListFling(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_ScrollListFling)->Unit(benchmark::kMillisecond);

void BM_ScrollListFlingCurved(benchmark::State& state) { Measure(state, true, true); }
BENCHMARK(BM_ScrollListFlingCurved)->Unit(benchmark::kMillisecond);

void BM_ScrollListStill(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_ScrollListStill)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
