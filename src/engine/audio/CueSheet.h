#pragma once
// A loaded cue sheet: the cues of one sound bank and their decoded waves.
// Bank files: "<name>.cue" (JSON cue list) beside "<name>.waves" (concatenated encoded
// streams); docs/sound-banks.md gives the format and its limits.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/WaveStream.h"

namespace Engine::Audio {

// Interleaved stereo float frames at the engine's output rate, decoded up front; or, for a
// long wave, its encoded bytes, which each playback decodes in chunks as it plays.
struct Wave {
  std::vector<float> samples;
  std::shared_ptr<const EncodedWave> stream;
  std::int64_t streamFrames = 0;
  bool IsStreamed() const { return static_cast<bool>(stream); }
  std::int64_t Frames() const { return stream ? streamFrames : static_cast<std::int64_t>(samples.size() / 2); }
};

struct Cue {
  std::string name;
  std::uint32_t id = 0;
  std::uint32_t wave = 0;
  // Loop region in output frames; loopEnd 0 means the wave's end.
  std::int64_t loopStart = 0;
  std::int64_t loopEnd = 0;
  float volume = 1.0f;
  std::string category;
  std::int64_t lengthMs = 0;
};

struct CueInfo {
  std::string name;
  std::uint32_t id = 0;
  std::int64_t lengthMs = 0;
  std::string category;
};

class CueSheet {
 public:
  // Reads and decodes a bank; throws std::runtime_error naming the file and the fault.
  // Without `decodeShortWaves` every wave streams: only the wave headers are read (the cues
  // and their lengths, cheaply).
  static std::shared_ptr<CueSheet> Load(const std::string& name, const std::filesystem::path& cueFile,
                                        const std::filesystem::path& waveFile, int sampleRate,
                                        bool decodeShortWaves = true);
  // Decodes one encoded stream (Ogg Vorbis, FLAC, WAV) to stereo at `sampleRate`.
  static std::shared_ptr<Wave> Decode(const std::uint8_t* data, std::size_t size, int sampleRate,
                                      const std::string& where);
  // A wave over the encoded range [offset, offset + size) of `bytes`: streamed when it is
  // longer than kStreamAboveSeconds or `decode` is off, else decoded now.
  static std::shared_ptr<Wave> Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::size_t offset,
                                    std::size_t size, int sampleRate, const std::string& where, bool decode = true);

  // A sheet of one cue over a decoded wave (a movie's sound track).
  static std::shared_ptr<CueSheet> FromWave(const std::string& name, const std::string& cueName,
                                            std::shared_ptr<Wave> wave, int sampleRate);

  const std::string& Name() const { return m_Name; }
  const std::vector<Cue>& Cues() const { return m_Cues; }
  const Cue* Find(const std::string& cueName) const;
  const std::shared_ptr<Wave>& WaveOf(const Cue& cue) const { return m_Waves[cue.wave]; }

  // Bounds on outside data.
  static constexpr std::uintmax_t kMaxCueFileBytes = 1u << 20;
  static constexpr std::uintmax_t kMaxWaveFileBytes = 256u << 20;
  static constexpr std::size_t kMaxCues = 4096;
  static constexpr std::size_t kMaxWaves = 4096;
  static constexpr std::int64_t kMaxWaveSeconds = 15 * 60;
  // Waves longer than this are streamed rather than decoded whole.
  static constexpr std::int64_t kStreamAboveSeconds = 10;

 private:
  std::string m_Name;
  std::vector<Cue> m_Cues;
  std::vector<std::shared_ptr<Wave>> m_Waves;
};

}  // namespace Engine::Audio
