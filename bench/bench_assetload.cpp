// The asset manager's per-frame routine (download lines, load operations, error hand-over)
// with 1000 bundle loads in flight (their downloads stalled on the content peer), beside a
// plain loop polling 1000 statuses through std::function. Target: under 0.1 ms per frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Application.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "parvelin/downloads/AssetManager.h"
#include "parvelin/testing/CdnPeer.h"
#include "support/Names.h"
#include "system/Statics.h"

namespace {

namespace fs = std::filesystem;
using namespace Parvelin;

using Bench::Name;
using namespace Parvelin::Downloads;

constexpr int kLoads = 1000;

void BM_AssetManagerFrameWith1000LoadsInFlight(benchmark::State& state) {
  // Clears state left in the process before the clock and the root folder are set for this run.
  System::Statics::ResetAll();
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  const fs::path root = fs::temp_directory_path() / Name("lumeva-bench-assetload-", ::getpid());
  Engine::Application::SetRoot(root);
  {
    Testing::CdnPeer peer;
    PlatformName names(std::vector<std::pair<Platform, std::string>>{{"Android", "Android"}});
    GroupConfig config("assets", "map", std::make_shared<InputUrlPath>(peer.Url("server")),
                       std::make_shared<InputUrlPath>(peer.Url("remote")), FilePathFormat("{0}/{1}_{2}", names),
                       SaveDataConfig("storage.json", std::make_shared<SubStorage>(std::make_shared<PersistentDataPath>(), "bundles"),
                                      FilePathFormat("{1}/{2}", names)));
    AssetManager manager(config, "Android", ".bundle");
    auto setup = manager.Setup();
    // Runs the setup coroutine by hand. When a step yields a nested enumerator, that one is
    // stepped to its end with one player frame per step, so the requests it waits on can progress.
    // Other yields simply continue with the next step.
    while (setup.MoveNext()) {
      if (auto* nested = setup.Current().AsEnumerator())
        while (nested->MoveNext()) Engine::Player::Frame();
    }
    // Registers one bundle with one asset per load. For i = 7 the id is b7, the peer's file is
    // Android/b7_h.bundle and the asset is b7.txt. The path has to agree with the "{0}/{1}_{2}"
    // format plus the extension, or the request would miss the stalled file.
    for (int i = 0; i < kLoads; ++i) {
      const std::string id = Name("b", i);
      const std::string path = Name("Android/b", i, "_h.bundle");
      peer.Put("server", path, std::string(100, 'x'));
      // The stall is set before any load is asked for, so no download can finish early.
      peer.SetFault("server", path, Parvelin::Testing::Fault::Stall);
      manager.Database().AddBundle({id, id, "h", 0, 100}, config.GetUrl("Android", id, "h", ".bundle"), {id + ".txt"});
    }
    // Holds the operations for as long as the frames are measured.
    std::vector<AssetLoadOperationPtr> loads;
    for (int i = 0; i < kLoads; ++i) loads.push_back(manager.LoadAsset(Name("b", i, ".txt"), Bundles::AssetType::TextAsset));
    // A few untimed frames let the loads get started, so the loop below measures the steady state
    // and not the start-up.
    for (int i = 0; i < 5; ++i) {
      Engine::Player::Frame();
      manager.DoUpdate();
    }
    for (auto _ : state) {
      // Only the request polling and the manager's update are timed, not a whole player frame.
      Engine::WebRequest::PollAll();
      manager.DoUpdate();
    }
    // If even one load had ended, the frames would have been measured with less work than the
    // benchmark's name promises.
    if (manager.RunningOperations() != kLoads) state.SkipWithError("loads ended early");
    state.counters["loads_in_flight"] = static_cast<double>(manager.RunningOperations());
    manager.Stop();
    System::Statics::ResetAll();
  }
  // The scope above has closed by now, so the manager and the peer are gone before their folder is
  // deleted.
  std::error_code ec;
  fs::remove_all(root, ec);
}
BENCHMARK(BM_AssetManagerFrameWith1000LoadsInFlight)->Unit(benchmark::kMicrosecond);

void BM_Baseline1000StatusPolls(benchmark::State& state) {
  // Nothing sets a flag to true, so every round asks all 1000 polls and ended stays 0, as with
  // loads that are still running.
  std::vector<bool> done(kLoads, false);
  std::vector<std::function<bool()>> polls;
  for (int i = 0; i < kLoads; ++i) polls.push_back([&done, i] { return static_cast<bool>(done[i]); });
  for (auto _ : state) {
    int ended = 0;
    for (auto& poll : polls) ended += poll() ? 1 : 0;
    benchmark::DoNotOptimize(ended);
  }
}
BENCHMARK(BM_Baseline1000StatusPolls)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
