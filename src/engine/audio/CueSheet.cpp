/*
 * Turns a bank's JSON cue list and its file of encoded waves into a CueSheet, throwing on the
 * first fault found. Load checks the header and array sizes, opens the waves, then builds the
 * cues, in that order because a cue's wave index, loop points and length are checked against waves
 * already opened. Open reads a wave's header and either hands the bytes to Decode or wraps them
 * for streaming. Both paths take their length from ResampledFrames, so a wave has the same frame
 * count whichever way it plays.
 */
#include "engine/audio/CueSheet.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include "system/Json.h"
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine::Audio {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
  throw std::runtime_error(where + ": " + what);
}

// The size is checked before the buffer is allocated, so an oversized file costs no memory. An
// empty file gives an empty vector.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path, std::uintmax_t limit) {
  std::error_code ec;
  // The error_code overload does not throw, so a missing file is reported through Fail with its
  // path like the other faults.
  const auto size = std::filesystem::file_size(path, ec);
  if (ec) Fail(path.string(), "cannot read the file");
  if (size > limit) Fail(path.string(), "file larger than " + std::to_string(limit) + " bytes");
  std::vector<std::uint8_t> bytes(size);
  std::ifstream in(path, std::ios::binary);
  // A read that comes up short sets the stream's fail state, so a file that shrank after its size
  // was taken is rejected, not returned half filled.
  if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size)))
    Fail(path.string(), "cannot read the file");
  return bytes;
}

[[noreturn]] void FailField(const std::string& where, const char* key, const char* fault) {
  Fail(where, std::string("field \"") + key + "\" " + fault);
}

// A member of `j`, or `fallback` when absent. Integers must be JSON integers within T's
// range and reals finite numbers within T's range (a conversion out of range is undefined).
template <class T>
T Field(const nlohmann::json& j, const char* key, T fallback, const std::string& where) {
  // Only a missing key gives the fallback; a key present with the value null goes on to the type
  // checks and fails there.
  if (!j.contains(key)) return fallback;
  const nlohmann::json& value = j.at(key);
  // bool counts as an integral type, so it is excluded here and takes the last branch, where get
  // throws for a value that is not a JSON boolean.
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    // The parser stores non-negative integers as unsigned, so they are compared as 64-bit unsigned
    // values first: 4294967296 for a 32-bit id is out of range here instead of wrapping to 0.
    if (value.is_number_unsigned()) {
      const auto n = value.get<std::uint64_t>();
      if (n > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) FailField(where, key, "is out of range");
      return static_cast<T>(n);
    }
    // Negative integers are what remains for this path; -1 for an unsigned field then fails
    // in_range. A real such as 1.0 is not an integer and is refused.
    if (!value.is_number_integer()) FailField(where, key, "has the wrong type");
    const auto n = value.get<std::int64_t>();
    if (!std::in_range<T>(n)) FailField(where, key, "is out of range");
    return static_cast<T>(n);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!value.is_number()) FailField(where, key, "has the wrong type");
    const double d = value.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
      FailField(where, key, "is out of range");
    return static_cast<T>(d);
  } else {
    try {
      return value.get<T>();
    } catch (const std::exception&) {
      FailField(where, key, "has the wrong type");
    }
  }
}

}  // namespace

