// Loading the full set of master tables (the release labels and 175 tables, from the sample
// master files) through the loader on a headless frame loop, beside reading, decrypting and
// inflating the same files.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "crypto/Crypter.h"
#include "crypto/Gzip.h"
#include "crypto/KeySettings.h"
#include "engine/Player.h"
#include "engine/Time.h"
#include "system/Statics.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/mstloader/GameMstTableLoader.h"

namespace {

namespace fs = std::filesystem;

// Throws a filesystem error when the Mst folder is missing. The order of the paths is unspecified,
// which suits both callers: one only counts them and the other handles each file on its own.
std::vector<fs::path> MasterFiles() {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(LUMEVA_BUILT_CONTENT) / "Mst"))
    if (entry.path().extension() == ".bytes") files.push_back(entry.path());
  return files;
}

void BM_LoadFullSetThroughTheLoader(benchmark::State& state) {
  System::Statics::ResetAll();
  auto clock = std::make_shared<Engine::ManualClock>();
  Engine::Time::SetClock(clock);
  Tarsk::Loader::SetContentRoot(LUMEVA_BUILT_CONTENT);
  long frames = 0;
  for (auto _ : state) {
    // The statics are reset only once before the timed loop, so between iterations Init is what
    // prepares the loader for the next Load. Its cost is part of the measured time.
    Tarsk::GameMstTableLoader::Init();
    bool loaded = false;
    Tarsk::GameMstTableLoader::Load(System::Action<>([&loaded] { loaded = true; }));
    // Load reports its end through the callback, so frames are run until that sets the flag. A
    // load ending in its third frame adds 3 to the frame count, and one that ends inside Load adds
    // none. The cap of 100 frames keeps a load that never ends from hanging the run.
    for (int i = 0; i < 100 && !loaded; ++i) {
      clock->Advance(1.0 / 60.0);
      Engine::Player::Frame();
      ++frames;
    }
    if (!loaded) state.SkipWithError("the full set did not load");
  }
  // A mean per load: 30 frames over 10 iterations is reported as 3.
  state.counters["frames"] = benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
  state.counters["files"] = static_cast<double>(MasterFiles().size());
  System::Statics::ResetAll();
}
BENCHMARK(BM_LoadFullSetThroughTheLoader)->Unit(benchmark::kMillisecond);

void BM_ReadDecryptInflateTheSameFiles(benchmark::State& state) {
  const std::vector<fs::path> files = MasterFiles();
  const std::string pass = Encrypt::KeySettings::MasterDataPassPhrase();
  std::size_t bytes = 0;
  for (auto _ : state) {
    for (const fs::path& file : files) {
      std::ifstream in(file, std::ios::binary);
      const std::vector<std::uint8_t> raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      // Decryption has to come first, since the gzip data is inside the encrypted bytes. The
      // summed plain size is handed to DoNotOptimize after the loop, so the work has a visible
      // result.
      const auto plain = Cryptograph::Gzip::Decompress(Cryptograph::Crypter::Decrypt(raw, pass));
      bytes += plain.size();
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_ReadDecryptInflateTheSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
