// A steady frame of a mission-clear toast (five rows standing in their wait, the window's
// slide and fade ended, its timer running) on a 1920 x 1080 screen, beside the same screen
// with no toast. Reported per frame: time, and heap allocations after warm-up (counter
// "allocs_per_frame"; 0 expected in both).
#include <benchmark/benchmark.h>

#include <any>
#include <memory>
#include <vector>

#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/events/EventSystem.h"
#include "engine/events/GraphicRaycaster.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/notice/MissionClearNotice.h"
#include "support/CountingNew.h"
#include "system/Statics.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace {

struct ToastScreen {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  Tarsk::Notice::MissionClearNoticeChannel* channel = nullptr;

  explicit ToastScreen(bool toast) {
    System::Statics::ResetAll();
    Engine::Time::SetClock(clock);
    Engine::Screen::SetResolution(1920, 1080);
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    // The built templates and art, as the client reads them.
    Engine::Application::SetResourcesPath(LUMEVA_UI_BUILT);
    Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT));
    auto* canvasObject = Engine::SceneObject::CreateUI("Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::GraphicRaycaster>();
    Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
    canvasObject->AddComponent<Engine::Image>()->setColor({0.97f, 0.91f, 0.94f, 1});
    auto* layer = Engine::SceneObject::CreateUI("NoticeLayer");
    layer->transform()->SetParent(canvasObject->transform(), false);
    auto* manager = layer->AddComponent<Tarsk::NoticeManager>();
    Engine::SceneObject* root = Engine::SceneTemplate::Load("notice/NoticeChannels")->Instantiate(layer->transform());
    channel = root->GetComponentInChildren<Tarsk::Notice::MissionClearNoticeChannel>(true);
    manager->SetChannels({channel});
    if (toast) {
      Tarsk::Notice::MissionList missions;
      for (std::uint32_t id = 1; id <= 5; ++id)
        missions.push_back(std::make_shared<const Tarsk::MissionMst>(
            id, "ライブを" + std::to_string(id) + "回クリア", std::string(), Tarsk::MISSION_TYPE::DAILY, 0u,
            Tarsk::MISSION_CONDITION_TYPE::LIVE_CLEAR_COUNT, std::vector<std::uint32_t>{}, static_cast<std::int32_t>(id), 0u,
            100, 1u));
      // A wait far longer than the run, so every measured frame is a frame of the standing toast.
      auto input = std::make_shared<const Tarsk::Notice::MissionClearNoticeChannel::MyInput>(
          Tarsk::Notice::MissionClearNoticeChannel::MyInput{std::move(missions), 1.0e7f});
      Tarsk::NoticeManager::Push(Tarsk::NoticeChannelName::MissionClear, std::any(input));
    }
  }
  ~ToastScreen() { System::Statics::ResetAll(); }

  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
  }
};

void Measure(benchmark::State& state, bool toast) {
  ToastScreen screen(toast);
  for (int i = 0; i < 120; ++i) screen.Frame();  // the appear has ended
  long long allocations = 0;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    screen.Frame();
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.counters["rows"] = static_cast<double>(screen.channel->Window()->ShownCount());
}

void BM_MissionClearToastSteadyFrame(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_MissionClearToastSteadyFrame)->Unit(benchmark::kMicrosecond);

// Baseline: the same screen with the channels at rest.
void BM_EmptyFrame(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