std::shared_ptr<Wave> CueSheet::Decode(const std::uint8_t* data, std::size_t size, int sampleRate,
                                       const std::string& where) {
  SndMemoryFile file(data, size, where);
  struct {
    int channels, samplerate;
  } info{file.Channels(), file.SampleRate()};
  // 64-bit arithmetic: 900 seconds at 48000 Hz is 43,200,000 frames, counted at the source rate.
  const std::int64_t maxFrames = kMaxWaveSeconds * info.samplerate;
  std::vector<float> in;
  std::vector<float> block(4096 * static_cast<std::size_t>(info.channels));
  for (;;) {
    const std::int64_t got = file.Read(block.data(), 4096);
    if (got <= 0) break;
    in.insert(in.end(), block.begin(), block.begin() + got * info.channels);
    // The limit is applied to the frames really decoded, after each block, so the buffer passes it
    // by at most one block of 4096 frames before the load fails.
    if (static_cast<std::int64_t>(in.size() / info.channels) > maxFrames) Fail(where, "wave longer than the limit");
  }
  const std::int64_t srcFrames = static_cast<std::int64_t>(in.size() / info.channels);
  auto wave = std::make_shared<Wave>();
  // Source frames per output frame. From 22050 to 44100 Hz it is 0.5, so output frame 3 sits at
  // source position 1.5 and is the mean of source frames 1 and 2.
  const double ratio = static_cast<double>(info.samplerate) / sampleRate;
  const std::int64_t outFrames = ResampledFrames(srcFrames, info.samplerate, sampleRate);
  wave->samples.resize(static_cast<std::size_t>(outFrames) * 2);
  // Clamping the frame lets the last output frame ask for a neighbour past the end and get the
  // last frame again. Clamping the channel copies mono to both sides and takes the first two
  // channels of wider waves. With no source frames there are no output frames, so this is not
  // called.
  auto at = [&](std::int64_t frame, int ch) {
    frame = std::clamp<std::int64_t>(frame, 0, srcFrames - 1);
    return in[static_cast<std::size_t>(frame * info.channels + std::min(ch, info.channels - 1))];
  };
  for (std::int64_t i = 0; i < outFrames; ++i) {
    const double pos = i * ratio;
    const auto f0 = static_cast<std::int64_t>(pos);
    const float t = static_cast<float>(pos - static_cast<double>(f0));
    for (int ch = 0; ch < 2; ++ch) {
      const float a = at(f0, ch);
      const float b = info.samplerate == sampleRate ? a : at(f0 + 1, ch);
      wave->samples[static_cast<std::size_t>(i * 2 + ch)] = a + (b - a) * t;
    }
  }
  return wave;
}

// The header is read in an inner scope so that the probing stream closes before the bytes are
// decoded or handed on.
std::shared_ptr<Wave> CueSheet::Open(std::shared_ptr<const std::vector<std::uint8_t>> bytes, std::size_t offset,
                                     std::size_t size, int sampleRate, const std::string& where, bool decode) {
  std::int64_t frames = 0;
  int rate = 0;
  {
    SndMemoryFile file(bytes->data() + offset, size, where);
    frames = file.Frames();
    rate = file.SampleRate();
  }
  if (frames > kMaxWaveSeconds * rate) Fail(where, "wave longer than the limit");
  // A wave of exactly kStreamAboveSeconds is still decoded whole; the choice rests on the frame
  // count from the header.
  if (decode && frames <= kStreamAboveSeconds * rate) return Decode(bytes->data() + offset, size, sampleRate, where);
  auto encoded = std::make_shared<EncodedWave>();
  // Shares the whole bank buffer instead of copying the range, so the buffer lives as long as any
  // streamed wave made from it.
  encoded->bytes = std::move(bytes);
  encoded->offset = offset;
  encoded->size = size;
  encoded->sourceRate = rate;
  encoded->sourceFrames = frames;
  encoded->where = where;
  auto wave = std::make_shared<Wave>();
  wave->streamFrames = ResampledFrames(frames, rate, sampleRate);
  wave->stream = std::move(encoded);
  return wave;
}

