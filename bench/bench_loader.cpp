// The full master-data set (every master file of the shipped package, 176 with the sample
// game) through the asset facade after the offline boot, on a headless frame loop: read from
// the package's bundle, decrypted and inflated on the facade's worker threads (8 unless the
// argument says otherwise; 0 is one per hardware thread) and delivered on the main thread;
// as plain bytes, and as tables (every table's own load, its rows parsed on the main thread).
// Beside them, in the same run: reading, decrypting and inflating the same files one after
// another, and the same with the row parse of every table.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <functional>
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
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstTableRegistry.h"

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> MasterFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(LUMEVA_BUILT_CONTENT) / "Mst"))
    if (entry.path().extension() == ".bytes") files.push_back(entry.path());
  return files;
}

std::vector<std::uint8_t> ReadFile(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::uint8_t> Decode(std::vector<std::uint8_t> file) {
  return Cryptograph::Gzip::Decompress(Tarsk::GameMstKey::Get(std::span<const std::uint8_t>(file)));
}

// The table of every master file.
std::vector<const Tarsk::MstTableInfo*> Tables() {
  std::vector<const Tarsk::MstTableInfo*> tables;
  for (const fs::path& file : MasterFiles())
    if (const auto* table = Tarsk::MstTableRegistry::Find(file.stem().string())) tables.push_back(table);
  return tables;
}

void Frame(Engine::ManualClock& clock) {
  clock.Advance(1.0 / 60.0);
  Engine::Player::Frame();
}

// Boots the facade offline from the package on a manual clock, then, on the system clock as
// the client runs, runs `start` (which asks for `expected` deliveries and counts them in
// `delivered`) and frames until all arrived, once per iteration: each frame follows the next
// result of the threads that have work, and takes whatever has finished.
void AfterTheOfflineBoot(benchmark::State& state, std::size_t expected,
                         const std::function<void(std::size_t& delivered, std::size_t& bytes)>& start) {
  System::Statics::ResetAll();
  Tarsk::DecodeWorkers::SetWorkers(static_cast<std::size_t>(state.range(0)));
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
  Engine::Time::SetClock(std::make_shared<Engine::SystemClock>());
  std::size_t bytes = 0;
  long frames = 0;
  for (auto _ : state) {
    std::size_t delivered = 0;
    start(delivered, bytes);
    for (int i = 0; i < 100000 && delivered < expected; ++i) {
      if (Tarsk::DecodeWorkers::Pending() > 0) Tarsk::DecodeWorkers::WaitForActivity(1);
      else Parvelin::Background::WaitForActivity(1);
      Engine::Player::Frame();
      ++frames;
    }
    if (delivered < expected) state.SkipWithError("not everything arrived");
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["files"] = static_cast<double>(expected);
  state.counters["workers"] = static_cast<double>(Tarsk::DecodeWorkers::Workers());
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  Engine::Time::SetClock(clock);
  System::Statics::ResetAll();
}

std::vector<std::string> MasterPaths() {
  std::vector<std::string> paths;
  for (const auto& file : MasterFiles()) paths.push_back("Mst/" + file.filename().string());
  return paths;
}

void BM_MasterDataThroughTheFacade(benchmark::State& state) {
  const auto paths = MasterPaths();
  AfterTheOfflineBoot(state, paths.size(), [&paths](std::size_t& delivered, std::size_t& bytes) {
    for (const auto& path : paths)
      Tarsk::Loader::LoadDecoded(path, &Decode, System::Action<std::vector<std::uint8_t>&>([&](std::vector<std::uint8_t>& plain) {
                                   bytes += plain.size();
                                   ++delivered;
                                 }));
  });
}
BENCHMARK(BM_MasterDataThroughTheFacade)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MasterTablesThroughTheFacade(benchmark::State& state) {
  const auto tables = Tables();
  AfterTheOfflineBoot(state, tables.size(), [&tables](std::size_t& delivered, std::size_t& bytes) {
    for (const auto* table : tables)
      table->Load([table, &delivered, &bytes] {
        bytes += static_cast<std::size_t>(table->Count());
        ++delivered;
      });
  });
}
BENCHMARK(BM_MasterTablesThroughTheFacade)->Arg(8)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MasterFileBytesThroughTheFacade(benchmark::State& state) {
  const auto paths = MasterPaths();
  AfterTheOfflineBoot(state, paths.size(), [&paths](std::size_t& delivered, std::size_t& bytes) {
    for (const auto& path : paths)
      Tarsk::Loader::LoadAsset(path, System::Action<Engine::TextAsset*>([&](Engine::TextAsset* asset) {
                                 bytes += asset->bytes().size();
                                 ++delivered;
                               }));
  });
}
BENCHMARK(BM_MasterFileBytesThroughTheFacade)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDecryptInflateOneAfterAnother(benchmark::State& state) {
  const std::vector<fs::path> files = MasterFiles();
  std::size_t bytes = 0;
  for (auto _ : state)
    for (const fs::path& file : files) bytes += Decode(ReadFile(file)).size();
  benchmark::DoNotOptimize(bytes);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadDecryptInflateOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadDecryptInflateParseOneAfterAnother(benchmark::State& state) {
  System::Statics::ResetAll();
  const auto tables = Tables();
  const fs::path folder = fs::path(LUMEVA_BUILT_CONTENT);
  std::size_t rows = 0;
  for (auto _ : state) {
    for (const auto* table : tables) {
      table->LoadFromPlain(Decode(ReadFile(folder / Tarsk::GameMstKey::GetPath(table->AssetPath))));
      rows += static_cast<std::size_t>(table->Count());
    }
  }
  benchmark::DoNotOptimize(rows);
  state.counters["files"] = static_cast<double>(tables.size());
  System::Statics::ResetAll();
}
BENCHMARK(BM_ReadDecryptInflateParseOneAfterAnother)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same files' decryption and inflation on the facade's workers alone (bytes in memory,
// no frames): how far the work itself spreads over the threads.
void BM_DecryptInflateOnTheWorkersAlone(benchmark::State& state) {
  System::Statics::ResetAll();
  Engine::Time::SetClock(std::make_shared<Engine::SystemClock>());
  Tarsk::DecodeWorkers::SetWorkers(static_cast<std::size_t>(state.range(0)));
  std::vector<std::vector<std::uint8_t>> raws;
  for (const fs::path& file : MasterFiles()) raws.push_back(ReadFile(file));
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
  System::Statics::ResetAll();
}
BENCHMARK(BM_DecryptInflateOnTheWorkersAlone)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
