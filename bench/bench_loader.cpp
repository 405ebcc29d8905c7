// The full master-data set (every master file of the shipped package, 176 with the sample
// game) through the asset facade after the offline boot: read from the package's bundle,
// decrypted and inflated on the facade's worker threads and delivered on the main thread,
// on a headless frame loop; beside reading, decrypting and inflating the same files one
// after another.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "crypto/Gzip.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/net/WebRequest.h"
#include "parvelin/base/Background.h"
#include "system/Statics.h"
#include "tarsk/loader/DecodeWorkers.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/masterdata/GameMstKey.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> MasterFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(LUMEVA_BUILT_CONTENT) / "Mst"))
    if (entry.path().extension() == ".bytes") files.push_back(entry.path());
  return files;
}

std::vector<std::uint8_t> Decode(std::vector<std::uint8_t> file) {
  return Cryptograph::Gzip::Decompress(Tarsk::GameMstKey::Get(std::span<const std::uint8_t>(file)));
}

void Frame(Engine::ManualClock& clock) {
  clock.Advance(1.0 / 60.0);
  Engine::Player::Frame();
}

// decode: the facade's decoding load; otherwise the plain load of the same files (bytes only).
void ThroughTheFacade(benchmark::State& state, bool decode) {
  System::Statics::ResetAll();
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  Tarsk::Loader::SetContentRoot(LUMEVA_PACKAGE);
  Tarsk::Loader::Construct();
  bool loggedIn = false;
  auto settle = [&clock] {
    Engine::WebRequest::WaitForActivity(1);
    Parvelin::Background::WaitForActivity(1);
    Frame(*clock);
  };
  for (int i = 0; i < 600 && !Tarsk::Loader::IsInit(); ++i) settle();
  Tarsk::Loader::Login([&loggedIn] { loggedIn = true; });
  for (int i = 0; i < 600 && !loggedIn; ++i) settle();
  if (!loggedIn) {
    state.SkipWithError("the offline boot did not end");
    return;
  }
  std::vector<std::string> paths;
  for (const auto& file : MasterFiles()) paths.push_back("Mst/" + file.filename().string());
  std::size_t bytes = 0;
  long frames = 0;
  for (auto _ : state) {
    std::size_t delivered = 0;
    for (const auto& path : paths) {
      if (decode) {
        Tarsk::Loader::LoadDecoded(path, &Decode, System::Action<std::vector<std::uint8_t>&>([&](std::vector<std::uint8_t>& plain) {
                                     bytes += plain.size();
                                     ++delivered;
                                   }));
      } else {
        Tarsk::Loader::LoadAsset(path, System::Action<Engine::TextAsset*>([&](Engine::TextAsset* asset) {
                                   bytes += asset->bytes().size();
                                   ++delivered;
                                 }));
      }
    }
    for (int i = 0; i < 10000 && delivered < paths.size(); ++i) {
      // Frames follow the work: each waits for the next result of the threads that have work.
      if (Tarsk::DecodeWorkers::Pending() > 0) Tarsk::DecodeWorkers::WaitForActivity(1);
      else Parvelin::Background::WaitForActivity(1);
      Frame(*clock);
      ++frames;
    }
    if (delivered < paths.size()) state.SkipWithError("not every file arrived");
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["files"] = static_cast<double>(paths.size());
  state.counters["workers"] = static_cast<double>(Tarsk::DecodeWorkers::Workers());
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  System::Statics::ResetAll();
}
void BM_MasterDataThroughTheFacade(benchmark::State& state) { ThroughTheFacade(state, true); }
BENCHMARK(BM_MasterDataThroughTheFacade)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MasterFileBytesThroughTheFacade(benchmark::State& state) { ThroughTheFacade(state, false); }
BENCHMARK(BM_MasterFileBytesThroughTheFacade)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDecryptInflateOneAfterAnother(benchmark::State& state) {
  const std::vector<fs::path> files = MasterFiles();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::vector<std::uint8_t> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      bytes += Decode(std::move(raw)).size();
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadDecryptInflateOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same files' decryption and inflation on the facade's workers alone (bytes in memory,
// no frames): how far the work itself spreads over the threads.
void BM_DecryptInflateOnTheWorkersAlone(benchmark::State& state) {
  std::vector<std::vector<std::uint8_t>> raws;
  for (const fs::path& file : MasterFiles()) {
    std::ifstream in(file, std::ios::binary);
    raws.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::size_t done = 0;
    for (const auto& raw : raws) {
      auto size = std::make_shared<std::size_t>(0);
      Tarsk::DecodeWorkers::Post([raw, size] { *size = Decode(raw).size(); },
                                 [size, &bytes, &done](std::exception_ptr) { bytes += *size, ++done; });
    }
    while (done < raws.size()) {
      Tarsk::DecodeWorkers::WaitForActivity(1);
      Tarsk::DecodeWorkers::Poll();
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["files"] = static_cast<double>(raws.size());
  state.counters["workers"] = static_cast<double>(Tarsk::DecodeWorkers::Workers());
}
BENCHMARK(BM_DecryptInflateOnTheWorkersAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
