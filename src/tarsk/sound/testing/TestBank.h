#pragma once
// Test support: sound banks of constant-level stereo WAV waves, one wave per cue, as the
// bytes of a cue file and a wave file or written as "<sheet>.cue" and "<sheet>.waves".

#include <cstdint>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/Player.h"
#include "engine/audio/AudioEngine.h"

namespace Tarsk::SoundTesting {

struct BankBytes {
  std::vector<std::uint8_t> cue;
  std::vector<std::uint8_t> waves;
};

// `cuesMs`: (cue name, length in ms) at `rate`; every sample at `level` of full scale.
inline BankBytes MakeBank(const std::vector<std::pair<std::string, int>>& cuesMs, float level = 0.5f, int rate = 48000) {
  BankBytes bank;
  auto put = [&](const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    bank.waves.insert(bank.waves.end(), b, b + n);
  };
  auto u32 = [&](std::uint32_t v) { put(&v, 4); };
  auto u16 = [&](std::uint16_t v) { put(&v, 2); };
  std::string waves, cues;
  for (std::size_t i = 0; i < cuesMs.size(); ++i) {
    const std::size_t offset = bank.waves.size();
    const auto frames = static_cast<std::uint32_t>(static_cast<std::int64_t>(cuesMs[i].second) * rate / 1000);
    const std::uint32_t bytes = frames * 4;
    put("RIFF", 4), u32(36 + bytes), put("WAVEfmt ", 8), u32(16), u16(1), u16(2), u32(static_cast<std::uint32_t>(rate));
    u32(static_cast<std::uint32_t>(rate) * 4), u16(4), u16(16), put("data", 4), u32(bytes);
    const std::vector<std::int16_t> pcm(frames * 2, static_cast<std::int16_t>(level * 32767));
    put(pcm.data(), bytes);
    waves += (i ? "," : "") + std::string(R"({"offset":)") + std::to_string(offset) + R"(,"size":)" +
             std::to_string(bank.waves.size() - offset) + "}";
    cues += (i ? "," : "") + std::string(R"({"name":")") + cuesMs[i].first + R"(","wave":)" + std::to_string(i) + "}";
  }
  const std::string cue = R"({"format":"lumeva-cue-sheet","version":1,"waves":[)" + waves + R"(],"cues":[)" + cues + "]}";
  bank.cue.assign(cue.begin(), cue.end());
  return bank;
}

inline void WriteBank(const std::filesystem::path& dir, const std::string& sheet,
                      const std::vector<std::pair<std::string, int>>& cuesMs, float level = 0.5f) {
  const auto bank = MakeBank(cuesMs, level);
  std::filesystem::create_directories(dir);
  std::ofstream(dir / (sheet + ".waves"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bank.waves.data()), static_cast<std::streamsize>(bank.waves.size()));
  std::ofstream(dir / (sheet + ".cue"), std::ios::binary)
      .write(reinterpret_cast<const char*>(bank.cue.data()), static_cast<std::streamsize>(bank.cue.size()));
}

// Renders `ms` of the audio engine's output in one step, runs one engine frame of 1/60 s and
// returns the last left sample.
inline float RenderStep(int ms, int rate = 48000) {
  std::vector<float> buf(static_cast<std::size_t>(ms) * static_cast<std::size_t>(rate) / 1000 * 2);
  Engine::Audio::AudioEngine::Instance()->Render(buf.data(), static_cast<int>(buf.size() / 2));
  Engine::Player::Frames(1, 1.0 / 60.0);
  return buf.empty() ? 0.0f : buf[buf.size() - 2];
}

}  // namespace Tarsk::SoundTesting
