// A draw's reveal on the engine's frame: one frame of the gacha play scene holding a ten-card
// staging with its card list shown beside the revealed card (0 allocations per frame, counted),
// beside one engine frame with no scene at all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/gacha/GachaPlayScene.h"
#include "support/CountingNew.h"
#include "support/UiWorld.h"
#include "support/FrameLoop.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/system/InputManager.h"

namespace {

namespace fs = std::filesystem;
using Lumeva::GachaPlayScene;

// Copies the PNG files lying directly in the source folder and replaces those of the same name. It
// does not go into subfolders, so callers name each folder they need. A source folder that does
// not exist throws.
void RevealCopyPictures(const fs::path& from, const fs::path& to) {
  const fs::path target = fs::path(Engine::Application::resourcesPath()) / to;
  fs::create_directories(target);
  for (const auto& f : fs::directory_iterator(from))
    if (f.path().extension() == ".png") fs::copy_file(f.path(), target / f.path().filename(), fs::copy_options::overwrite_existing);
}

// Holds the clock and the staged scene shared by both benchmarks. A null play means that nothing
// is staged, and both benchmarks test it to decide what to set up or take down.
struct RevealWorld {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  GachaPlayScene* play = nullptr;

  RevealWorld() {
    // The manual clock is in place before the UI world starts, so time moves only when a frame
    // advances it.
    Engine::Time::SetClock(clock);
    Bench::StartUiWorld("lumeva-bench-gacha-reveal-");
    for (const Tarsk::MstTableInfo* table : Tarsk::MstTableRegistry::All()) {
      const std::string_view asset(table->AssetPath);
      // Drops the asset path up to its first slash: "a/b/c" reads mst/b/c.csv. Without a slash,
      // find returns npos, npos + 1 wraps to 0 and the whole path is kept.
      std::ifstream in(fs::path(LUMEVA_CONTENT_DIR) / "mst" / (std::string(asset.substr(asset.find('/') + 1)) + ".csv"), std::ios::binary);
      // A table with no sample CSV is skipped, while one whose CSV is there but does not load ends
      // the program.
      if (!in) continue;
      std::stringstream csv;
      csv << in.rdbuf();
      Tarsk::MstTesting::WriteFile(table->AssetPath, Tarsk::MstTesting::FileOf(*table, csv.str()));
      if (!Tarsk::MstTesting::LoadTable(*table)) std::abort();
    }
    for (const char* folder : {"UI/Gacha", "UI/Gacha/Reveal", "UI/Nodes"})
      RevealCopyPictures(fs::path(LUMEVA_UI_BUILT) / folder, folder);
    RevealCopyPictures(fs::path(LUMEVA_UI_BUILT) / "BundleObjects/GachaPlay/Prefab/Bg", "BundleObjects/GachaPlay/Prefab/Bg");
    // The icon tables the card front's nodes read.
    const fs::path tables = fs::path(Engine::Application::resourcesPath()) / "UI/Nodes/Tables";
    fs::create_directories(tables);
    for (const auto& f : fs::directory_iterator(fs::path(LUMEVA_UI_CONTENT) / "nodes" / "tables"))
      fs::copy_file(f.path(), tables / f.path().filename(), fs::copy_options::overwrite_existing);
    // Scene and node templates come from the content folder and other paths from the built one, so
    // "scenes/GachaPlayScene" goes to content. Both sources are captured by value because the
    // function outlives this constructor.
    Engine::SceneTemplate::SetSource([content = Engine::SceneTemplate::FolderSource(LUMEVA_UI_CONTENT),
                                      built = Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT)](const std::string& path) {
      return path.starts_with("scenes/") || path.starts_with("nodes/") ? content(path) : built(path);
    });
  }
  void Frame() {
    // Time moves before the frame runs, so the frame sees a step of 1/60 s.
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
  }
  // The ten-card staging at its first reveal, waiting for a tap, with the card list shown.
  void Stage() {
    auto* object = Engine::SceneTemplate::Load("scenes/GachaPlayScene")->Instantiate(nullptr);
    play = object->GetComponent<GachaPlayScene>();
    Lumeva::GachaSceneData::ResultList cards;
    for (std::uint32_t id : {1001u, 1003u, 1002u, 1005u, 1012u, 1007u, 1004u, 1009u, 1013u, 1011u})
      cards.push_back(Tarsk::GachaResultData::CreateCardData(id));
    // The input data is handed over before ReloadScene, so the ten cards are there when the scene
    // reloads.
    play->SetInputData(Lumeva::GachaSceneData::CreateDataWithBackScene(nullptr, nullptr, cards, Tarsk::SceneType::GachaScene, true,
                                                                        nullptr, false));
    play->ReloadScene(true, nullptr);
    // Waits at most 1200 frames, 20 seconds of scene time, and stops early once the current flip
    // reaches End. There may be no flip yet, hence the null test.
    for (int i = 0; i < 1200; ++i) {
      if (auto* flip = play->CurrentFlip();
          flip && flip->AnimState == Lumeva::Scenes::Gacha::CardFlipEffectSequence::AnimationState::End)
        break;
      Frame();
    }
    if (!play->CurrentFlip()) std::abort();
    play->CardList()->sceneObject()->SetActive(true);
    // Ten frames with the list shown keep the work of its first appearance out of the measurement.
    for (int i = 0; i < 10; ++i) Frame();
  }
};

RevealWorld& TheRevealWorld() {
  // Built on first use and not deleted, so no destructor of it runs at exit among the engine's own
  // statics.
  static RevealWorld* world = new RevealWorld();
  return *world;
}

void BM_RevealFrameWithTheCardList(benchmark::State& state) {
  RevealWorld& w = TheRevealWorld();
  // A repeated call by the library finds the scene already staged and measures it again without a
  // reload.
  if (!w.play) w.Stage();
  Bench::MeasureFrames(state, *w.clock);
  int shown = 0;
  // Counted after the timing, from the strips' own active flags, to show how much the measured
  // list held.
  for (const auto& strip : w.play->CardList()->ActiveObjects()) shown += strip->Strip()->sceneObject()->activeSelf() ? 1 : 0;
  state.counters["strips"] = shown;
}
BENCHMARK(BM_RevealFrameWithTheCardList);

// Baseline: the engine's frame with no scene object.
void BM_RevealBaselineEmptyFrame(benchmark::State& state) {
  RevealWorld& w = TheRevealWorld();
  // Skipped when this benchmark runs alone, as nothing was staged. Clearing play lets the other
  // benchmark stage afresh, and the three frames let work left by the removal finish before
  // measuring.
  if (w.play) {
    Engine::Object::DestroyImmediate(w.play->sceneObject());
    w.play = nullptr;
    for (int i = 0; i < 3; ++i) w.Frame();
  }
  Bench::MeasureFrames(state, *w.clock);
}
BENCHMARK(BM_RevealBaselineEmptyFrame);

}  // namespace

BENCHMARK_MAIN();
