// The drawn live on the headless software rasterizer at 1920 x 1080: one frame of the live
// scene in the middle of a sample song played by the auto player (the engine's frame with the
// live's systems and views, then the rasterization of the screen), beside the rasterization
// alone of the same drawn frame; the same drawn frame drawn by the window's GL backend (off
// screen on EGL, to the end of its drawing; Mesa's software GL where there is no GPU) beside its
// rasterization; one drawn frame (logic, views and draw list) of a 2000-note
// chart at its densest stretch, with its p50 and p99 against the 8.33 ms frame of 120 fps and
// its heap allocations per frame after loading, beside the headless frame of the same live; and
// the live's loading (the scene pushed with the sample chart until the live begins, then
// left), beside building the live's session alone from the same configuration.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/render/Texture.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/gl/GlOffscreen.h"
#include "engine/gl/GlRenderer.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/UIFrame.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "lumeva/live/HeadlessLiveSound.h"
#include "lumeva/live/LiveSettings.h"
#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/LiveSession.h"
#include "lumeva/live/scene/LiveScene.h"
#include "lumeva/live/testing/LiveTestCharts.h"
#include "support/CountingNew.h"
#include "support/UiWorld.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneRegistry.h"
#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/DialogShell.h"

namespace {

namespace fs = std::filesystem;
using namespace Lumeva;
using namespace Lumeva::Scenes::Live;
using Tarsk::SceneController;
using Tarsk::SceneType;

constexpr std::uint32_t kLiveId = 11;
constexpr std::int64_t kSamplesPerFrame = HeadlessLiveSound::kSampleRate / 60;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

template <class Table>
void LoadSample(const char* name) {
  if (!Tarsk::MstTesting::WriteAndLoad<Table>(ReadFile(fs::path(LUMEVA_CONTENT_DIR) / "mst" / (std::string(name) + ".csv"))))
    throw std::runtime_error(std::string("cannot load the sample table ") + name);
}

// The pictures of a built art folder, the atlas descriptions beside them (the lane card
// icons' atlas) and the node tables (the rarity marks of the other members' card icons):
// without them the live scene's template does not load.
void CopyPictures(const fs::path& from, const fs::path& to) {
  const fs::path target = fs::path(Engine::Application::resourcesPath()) / to;
  fs::create_directories(target);
  for (const auto& f : fs::directory_iterator(from))
    if (f.path().extension() == ".png" || f.path().extension() == ".spriteatlas" || f.path().extension() == ".json")
      fs::copy_file(f.path(), target / f.path().filename(), fs::copy_options::overwrite_existing);
}

// The engine, the scene stack with the shipped templates and art, the sample tables and the
// live's configuration of the sample chart (live 11, normal).
struct World {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::shared_ptr<const LiveRunConfig> config;
  std::unique_ptr<HeadlessLiveSound> sound;

  // The configuration of the live pushed last.
  std::shared_ptr<const LiveRunConfig> running;

  World() {
    Engine::Time::SetClock(clock);
    Bench::StartUiWorld("lumeva-bench-live-scene-");
    Tarsk::BackKeyManager::Construct();
    Tarsk::DialogShell::Set(std::make_shared<Tarsk::LocalDialogShell>());
    Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(LUMEVA_UI_BUILT));
    CopyPictures(fs::path(LUMEVA_UI_BUILT) / "UI/Live", "UI/Live");
    CopyPictures(fs::path(LUMEVA_UI_BUILT) / "UI/Art", "UI/Art");
    CopyPictures(fs::path(LUMEVA_UI_BUILT) / "UI/Nodes/Tables", "UI/Nodes/Tables");
    // The sample's game settings (the live's frame rate) and live settings, as the client has them.
    fs::copy_file(fs::path(LUMEVA_CONTENT_DIR) / "resources" / "GameSettings.json",
                  fs::path(Engine::Application::resourcesPath()) / "GameSettings.json", fs::copy_options::overwrite_existing);
    const fs::path liveSettings = Tarsk::Loader::ContentRoot() / LiveSettings::kAssetPath;
    fs::create_directories(liveSettings.parent_path());
    fs::copy_file(fs::path(LUMEVA_CONTENT_DIR) / "settings" / LiveSettings::kAssetPath, liveSettings,
                  fs::copy_options::overwrite_existing);
    LoadSample<Tarsk::ReleaseLabelMstTable>("release_label");
    LoadSample<Tarsk::TextMstTable>("text");
    LoadSample<Tarsk::LiveMstTable>("live");
    LoadSample<Tarsk::MusicMstTable>("music");
    LoadSample<Tarsk::UrlMstTable>("url");
    LoadSample<Tarsk::DialogMstTable>("dialog");
    Tarsk::MstTesting::WriteAndLoad<Tarsk::ConstMstTable>("id,value,master_release_label_id\nLIVE_CONTINUE_USE_GEM,50,1\nLIVE_ERORR_TIME,0,1\n");
    Tarsk::SceneRegistry::RegisterScenes(LUMEVA_UI_CONTENT "/scenes");
    auto cfg = std::make_shared<LiveRunConfig>(LoadLiveConfig(LUMEVA_CONTENT_DIR, kLiveId, Tarsk::LIVE_LEVEL::NORMAL));
    cfg->autoPlay = true;
    config = cfg;
    LiveScene::SetAfterFrameStart([] { HeadlessLiveSound::AdvanceAudio(kSamplesPerFrame); });
  }

