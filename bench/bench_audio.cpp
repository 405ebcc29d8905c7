// The audio port's mixer: 32 playing voices mixed for 10 ms of output beside a plain loop
// summing the same samples; the drift of a playback's heard time against the frames
// rendered over three simulated minutes; decoding one 1280x720 movie frame to RGBA beside a
// plain copy of a frame's pixels; a streamed song mixed per 10 ms block beside the song
// decoded whole in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/movie/MovieDecoder.h"
#include "engine/movie/libav/LibavMovieDecoder.h"

namespace {

using namespace Engine::Audio;
constexpr int kRate = 48000;
constexpr int kFrames = kRate / 100;  // 10 ms
constexpr int kVoices = 32;

struct Fixture {
  Fixture() {
    engine = &AudioEngine::Initialize({kRate, true, 0});
    wave = std::make_shared<Wave>();
    wave->samples.resize(2 * kRate);
    for (int i = 0; i < kRate; ++i) wave->samples[2 * i] = wave->samples[2 * i + 1] = 0.1f * std::sin(2 * M_PI * 440.0 * i / kRate);
  }
  AudioEngine* engine;
  std::shared_ptr<Wave> wave;
};

void StartVoices(AudioEngine& engine, const std::shared_ptr<Wave>& wave, int count) {
  for (int i = 0; i < count; ++i) {
    VoiceState v;
    v.wave = wave;
    v.cue.name = "tone";
    v.loop = true;
    v.gain = 0.5f;
    v.pos = i * 997;
    engine.StartVoice(v);
  }
}

void BM_Mix32Voices10ms(benchmark::State& state) {
  Fixture f;
  StartVoices(*f.engine, f.wave, kVoices);
  std::vector<float> out(2 * kFrames);
  for (auto _ : state) {
    f.engine->Render(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("mixer (interpolation, envelope, loop)");
  AudioEngine::Finalize();
}
BENCHMARK(BM_Mix32Voices10ms);

// Baseline: summing the same 32 x 480 stereo samples with a gain, nothing else.
void BM_PlainSum32Voices10ms(benchmark::State& state) {
  Fixture f;
  std::vector<float> out(2 * kFrames);
  std::vector<std::size_t> pos(kVoices);
  for (int i = 0; i < kVoices; ++i) pos[i] = static_cast<std::size_t>(i) * 997;
  for (auto _ : state) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (int v = 0; v < kVoices; ++v) {
      const float* src = f.wave->samples.data();
      std::size_t p = pos[v];
      for (int i = 0; i < kFrames; ++i) {
        out[2 * i] += 0.5f * src[2 * p];
        out[2 * i + 1] += 0.5f * src[2 * p + 1];
        if (++p == static_cast<std::size_t>(kRate)) p = 0;
      }
      pos[v] = p;
    }
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel("baseline: plain summing loop");
  AudioEngine::Finalize();
}
BENCHMARK(BM_PlainSum32Voices10ms);

// Three simulated minutes in 1024-frame periods with 20 ms of output latency; the counter
// is the largest gap (ms) between the playback's heard time and rendered frames - latency.
void BM_PlaybackClockDrift3Minutes(benchmark::State& state) {
  double worst = 0;
  for (auto _ : state) {
    auto& engine = AudioEngine::Initialize({kRate, true, kRate / 50});
    VoiceState v;
    v.wave = std::make_shared<Wave>();
    v.wave->samples.assign(2 * kRate, 0.0f);
    v.loop = true;
    const auto id = engine.StartVoice(v);
    std::vector<float> out(2 * 1024);
    std::int64_t rendered = 0;
    while (rendered < 180LL * kRate) {
      engine.Render(out.data(), 1024);
      rendered += 1024;
      const double expected = std::max<std::int64_t>(0, rendered - kRate / 50) * 1000.0 / kRate;
      worst = std::max(worst, std::abs(engine.VoiceTimeMs(id) - expected));
    }
    AudioEngine::Finalize();
  }
  state.counters["drift_ms"] = worst;
  state.counters["target_ms"] = 1.0;
}
BENCHMARK(BM_PlaybackClockDrift3Minutes)->Iterations(1)->Unit(benchmark::kMillisecond);

// One playback of a sample song (Ogg Vorbis) mixed for one 10 ms block, streamed (decoding
// in chunks as it plays) beside the same song decoded whole in memory before the run.
const std::filesystem::path kSong =
    std::filesystem::path(LUMEVA_CONTENT_DIR) / "sound" / "banks" / "BGM_MUSIC_0001.waves";

std::shared_ptr<const std::vector<std::uint8_t>> SongBytes() {
  std::ifstream in(kSong, std::ios::binary);
  return std::make_shared<const std::vector<std::uint8_t>>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void MixSongBlocks(benchmark::State& state, bool streamed) {
  auto& engine = AudioEngine::Initialize({kRate, true, 0});
  const auto bytes = SongBytes();
  VoiceState v;
  v.wave = CueSheet::Open(bytes, 0, bytes->size(), kRate, kSong.string());
  if (!streamed) v.wave = CueSheet::Decode(bytes->data(), bytes->size(), kRate, kSong.string());
  if (v.wave->IsStreamed()) v.reader = std::make_shared<WaveStreamReader>(v.wave->stream, kRate);
  v.loop = true;
  engine.StartVoice(v);
  std::vector<float> out(2 * kFrames);
  for (auto _ : state) {
    engine.Render(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  AudioEngine::Finalize();
}

void BM_MixSongBlockStreamed(benchmark::State& state) {
  MixSongBlocks(state, true);
  state.SetLabel("streamed: chunked Vorbis decode + mix");
}
BENCHMARK(BM_MixSongBlockStreamed)->Unit(benchmark::kMicrosecond);

void BM_MixSongBlockInMemory(benchmark::State& state) {
  MixSongBlocks(state, false);
  state.SetLabel("baseline: decoded whole in memory + mix");
}
BENCHMARK(BM_MixSongBlockInMemory)->Unit(benchmark::kMicrosecond);

const std::filesystem::path kMovie720 =
    std::filesystem::path(LUMEVA_CONTENT_DIR) / "movie" / "bench_720p.webm";

void BM_DecodeMovieFrame720p(benchmark::State& state) {
  Engine::Movie::InstallLibavMovieDecoder();
  auto decoder = Engine::Movie::MovieDecoder::Open(kMovie720);
  std::vector<std::uint8_t> rgba;
  std::int64_t no = 0;
  for (auto _ : state) {
    if (!decoder->DecodeNext(rgba, &no)) {
      state.PauseTiming();
      decoder->SeekFrame(0);
      state.ResumeTiming();
      decoder->DecodeNext(rgba, &no);
    }
    benchmark::DoNotOptimize(rgba.data());
  }
  state.SetLabel("VP8 decode + RGBA conversion");
}
BENCHMARK(BM_DecodeMovieFrame720p)->Unit(benchmark::kMicrosecond);

// Baseline: copying one 1280x720 RGBA frame.
void BM_CopyFrame720p(benchmark::State& state) {
  std::vector<std::uint8_t> a(1280 * 720 * 4, 7), b(a.size());
  for (auto _ : state) {
    std::memcpy(b.data(), a.data(), a.size());
    benchmark::DoNotOptimize(b.data());
  }
  state.SetLabel("baseline: plain frame copy");
}
BENCHMARK(BM_CopyFrame720p)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
