// The client's boot as the lumeva program runs it, headless at 1920x1080 on a frame clock
// that steps 1/60 s per frame without waiting (so what is measured is the boot's work, not
// the length of its animations): the offline road from the start scene to the title's
// offline buttons on the shipped package (the terms agreed on an earlier start), beside
// reading the package's files and reading, decrypting and inflating every master file one
// after another; and the online login of a new player against the local game server and
// content-delivery peers, with the time to each server call after the tap.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/launch/ClientBoot.h"
#include "app/launch/testing/ClientDriver.h"
#include "crypto/Gzip.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "system/Statics.h"
#include "tarsk/masterdata/GameMstKey.h"
#include "tarsk/network/Protocol.h"

namespace {

namespace fs = std::filesystem;
using App::Testing::ClientDriver;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

std::vector<std::uint8_t> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// One start of the client in this process: state from an earlier one cleared, the folder of
// the installation kept (`root`), the frame clock, the 1920x1080 headless screen.
struct ClientRun {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  ClientDriver driver{[this] {
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
  }};
  int errors = 0;

  ClientRun(const fs::path& root, App::LaunchOptions options) {
    System::Statics::ResetAll();
    // The device's clock: after the shipped service end (2026-01-01 00:00:00 UTC).
    clock->SetWallUtc(1767225600);
    Engine::Time::SetClock(clock);
    Engine::Application::SetRoot(root);
    Engine::Screen::SetResolution(1920, 1080);
    Engine::Log::AddAllThreadsHandler(Engine::Log::Handler([this](const std::string&, const std::string&, Engine::LogType type) {
      if (type == Engine::LogType::Error || type == Engine::LogType::Exception) ++errors;
    }));
    options.content = LUMEVA_PACKAGE;
    options.headless = true;
    App::ClientBoot::Start(options, App::ClientFolders{LUMEVA_UI_BUILT, LUMEVA_SCENE_TEMPLATES});
  }
  ~ClientRun() {
    Tarsk::Protocol::Cancel();
    System::Statics::ResetAll();
  }
};

// The offline buttons as the offline start leaves them (after the main UI it creates; the
// title's template shows them until the title hides them at its start).
bool OfflineButtons() {
  return Engine::SceneManager::GetSceneByName("MainUIScene").IsValid() && ClientDriver::Shown("Offline") && ClientDriver::Idle();
}
bool TermsShown() { return ClientDriver::Shown("AgreeDialog") && ClientDriver::Idle(); }

fs::path FreshFolder(const std::string& name) {
  const fs::path root = fs::temp_directory_path() / ("lumeva-bench-boot-" + name);
  fs::remove_all(root);
  fs::create_directories(root);
  return root;
}

// Frames to the title's offline buttons; terms asked for on the way are agreed to and counted.
bool ToTheButtons(ClientRun& run, int& asked) {
  if (!run.driver.RunUntil([] { return OfflineButtons() || TermsShown(); }, 6000)) return false;
  if (!TermsShown()) return true;
  ++asked;
  return run.driver.Tap("Agree") && run.driver.RunUntil(&OfflineButtons, 3000);
}

void BM_OfflineBootToTheTitleButtons(benchmark::State& state) {
  const fs::path root = FreshFolder("offline");
  int asked = 0;
  {
    // The first start agrees to the terms; the measured starts find the agreement saved.
    ClientRun first(root, {});
    if (!ToTheButtons(first, asked)) {
      state.SkipWithError("the first offline start did not reach the title's buttons");
      return;
    }
  }
  const int firstAsked = asked;
  long frames = 0;
  int errors = 0;
  for (auto _ : state) {
    ClientRun run(root, {});
    if (!ToTheButtons(run, asked)) {
      state.SkipWithError("the offline boot did not reach the title's buttons");
      break;
    }
    frames += run.driver.Frames();
    errors += run.errors;
  }
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["terms_asked_again"] = static_cast<double>(asked - firstAsked);
  fs::remove_all(root);
}
BENCHMARK(BM_OfflineBootToTheTitleButtons)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Every file of the package read into memory.
void BM_ReadThePackage(benchmark::State& state) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(LUMEVA_PACKAGE))
    if (entry.is_regular_file()) files.push_back(entry.path());
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const fs::path& file : files) bytes += ReadFile(file).size();
  state.counters["files"] = static_cast<double>(files.size());
  state.counters["MB"] = static_cast<double>(bytes) / static_cast<double>(state.iterations()) / 1e6;
}
BENCHMARK(BM_ReadThePackage)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every master file read, decrypted and inflated, one after another.
void BM_ReadAndDecryptTheMasterFiles(benchmark::State& state) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(LUMEVA_BUILT_CONTENT) / "Mst"))
    if (entry.path().extension() == ".bytes") files.push_back(entry.path());
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const fs::path& file : files) {
      const auto raw = ReadFile(file);
      bytes += Cryptograph::Gzip::Decompress(Tarsk::GameMstKey::Get(std::span<const std::uint8_t>(raw))).size();
    }
  benchmark::DoNotOptimize(bytes);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadAndDecryptTheMasterFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