  void Frame() {
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
  }
  // The live scene pushed with the sample live (or `live`); the sound of a song of the chart's length.
  void PushLive(std::shared_ptr<const LiveRunConfig> live = nullptr) {
    running = live ? std::move(live) : config;
    sound.reset();
    sound = std::make_unique<HeadlessLiveSound>(running->songLength > 0.0f ? running->songLength : 120.0f,
                                                running->volumes);
    LiveScene::PreparedInput input;
    input.main.LiveId = kLiveId;
    input.main.IsSkipProtocol = true;
    input.main.AutoPlay = true;
    input.config = running;
    input.music = HeadlessLiveSound::kSong;
    input.tapSe = HeadlessLiveSound::kTapSe;
    input.fixedFrameStep = true;
    SceneController::PushSceneSingle(SceneType::LiveScene, input);
  }
  bool Started() const {
    const LiveScene* live = LiveScene::Instance();
    return live && live->Session() && live->Session()->Clock().IsInLive();
  }
  // Frames until `done` holds; false after `limit` frames.
  template <class F>
  bool RunUntil(F done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) Frame();
    return done();
  }
  // The scene stack goes back to no scene.
  void Leave() {
    SceneController::CleanPushSceneSingle(SceneType::MusicSelectScene);
    RunUntil([] { return LiveScene::Instance() == nullptr && !SceneController::IsSwitching(); }, 600);
  }
};

// Made on first use and taken down before the program ends, while the engine still runs.
std::unique_ptr<World>& WorldSlot() {
  static std::unique_ptr<World> world;
  return world;
}
World& TheWorld() {
  if (!WorldSlot()) WorldSlot() = std::make_unique<World>();
  return *WorldSlot();
}

// The live at ten seconds into the song, on screen.
World& LiveMidSong() {
  World& w = TheWorld();
  if (w.Started() && w.running != w.config) w.Leave();
  if (!w.Started()) {
    w.PushLive();
    if (!w.RunUntil([&] { return w.Started() && LiveScene::Instance()->Session()->Clock().ElapsedTime() > 10.0f; }, 6000)) {
      const LiveScene* live = LiveScene::Instance();
      throw std::runtime_error(std::string("the live did not reach ten seconds: ") +
                               (live == nullptr            ? "the live scene did not open (its template did not load)"
                                : live->Session() == nullptr ? "its session was not made"
                                                             : "it stopped at " + std::to_string(live->Session()->Clock().ElapsedTime()) + " s"));
    }
  }
  return w;
}

