/*
 * Mixes playing voices into interleaved stereo float blocks and keeps the cue sheets, buses and
 * timing behind them. One shared engine is held in a static and replaced by Initialize().
 * StartVoice() queues a voice, and Render() then mixes each voice straight to the output or
 * through buses, applies the bus volumes, drops ended voices and moves the frame clock. Voice
 * times and the latency estimator are derived from rendered frames, so they stand still unless
 * something renders. Methods that use shared state take m_Mutex themselves, so none of them is
 * called while it is held.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <cmath>

#include "system/Statics.h"

namespace Engine::Audio {
namespace {

std::shared_ptr<AudioEngine>& Current() {
  static std::shared_ptr<AudioEngine> engine;
  return engine;
}
// Registers a callback with the same effect as Finalize().
System::StaticReset s_audioEngineReset([] { Current().reset(); });

// Plays nothing and requests no frames; it only reports a fixed latency. It also stands in when no
// real device opens.
class HeadlessOutput final : public IAudioOutput {
 public:
  explicit HeadlessOutput(std::int64_t latency) : m_Latency(latency) {}
  std::int64_t LatencyFrames() const override { return m_Latency; }
  const char* Name() const override { return "headless"; }

 private:
  std::int64_t m_Latency;
};

}  // namespace

AudioEngine* AudioEngine::Instance() { return Current().get(); }
std::shared_ptr<AudioEngine> AudioEngine::Shared() { return Current(); }

AudioEngine& AudioEngine::Initialize(const Options& options) {
  // The old engine is released before the new one is built, so both do not hold an output at once,
  // unless a holder of Shared() keeps the old one alive.
  Current().reset();
  Current() = std::make_shared<AudioEngine>(options);
  return *Current();
}

void AudioEngine::Finalize() { Current().reset(); }

// Out-of-range options are clamped, not rejected. m_Output is set on every path, which is why the
// accessors use it without a null check.
AudioEngine::AudioEngine(const Options& options)
    : m_SampleRate(std::clamp(options.sampleRate, 8000, 192000)), m_HeadlessLatency(std::max<std::int64_t>(0, options.headlessLatencyFrames)) {
  if (!options.headless) m_Output = OpenOpenALOutput(*this);
  if (!m_Output) {
    if (!options.headless) Log(LogCode::OutputUnavailable, "no audio device; running silent");
    m_Output = std::make_unique<HeadlessOutput>(m_HeadlessLatency);
  }
}

// The output was given a reference to this engine, so it goes first, while the mutex, voices and
// buffers still exist.
AudioEngine::~AudioEngine() { m_Output.reset(); }

const char* AudioEngine::OutputName() const { return m_Output->Name(); }
std::int64_t AudioEngine::OutputLatencyFrames() const { return m_Output->LatencyFrames(); }
double AudioEngine::OutputLatencyMs() const { return OutputLatencyFrames() * 1000.0 / m_SampleRate; }

void AudioEngine::SetLogCallback(LogCallback callback) {
  std::lock_guard lock(m_Mutex);
  m_Log = std::move(callback);
}

void AudioEngine::Log(LogCode code, const std::string& message) {
  LogCallback log;
  {
    std::lock_guard lock(m_Mutex);
    // The callback is copied under the lock but called outside it, so it may call back into the
    // engine without a deadlock.
    log = m_Log;
  }
  if (log) log(code, message);
}

std::shared_ptr<CueSheet> AudioEngine::AddCueSheet(const std::string& name, const std::filesystem::path& cueFile,
                                                   const std::filesystem::path& waveFile) {
  // A name already present wins: the paths are ignored and nothing is loaded again.
  if (auto existing = FindCueSheet(name)) return existing;
  try {
    auto sheet = CueSheet::Load(name, cueFile, waveFile, m_SampleRate);
    AddCueSheet(sheet);
    return sheet;
  } catch (const std::exception& e) {
    // A failed load does not throw to the caller; it is logged and yields null.
    Log(LogCode::CueSheetLoadFailed, e.what());
    return nullptr;
  }
}

// Unlike the overload that loads from disk, this one replaces a sheet of the same name. A null
// sheet is ignored.
void AudioEngine::AddCueSheet(std::shared_ptr<CueSheet> sheet) {
  if (!sheet) return;
  bool replaced;
  {
    std::lock_guard lock(m_Mutex);
    replaced = m_Sheets.count(sheet->Name()) != 0;
    m_Sheets[sheet->Name()] = sheet;
  }
  // Logged after the lock is released, because Log() takes the same mutex.
  if (replaced) Log(LogCode::CueSheetReplaced, "cue sheet \"" + sheet->Name() + "\" replaced");
}

std::shared_ptr<CueSheet> AudioEngine::FindCueSheet(const std::string& name) const {
  std::lock_guard lock(m_Mutex);
  auto it = m_Sheets.find(name);
  return it == m_Sheets.end() ? nullptr : it->second;
}

void AudioEngine::RemoveCueSheet(const std::string& name) {
  std::lock_guard lock(m_Mutex);
  m_Sheets.erase(name);
}

std::size_t AudioEngine::CueSheetCount() const {
  std::lock_guard lock(m_Mutex);
  return m_Sheets.size();
}

// A length of 0 still counts as present, since only a missing sheet or cue gives -1.
bool AudioEngine::HasCue(const std::string& sheet, const std::string& cue) const { return CueLengthMs(sheet, cue) >= 0; }

std::int64_t AudioEngine::CueLengthMs(const std::string& sheet, const std::string& cue) const {
  auto s = FindCueSheet(sheet);
  const Cue* c = s ? s->Find(cue) : nullptr;
  return c ? c->lengthMs : -1;
}

std::uint32_t AudioEngine::StartVoice(VoiceState voice) {
  std::lock_guard lock(m_Mutex);
  // Skips 0 when the counter wraps, so no voice gets the id 0.
  if (++m_NextVoice == 0) ++m_NextVoice;
  voice.id = m_NextVoice;
  voice.heardBase = m_RenderedFrames.load();
  m_Voices.push_back(std::move(voice));
  return m_NextVoice;
}

void AudioEngine::RemoveVoices(int owner) {
  std::lock_guard lock(m_Mutex);
  std::erase_if(m_Voices, [&](const VoiceState& v) { return v.owner == owner; });
}

std::size_t AudioEngine::VoiceCount() const {
  std::lock_guard lock(m_Mutex);
  return static_cast<std::size_t>(std::count_if(m_Voices.begin(), m_Voices.end(), [](const VoiceState& v) { return !v.ended; }));
}

// Gives the time heard, not the time mixed: at 48000 Hz with 4800 frames played and a latency of
// 960, 3840 frames or 80 ms are added to startMs. The count is of output frames, so a loop does
// not set it back. Returns -1 for an ended or unknown voice.
double AudioEngine::VoiceTimeMs(std::uint32_t id) const {
  std::lock_guard lock(m_Mutex);
  for (const auto& v : m_Voices)
    if (v.id == id && !v.ended) {
      const std::int64_t heard = std::max<std::int64_t>(0, v.playedFrames - m_Output->LatencyFrames());
      return static_cast<double>(v.startMs) + heard * 1000.0 / m_SampleRate;
    }
  return -1;
}

template <class At>
void AudioEngine::MixFrames(VoiceState& v, float* out, int frames, float gainScale, At at) {
  const std::int64_t total = v.wave->Frames();
  // Only a looping voice stops at loopEnd; others play to the end of the wave. A loopEnd of 0 or
  // less means the whole wave.
  const std::int64_t end = v.cue.loopEnd > 0 ? v.cue.loopEnd : total;
  const double loopLen = static_cast<double>(end - v.cue.loopStart);
  const float gain = v.gain * v.cue.volume * gainScale;
  for (int i = 0; i < frames; ++i) {
    if (v.pos >= static_cast<double>(v.loop ? end : total)) {
      if (v.loop && loopLen > 0) {
        // Subtracting the length keeps the fraction: with a loop from 100 to 1000, position 1000.5
        // becomes 100.5, so the pitch stays even across the seam.
        v.pos -= loopLen;
      } else {
        v.ended = true;
        return;
      }
    }
    float env = v.envLevel;
    if (v.fadingIn) {
      // The count rises before the division, so a fade over 4 frames gives 0.25, 0.5, 0.75 and 1.
      // It is then set to 0 for a later fade-out.
      env = v.envLevel = std::min(1.0f, static_cast<float>(++v.envFrame) / static_cast<float>(v.fadeInFrames));
      if (v.envFrame >= v.fadeInFrames) v.fadingIn = false, v.envFrame = 0;
    } else if (v.fadingOut) {
      // Starts from envFrom instead of 1, so a fade-out need not begin at full level. The voice
      // ends on the frame where the level would reach 0.
      env = v.envLevel = v.envFrom * (1.0f - static_cast<float>(++v.envFrame) / static_cast<float>(v.fadeOutFrames));
      if (v.envFrame >= v.fadeOutFrames) {
        v.ended = true;
        return;
      }
    }
    const auto f0 = static_cast<std::int64_t>(v.pos);
    const float t = static_cast<float>(v.pos - static_cast<double>(f0));
    // The last frame of the wave has no successor: a loop blends into its start, any other voice
    // repeats the frame.
    const std::int64_t f1 = f0 + 1 < total ? f0 + 1 : (v.loop ? v.cue.loopStart : f0);
    const float* a = at(f0);
    if (!a) {
      v.ended = true;
      return;
    }
    // Read the first frame before asking for the second: a streamed wave may refill.
    const float l0 = a[0], r0 = a[1];
    const float* b = f1 == f0 ? a : at(f1);
    if (!b) {
      v.ended = true;
      return;
    }
    const float g = gain * env;
    out[2 * i] += g * (l0 + (b[0] - l0) * t);
    out[2 * i + 1] += g * (r0 + (b[1] - r0) * t);
    v.pos += v.step;
    ++v.playedFrames;
  }
}

void AudioEngine::MixVoice(VoiceState& v, float* out, int frames, float gainScale) {
  // Streamed and in-memory waves differ only in how a frame is fetched. Samples in memory are
  // interleaved stereo, hence two floats per frame.
  if (v.reader) {
    WaveStreamReader& r = *v.reader;
    MixFrames(v, out, frames, gainScale, [&r](std::int64_t f) { return r.Frame(f); });
  } else {
    const float* src = v.wave->samples.data();
    MixFrames(v, out, frames, gainScale, [src](std::int64_t f) { return src + 2 * f; });
  }
}

void AudioEngine::MixBuses(float* out, int frames) {
  const std::size_t n = 2 * static_cast<std::size_t>(frames);
  const auto peakOf = [n](const float* p, float scale) {
    float peak = 0;
    for (std::size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(p[i] * scale));
    return peak;
  };
  for (std::size_t b = 1; b < m_BusNames.size(); ++b) {
    // A bus that received nothing in this block still holds old samples, so it is skipped and its
    // peak set to 0.
    if (!m_BusUsed[b]) {
      m_BusPeaks[b] = 0;
      continue;
    }
    const float vol = m_BusVolumes[b];
    const float* bus = m_BusBufs[b].data();
    if (m_Analyser) m_BusPeaks[b] = peakOf(bus, vol);
    for (std::size_t i = 0; i < n; ++i) out[i] += vol * bus[i];
  }
  // Applied after the buses are summed, so the master volume scales direct voices and buses alike.
  // Its peak is then taken from the final signal.
  if (m_BusVolumes[0] != 1.0f)
    for (std::size_t i = 0; i < n; ++i) out[i] *= m_BusVolumes[0];
  if (m_Analyser) m_BusPeaks[0] = peakOf(out, 1.0f);
}

void AudioEngine::Render(float* out, int frames) {
  if (frames <= 0) return;
  const std::size_t n = 2 * static_cast<std::size_t>(frames);
  std::fill(out, out + n, 0.0f);
  std::lock_guard lock(m_Mutex);
  const std::size_t buses = m_BusNames.size();
  m_BusUsed.fill(false);
  for (auto& v : m_Voices) {
    if (v.ended || !v.wave || v.wave->Frames() == 0) {
      // A voice without a wave, or with an empty one, is only marked here; erasing it inside the
      // loop would break the iteration.
      v.ended = true;
      continue;
    }
    if (v.paused) continue;
    bool sends = false;
    for (std::size_t b = 1; b < buses; ++b) sends = sends || v.sends[b] != 0.0f;
    if (!sends) {
      // With no bus to feed, the voice goes straight to the output at its master level, without
      // the extra buffer.
      MixVoice(v, out, frames, v.sends[0]);
      continue;
    }
    // A voice with sends is mixed once and added to the output and to each bus it feeds.
    m_VoiceBuf.assign(n, 0.0f);
    // MixVoice() advances the voice, so calling it once per bus would play the voice too fast.
    MixVoice(v, m_VoiceBuf.data(), frames, 1.0f);
    for (std::size_t b = 0; b < buses; ++b) {
      const float level = v.sends[b];
      if (level == 0.0f) continue;
      float* dst = out;
      if (b > 0) {
        // Cleared only on its first use in a block; later voices add to what is already there.
        if (!m_BusUsed[b]) m_BusBufs[b].assign(n, 0.0f);
        m_BusUsed[b] = true;
        dst = m_BusBufs[b].data();
      }
      for (std::size_t i = 0; i < n; ++i) dst[i] += level * m_VoiceBuf[i];
    }
  }
  MixBuses(out, frames);
  std::erase_if(m_Voices, [](const VoiceState& v) { return v.ended; });
  // Counts frames even when no voice played, so the clock keeps running through silence.
  m_RenderedFrames += frames;
}

// Renders and throws the samples away, which moves time on without a device. 1000 frames run as
// 480, 480 and 40.
void AudioEngine::Advance(std::int64_t frames) {
  constexpr int kBlock = 480;
  m_Scratch.resize(2 * kBlock);
  while (frames > 0) {
    const int n = static_cast<int>(std::min<std::int64_t>(frames, kBlock));
    Render(m_Scratch.data(), n);
    frames -= n;
  }
}

namespace {
// The DSP bus settings the port knows, by name: their send buses after "MasterOut".
const std::map<std::string, std::vector<std::string>>& DspSettings() {
  static const std::map<std::string, std::vector<std::string>> settings{
      {"DspBusSetting_0", {"BUS1", "BUS2", "BUS3", "BUS4", "BUS5", "BUS6", "BUS7"}}};
  return settings;
}
}  // namespace

bool AudioEngine::AttachDspBusSetting(const std::string& name) {
  auto it = DspSettings().find(name);
  // An unknown name leaves the current setting untouched.
  if (it == DspSettings().end()) return false;
  std::lock_guard lock(m_Mutex);
  m_DspSetting = name;
  // The master bus is always at index 0. The same index is used for a voice's sends and for the
  // volumes and peaks, so the order of the names matters.
  m_BusNames.assign(1, kMasterBus);
  m_BusNames.insert(m_BusNames.end(), it->second.begin(), it->second.end());
  m_BusNames.resize(std::min<std::size_t>(m_BusNames.size(), kMaxBuses));
  return true;
}

void AudioEngine::DetachDspBusSetting() {
  std::lock_guard lock(m_Mutex);
  m_DspSetting.clear();
  // Render() looks only at sends to named buses, so with just the master left the others are
  // ignored.
  m_BusNames.assign(1, kMasterBus);
}

std::string AudioEngine::DspBusSettingName() const {
  std::lock_guard lock(m_Mutex);
  return m_DspSetting;
}

int AudioEngine::BusIndex(const std::string& bus) const {
  std::lock_guard lock(m_Mutex);
  for (std::size_t i = 0; i < m_BusNames.size(); ++i)
    if (m_BusNames[i] == bus) return static_cast<int>(i);
  return -1;
}

void AudioEngine::SetBusVolume(const std::string& bus, float volume) {
  // BusIndex() locks the mutex itself, so it has to finish before the lock below is taken.
  const int i = BusIndex(bus);
  if (i < 0) return;
  std::lock_guard lock(m_Mutex);
  // Tested for finite first, because clamping would let NaN through into the mix. Volumes above 1
  // amplify, up to 4.
  m_BusVolumes[static_cast<std::size_t>(i)] = std::isfinite(volume) ? std::clamp(volume, 0.0f, 4.0f) : 0.0f;
}

float AudioEngine::BusVolume(const std::string& bus) const {
  const int i = BusIndex(bus);
  std::lock_guard lock(m_Mutex);
  return i < 0 ? 0.0f : m_BusVolumes[static_cast<std::size_t>(i)];
}

void AudioEngine::SetBusAnalyser(bool on) {
  std::lock_guard lock(m_Mutex);
  m_Analyser = on;
  // Clears the peaks on each switch, so levels from an earlier run do not show.
  m_BusPeaks.fill(0);
}

bool AudioEngine::IsBusAnalyserOn() const {
  std::lock_guard lock(m_Mutex);
  return m_Analyser;
}

float AudioEngine::BusPeakLevel(const std::string& bus) const {
  const int i = BusIndex(bus);
  std::lock_guard lock(m_Mutex);
  return i < 0 || !m_Analyser ? 0.0f : m_BusPeaks[static_cast<std::size_t>(i)];
}

void AudioEngine::StartLatencyEstimator() {
  std::lock_guard lock(m_Mutex);
  m_EstimatorRunning = true;
  // Only frames rendered from here on count towards the estimate.
  m_EstimatorStart = m_RenderedFrames.load();
}

void AudioEngine::StopLatencyEstimator() {
  std::lock_guard lock(m_Mutex);
  m_EstimatorRunning = false;
}

AudioEngine::EstimatorStatus AudioEngine::EstimatorState(std::uint32_t* latencyMs) const {
  std::lock_guard lock(m_Mutex);
  // Set first, so the caller reads 0 while the estimator is stopped or still processing.
  if (latencyMs) *latencyMs = 0;
  if (!m_EstimatorRunning) return EstimatorStatus::Stopped;
  // Done once the output has played one 10 ms period: its queue depth is then known.
  if (m_RenderedFrames.load() - m_EstimatorStart < m_SampleRate / 100) return EstimatorStatus::Processing;
  // At 48000 Hz this is reached after 480 rendered frames; a latency of 1000 frames, 20.83 ms, is
  // then reported as 21.
  if (latencyMs) *latencyMs = static_cast<std::uint32_t>(std::lround(m_Output->LatencyFrames() * 1000.0 / m_SampleRate));
  return EstimatorStatus::Done;
}

}  // namespace Engine::Audio