// A new player's first online start, against the peers on this machine: the start to the
// title's tap prompt (title initialisation: maintenance file, asset hash, the content
// version's manifest and master data from the content server), the tap to the terms, and the
// agreement to the hand-over; beside them the time from the tap to each server call.
void BM_OnlineLoginOfANewPlayer(benchmark::State& state) {
  System::Statics::ResetAll();
  App::Testing::ClientPeers peers(LUMEVA_CONTENT_SOURCE, LUMEVA_CONTENT_SERVER);
  double toTitle = 0, toTerms = 0, toHandOver = 0;
  std::map<std::string, double> sinceTap;
  int errors = 0;
  for (auto _ : state) {
    const fs::path root = FreshFolder("online");
    bool handedOver = false;
    {
      ClientRun run(root, peers.Online());
      Engine::Log::AddAllThreadsHandler(Engine::Log::Handler([&handedOver](const std::string& m, const std::string&, Engine::LogType) {
        if (m.find("lumeva: login done") != std::string::npos) handedOver = true;
      }));
      const auto start = Clock::now();
      if (!run.driver.RunUntil([] { return ClientDriver::Shown("TapToStart") && ClientDriver::Idle(); }, 12000)) {
        state.SkipWithError("the online start did not reach the tap prompt");
        break;
      }
      const auto title = Clock::now();
      const std::size_t seen = peers.api->AttemptCount();
      run.driver.Tap("BgButton");
      const auto tap = Clock::now();
      std::size_t count = seen;
      auto watch = [&] {
        const std::size_t now = peers.api->AttemptCount();
        if (now == count) return;
        const auto attempts = peers.api->Attempts();
        for (std::size_t i = count; i < attempts.size(); ++i) sinceTap[attempts[i].route] += Seconds(Clock::now() - tap) * 1000;
        count = now;
      };
      if (!run.driver.RunUntil([&] { return watch(), TermsShown(); }, 6000)) {
        state.SkipWithError("the terms did not open");
        break;
      }
      const auto terms = Clock::now();
      run.driver.Tap("Agree");
      if (!run.driver.RunUntil([&] { return watch(), handedOver; }, 6000)) {
        state.SkipWithError("the login did not reach the hand-over");
        break;
      }
      const auto end = Clock::now();
      toTitle += Seconds(title - start);
      toTerms += Seconds(terms - tap);
      toHandOver += Seconds(end - terms);
      errors += run.errors;
    }
    fs::remove_all(root);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["start_to_title_ms"] = toTitle / n * 1000;
  state.counters["tap_to_terms_ms"] = toTerms / n * 1000;
  state.counters["agree_to_handover_ms"] = toHandOver / n * 1000;
  for (const auto& [route, ms] : sinceTap) state.counters["tap_to_" + route + "_ms"] = ms / n;
  state.counters["errors"] = static_cast<double>(errors);
}
BENCHMARK(BM_OnlineLoginOfANewPlayer)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