std::shared_ptr<CueSheet> CueSheet::Load(const std::string& name, const std::filesystem::path& cueFile,
                                         const std::filesystem::path& waveFile, int sampleRate, bool decodeShortWaves) {
  const std::string where = cueFile.string();
  const auto cueBytes = ReadFile(cueFile, kMaxCueFileBytes);
  // With exceptions turned off, malformed JSON comes back as a discarded value, which the next
  // line reports with the file's path.
  nlohmann::json doc = nlohmann::json::parse(cueBytes.begin(), cueBytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) Fail(where, "not a JSON object");
  if (Field<std::string>(doc, "format", "", where) != "lumeva-cue-sheet") Fail(where, "not a cue sheet");
  if (Field<int>(doc, "version", 0, where) != 1) Fail(where, "unsupported version");
  const auto& waves = doc.contains("waves") ? doc["waves"] : nlohmann::json::array();
  const auto& cues = doc.contains("cues") ? doc["cues"] : nlohmann::json::array();
  if (!waves.is_array() || !cues.is_array()) Fail(where, "\"waves\" and \"cues\" must be arrays");
  if (waves.size() > kMaxWaves) Fail(where, "too many waves");
  if (cues.size() > kMaxCues) Fail(where, "too many cues");

  auto sheet = std::make_shared<CueSheet>();
  sheet->m_Name = name;
  // A bank without waves does not need its wave file. Any cue in it then fails the index check
  // below, since even index 0 is out of range.
  if (!waves.empty()) {
    const auto waveBytes = std::make_shared<const std::vector<std::uint8_t>>(ReadFile(waveFile, kMaxWaveFileBytes));
    for (std::size_t i = 0; i < waves.size(); ++i) {
      const std::string wWhere = where + ": wave " + std::to_string(i);
      if (!waves[i].is_object()) Fail(wWhere, "not an object");
      const auto offset = Field<std::uint64_t>(waves[i], "offset", 0, wWhere);
      const auto size = Field<std::uint64_t>(waves[i], "size", 0, wWhere);
      // The offset is tested first so the subtraction cannot wrap. In a 100-byte file, offset 90
      // with size 20 fails because 20 exceeds the 10 bytes left.
      if (size == 0 || offset > waveBytes->size() || size > waveBytes->size() - offset)
        Fail(wWhere, "range outside " + waveFile.string());
      sheet->m_Waves.push_back(Open(waveBytes, static_cast<std::size_t>(offset), static_cast<std::size_t>(size),
                                    sampleRate, waveFile.string() + " (wave " + std::to_string(i) + ")", decodeShortWaves));
    }
  }
  for (std::size_t i = 0; i < cues.size(); ++i) {
    const std::string cWhere = where + ": cue " + std::to_string(i);
    if (!cues[i].is_object()) Fail(cWhere, "not an object");
    Cue cue;
    cue.name = Field<std::string>(cues[i], "name", "", cWhere);
    if (cue.name.empty()) Fail(cWhere, "cue without a name");
    // Names must be unique because Find returns the first match; ids are not checked for repeats.
    if (sheet->Find(cue.name)) Fail(cWhere, "duplicate cue name \"" + cue.name + "\"");
    cue.id = Field<std::uint32_t>(cues[i], "id", static_cast<std::uint32_t>(i), cWhere);
    cue.wave = Field<std::uint32_t>(cues[i], "wave", 0, cWhere);
    // WaveOf indexes m_Waves without a check, so each cue must pass this one.
    if (cue.wave >= sheet->m_Waves.size()) Fail(cWhere, "wave index out of range");
    cue.volume = std::clamp(Field<float>(cues[i], "volume", 1.0f, cWhere), 0.0f, 4.0f);
    cue.category = Field<std::string>(cues[i], "category", "", cWhere);
    const std::int64_t frames = sheet->m_Waves[cue.wave]->Frames();
    // Loop points are stored in milliseconds so they survive a change of output rate.
    const auto loopStartMs = Field<std::int64_t>(cues[i], "loop_start_ms", 0, cWhere);
    const auto loopEndMs = Field<std::int64_t>(cues[i], "loop_end_ms", 0, cWhere);
    if (loopStartMs < 0 || loopEndMs < 0 || (loopEndMs != 0 && loopEndMs <= loopStartMs))
      Fail(cWhere, "bad loop points");
    cue.loopStart = std::min<std::int64_t>(loopStartMs * sampleRate / 1000, frames);
    cue.loopEnd = loopEndMs == 0 ? 0 : std::min<std::int64_t>(loopEndMs * sampleRate / 1000, frames);
    // Both ends were cut to the wave's length, so this catches loops lying past it: 2000 to 3000
    // ms in a one-second wave at 48000 Hz makes both ends 48000.
    if (cue.loopEnd != 0 && cue.loopEnd <= cue.loopStart) Fail(cWhere, "loop region outside the wave");
    cue.lengthMs = frames * 1000 / sampleRate;
    sheet->m_Cues.push_back(std::move(cue));
  }
  return sheet;
}

// The cue keeps its default wave index 0, the only wave in the sheet. A null wave is replaced by
// an empty one, so WaveOf still returns a valid pointer.
std::shared_ptr<CueSheet> CueSheet::FromWave(const std::string& name, const std::string& cueName,
                                             std::shared_ptr<Wave> wave, int sampleRate) {
  auto sheet = std::make_shared<CueSheet>();
  sheet->m_Name = name;
  Cue cue;
  cue.name = cueName;
  // Must be worked out before the wave is moved into the sheet below.
  cue.lengthMs = wave ? wave->Frames() * 1000 / sampleRate : 0;
  sheet->m_Waves.push_back(wave ? std::move(wave) : std::make_shared<Wave>());
  sheet->m_Cues.push_back(std::move(cue));
  return sheet;
}

// Linear search. The pointer aims into m_Cues, so it is good only while the sheet lives and its
// list does not change.
const Cue* CueSheet::Find(const std::string& cueName) const {
  for (const auto& c : m_Cues)
    if (c.name == cueName) return &c;
  return nullptr;
}

}  // namespace Engine::Audio