void BM_LiveFrameDrawn(benchmark::State& state) {
  World& w = LiveMidSong();
  Engine::RenderTexture* target = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
  for (auto _ : state) {
    w.Frame();
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *target);
    if (!w.Started()) {
      state.PauseTiming();
      w.Leave();
      LiveMidSong();
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_LiveFrameDrawn)->Unit(benchmark::kMillisecond);

// Baseline: the same drawn frame rasterized again, without the engine's frame.
void BM_Baseline_RasterizeLiveFrame(benchmark::State& state) {
  World& w = LiveMidSong();
  w.Frame();
  Engine::RenderTexture* target = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
  for (auto _ : state) Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *target);
  // LUMEVA_BENCH_PICTURE=<file> keeps the frame measured, to see what was drawn.
  if (const char* file = std::getenv("LUMEVA_BENCH_PICTURE")) {
    const std::vector<std::uint8_t> png = target->ToTexture2D()->EncodeToPNG();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
}
BENCHMARK(BM_Baseline_RasterizeLiveFrame)->Unit(benchmark::kMillisecond);

// The same drawn frame drawn by the GL backend; the pixels are read back once, after timing.
// In wall time: the driver draws on threads of its own.
void BM_GlDrawLiveFrame(benchmark::State& state) {
  World& w = LiveMidSong();
  w.Frame();
  std::string error;
  const std::unique_ptr<Engine::GlOffscreen> gl = Engine::GlOffscreen::Create(Engine::GlApi::Desktop, error);
  if (gl == nullptr) {
    state.SkipWithError(("no GL context: " + error).c_str());
    return;
  }
  state.SetLabel(gl->renderer().description());
  Engine::RenderTexture* target = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
  // The first frame uploads the textures; the frames measured re-use them, as the window does.
  gl->Render(Engine::UIFrame::drawList(), *target);
  for (auto _ : state) {
    gl->renderer().Draw(Engine::UIFrame::drawList());
    gl->renderer().Finish();
  }
  if (const char* file = std::getenv("LUMEVA_BENCH_GL_PICTURE")) {
    gl->renderer().Read(*target);
    const std::vector<std::uint8_t> png = target->ToTexture2D()->EncodeToPNG();
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  }
}
BENCHMARK(BM_GlDrawLiveFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 2000-note chart of the core's benchmark on the sample live's configuration (auto play),
// and the start of the stretch of kDenseSeconds that holds the most of its notes.
constexpr float kDenseSeconds = 4.0f;
struct DenseLive {
  std::shared_ptr<const LiveRunConfig> config;
  float densest = 0.0f;
  float ElapsedTime() const { return LiveScene::Instance()->Session()->Clock().ElapsedTime(); }
};
const DenseLive& Dense() {
  static const DenseLive dense = [] {
    auto cfg = std::make_shared<LiveRunConfig>(*TheWorld().config);
    cfg->chart = Lumeva::Testing::DenseChart(2000);
    std::vector<float> times;
    for (std::size_t i = 1; i < cfg->chart.NoteList().size(); ++i) times.push_back(cfg->chart.NoteList()[i].Time());
    std::sort(times.begin(), times.end());
    cfg->songLength = times.back() + 2.0f;
    DenseLive d{cfg, 0.0f};
    std::size_t most = 0;
    for (std::size_t i = 0, j = 0; i < times.size(); ++i) {
      while (j < times.size() && times[j] < times[i] + kDenseSeconds) ++j;
      if (j - i > most) most = j - i, d.densest = times[i];
    }
    return d;
  }();
  return dense;
}

// Frame times (ns) and allocations of measured frames, reported as p50, p99, their share of
// the 8.33 ms frame of 120 fps and the allocations per frame.
struct FrameStats {
  std::vector<double> ns;
  long long allocs = 0;
  explicit FrameStats(const benchmark::State& state) { ns.reserve(static_cast<std::size_t>(state.max_iterations)); }
  template <class F>
  void Measure(F frame) {
    const long long before = Bench::AllocationCount();
    const auto t0 = std::chrono::steady_clock::now();
    frame();
    const auto t1 = std::chrono::steady_clock::now();
    allocs += Bench::AllocationCount() - before;
    ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
  }
  void Report(benchmark::State& state) {
    if (ns.empty()) return;
    std::sort(ns.begin(), ns.end());
    const double p99 = ns[std::min(ns.size() - 1, ns.size() * 99 / 100)];
    state.counters["p50_us"] = ns[ns.size() / 2] / 1e3;
    state.counters["p99_us"] = p99 / 1e3;
    state.counters["p99_pct_of_8.33ms"] = p99 / 8.333e6 * 100.0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(ns.size());
  }
};

// The drawn live of the dense chart at the start of its densest stretch, loaded and played there.
void ReachDensest(World& w, const DenseLive& dense) {
  if (LiveScene::Instance()) w.Leave();
  w.PushLive(dense.config);
  if (!w.RunUntil([&] { return w.Started() && dense.ElapsedTime() >= dense.densest; }, 60 * 600))
    throw std::runtime_error("the dense live did not reach its densest stretch");
}

void BM_LiveFrameDrawn2000Densest(benchmark::State& state) {
  World& w = TheWorld();
  const DenseLive& dense = Dense();
  ReachDensest(w, dense);
  FrameStats stats(state);
  for (auto _ : state) {
    if (!w.Started() || dense.ElapsedTime() > dense.densest + kDenseSeconds) {
      state.PauseTiming();
      ReachDensest(w, dense);
      state.ResumeTiming();
    }
    stats.Measure([&] { w.Frame(); });
  }
  stats.Report(state);
  w.Leave();
}
BENCHMARK(BM_LiveFrameDrawn2000Densest)->Iterations(960)->Unit(benchmark::kMicrosecond);

// Baseline: the headless frame of the same live (the session's systems on the headless audio
// output, no scene, no views) over the same stretch.
void BM_Baseline_HeadlessFrame2000Densest(benchmark::State& state) {
  World& w = TheWorld();
  const DenseLive& dense = Dense();
  if (LiveScene::Instance()) w.Leave();
  std::unique_ptr<LiveSession> session;
  const float dt = 1.0f / 60.0f;
  auto frame = [&] {
    session->BeginFrame(dt);
    w.sound->Frame(kSamplesPerFrame);
    session->EndFrame(dt);
  };
  auto reach = [&] {
    session.reset();
    w.sound.reset();
    w.sound = std::make_unique<HeadlessLiveSound>(dense.config->songLength, dense.config->volumes);
    session = std::make_unique<LiveSession>(*dense.config, LiveStageGeometry::Standard(), HeadlessLiveSound::kSong,
                                            HeadlessLiveSound::kTapSe);
    session->Start();
    while (!session->IsDone() && session->Clock().ElapsedTime() < dense.densest) frame();
  };
  reach();
  FrameStats stats(state);
  for (auto _ : state) {
    if (session->IsDone() || session->Clock().ElapsedTime() > dense.densest + kDenseSeconds) {
      state.PauseTiming();
      reach();
      state.ResumeTiming();
    }
    stats.Measure(frame);
  }
  stats.Report(state);
  session.reset();
  w.sound.reset();
}
BENCHMARK(BM_Baseline_HeadlessFrame2000Densest)->Iterations(960)->Unit(benchmark::kMicrosecond);

// The live's loading: the scene pushed until the live begins (template, chart, markers, views,
// the productions' sounds and the loading card's wait), then left.
void BM_LiveLoading(benchmark::State& state) {
  World& w = TheWorld();
  if (LiveScene::Instance()) w.Leave();
  for (auto _ : state) {
    w.PushLive();
    if (!w.RunUntil([] { return LiveScene::Instance() && LiveScene::Instance()->IsBegun(); }, 1200)) {
      state.SkipWithError("the live did not start");
      break;
    }
    state.PauseTiming();
    w.Leave();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LiveLoading)->Unit(benchmark::kMillisecond);

// Baseline: the live's session alone built from the same configuration (chart, markers and
// systems, no scene, no views).
void BM_Baseline_BuildLiveSession(benchmark::State& state) {
  World& w = TheWorld();
  if (LiveScene::Instance()) w.Leave();
  if (!w.sound) w.sound = std::make_unique<HeadlessLiveSound>(120.0f, w.config->volumes);
  for (auto _ : state) {
    LiveSession session(*w.config, LiveStageGeometry::Standard(), HeadlessLiveSound::kSong, HeadlessLiveSound::kTapSe);
    benchmark::DoNotOptimize(session.MaxFrames());
  }
}
BENCHMARK(BM_Baseline_BuildLiveSession)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (World* w = WorldSlot().get()) {
    if (LiveScene::Instance()) w->Leave();
    w->sound.reset();
  }
  // The engine's statics go with the process: their order at exit is not what is measured.
  std::fflush(nullptr);
  std::_Exit(0);
}
