// A cue's length without its bank loaded: every cue length of the sample banks read from the
// cue files and the wave headers (every wave streamed, nothing decoded), beside the banks
// loaded and decoded as a playback loads them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/CueSheet.h"

#ifndef LUMEVA_SOUND_CONTENT
#define LUMEVA_SOUND_CONTENT "content/sound/banks"
#endif

namespace {

constexpr int kRate = 48000;

struct Bank {
  std::string name;
  std::filesystem::path cue, waves;
};

const std::vector<Bank>& Banks() {
  static const std::vector<Bank> banks = [] {
    std::vector<Bank> list;
    for (const auto& entry : std::filesystem::directory_iterator(LUMEVA_SOUND_CONTENT)) {
      if (entry.path().extension() != ".cue") continue;
      auto waves = entry.path();
      waves.replace_extension(".waves");
      list.push_back({entry.path().stem().string(), entry.path(), waves});
    }
    return list;
  }();
  return banks;
}

void CueLengths(benchmark::State& state, bool decode) {
  std::int64_t total = 0;
  for (auto _ : state) {
    total = 0;
    for (const auto& bank : Banks()) {
      const auto sheet = Engine::Audio::CueSheet::Load(bank.name, bank.cue, bank.waves, kRate, decode);
      for (const auto& cue : sheet->Cues()) total += cue.lengthMs;
    }
    benchmark::DoNotOptimize(total);
  }
  state.counters["banks"] = static_cast<double>(Banks().size());
  state.counters["total_ms"] = static_cast<double>(total);
}

void BM_CueLengthsFromHeaders(benchmark::State& state) { CueLengths(state, false); }
void BM_CueLengthsDecodingTheBanks(benchmark::State& state) { CueLengths(state, true); }

BENCHMARK(BM_CueLengthsFromHeaders)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CueLengthsDecodingTheBanks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
