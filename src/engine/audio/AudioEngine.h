#pragma once
// The audio port: cue sheets by name, players, and one software mixer whose output goes to
// an output backend (OpenAL Soft on a machine with sound, or the headless output, which the
// caller advances by an exact number of frames). Playback times count the frames the
// listener has heard: rendered frames minus the output's latency.

#include <array>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/CueSheet.h"

namespace Engine::Audio {

enum class PlaybackStatus { Prepare, Playing, Removed };

// Codes passed to the log callback. Codes below 1000 are harmless notices.
enum class LogCode : int {
  PlayerDisposed = 10,
  CueSheetReplaced = 20,
  CueNotFound = 2010,
  CueSheetNotFound = 2020,
  CueSheetLoadFailed = 2030,
  OutputUnavailable = 3010,
};
constexpr bool IsHarmlessCode(LogCode code) { return static_cast<int>(code) < 1000; }

class IAudioOutput {
 public:
  virtual ~IAudioOutput() = default;
  // Frames rendered but not yet heard.
  virtual std::int64_t LatencyFrames() const = 0;
  virtual const char* Name() const = 0;
};

class AudioPlayer;

// DSP buses: bus 0 is the output bus "MasterOut"; an attached DSP bus setting adds send buses,
// which are mixed into the output bus, each at its own volume.
constexpr int kMaxBuses = 8;
constexpr const char* kMasterBus = "MasterOut";

struct VoiceState {
  std::uint32_t id = 0;
  int owner = 0;
  std::shared_ptr<Wave> wave;
  // Decodes a streamed wave as the voice plays.
  std::shared_ptr<WaveStreamReader> reader;
  Cue cue;
  // Send level per bus; bus 0 (the dry output) is 1 unless set.
  std::array<float, kMaxBuses> sends{1, 0, 0, 0, 0, 0, 0, 0};
  double pos = 0;
  double step = 1;
  float gain = 1;
  bool loop = false;
  bool paused = false;
  // Fader envelope, in output frames.
  std::int64_t fadeInFrames = 0;
  std::int64_t fadeOutFrames = 0;
  std::int64_t envFrame = 0;
  float envLevel = 1;
  float envFrom = 1;
  bool fadingIn = false;
  bool fadingOut = false;
  bool ended = false;
  std::int64_t heardBase = 0;  // output frame count at start
  std::int64_t playedFrames = 0;
  std::int64_t startMs = 0;
};

class AudioEngine : public std::enable_shared_from_this<AudioEngine> {
 public:
  struct Options {
    int sampleRate = 48000;
    bool headless = true;
    std::int64_t headlessLatencyFrames = 0;
  };
  using LogCallback = std::function<void(LogCode, const std::string&)>;

  // The one engine; Initialize replaces it (a real output falls back to headless when no
  // device opens, reported with OutputUnavailable).
  static AudioEngine* Instance();
  static std::shared_ptr<AudioEngine> Shared();
  static AudioEngine& Initialize(const Options& options);
  static void Finalize();

  explicit AudioEngine(const Options& options);
  ~AudioEngine();
  AudioEngine(const AudioEngine&) = delete;
  AudioEngine& operator=(const AudioEngine&) = delete;

  int SampleRate() const { return m_SampleRate; }
  const char* OutputName() const;
  std::int64_t OutputLatencyFrames() const;
  double OutputLatencyMs() const;

  void SetLogCallback(LogCallback callback);
  void Log(LogCode code, const std::string& message);

  // Cue sheets. Add returns null and logs on failure (the message names the file).
  std::shared_ptr<CueSheet> AddCueSheet(const std::string& name, const std::filesystem::path& cueFile,
                                        const std::filesystem::path& waveFile);
  void AddCueSheet(std::shared_ptr<CueSheet> sheet);
  std::shared_ptr<CueSheet> FindCueSheet(const std::string& name) const;
  void RemoveCueSheet(const std::string& name);
  std::size_t CueSheetCount() const;
  bool HasCue(const std::string& sheet, const std::string& cue) const;
  // Length of a cue in milliseconds; -1 when absent.
  std::int64_t CueLengthMs(const std::string& sheet, const std::string& cue) const;

  // Mixes `frames` interleaved stereo frames into `out` (overwritten). The headless output
  // is advanced by calling this; the OpenAL output calls it from its thread.
  void Render(float* out, int frames);
  // Renders and discards.
  void Advance(std::int64_t frames);
  std::int64_t RenderedFrames() const { return m_RenderedFrames.load(); }

  // Players and voices (used by AudioPlayer).
  int NewPlayerId() { return ++m_NextPlayer; }
  std::uint32_t StartVoice(VoiceState voice);
  template <class F>
  bool WithVoice(std::uint32_t id, F&& f) {
    std::lock_guard lock(m_Mutex);
    for (auto& v : m_Voices)
      if (v.id == id && !v.ended) {
        f(v);
        return true;
      }
    return false;
  }
  template <class F>
  void ForEachVoice(int owner, F&& f) {
    std::lock_guard lock(m_Mutex);
    for (auto& v : m_Voices)
      if (v.owner == owner && !v.ended) f(v);
  }
  void RemoveVoices(int owner);
  std::size_t VoiceCount() const;
  // Heard time of a voice in ms (fractional), -1 when it is gone.
  double VoiceTimeMs(std::uint32_t id) const;

  // DSP bus settings. "DspBusSetting_0" has the send buses "BUS1" to "BUS7"; detaching leaves
  // only "MasterOut". A bus index is -1 for a name the current setting does not have.
  bool AttachDspBusSetting(const std::string& name);
  void DetachDspBusSetting();
  std::string DspBusSettingName() const;
  int BusIndex(const std::string& bus) const;
  void SetBusVolume(const std::string& bus, float volume);
  float BusVolume(const std::string& bus) const;
  // The bus analyser: while on, the peak level of each bus over the last rendered block.
  void SetBusAnalyser(bool on);
  bool IsBusAnalyserOn() const;
  float BusPeakLevel(const std::string& bus) const;

  // Latency estimator: starts measuring; done once the output has rendered one period.
  void StartLatencyEstimator();
  void StopLatencyEstimator();
  enum class EstimatorStatus { Stopped, Processing, Done, Error };
  EstimatorStatus EstimatorState(std::uint32_t* latencyMs) const;

 private:
  void MixVoice(VoiceState& v, float* out, int frames, float gainScale);
  template <class At>
  void MixFrames(VoiceState& v, float* out, int frames, float gainScale, At at);
  void MixBuses(float* out, int frames);

  int m_SampleRate;
  mutable std::mutex m_Mutex;
  std::vector<VoiceState> m_Voices;
  std::map<std::string, std::shared_ptr<CueSheet>> m_Sheets;
  std::atomic<std::int64_t> m_RenderedFrames{0};
  std::int64_t m_HeadlessLatency = 0;
  std::uint32_t m_NextVoice = 0;
  int m_NextPlayer = 0;
  LogCallback m_Log;
  bool m_EstimatorRunning = false;
  std::int64_t m_EstimatorStart = 0;
  std::unique_ptr<IAudioOutput> m_Output;
  std::vector<float> m_Scratch;
  std::string m_DspSetting;
  std::vector<std::string> m_BusNames{kMasterBus};
  std::array<float, kMaxBuses> m_BusVolumes{1, 1, 1, 1, 1, 1, 1, 1};
  std::array<float, kMaxBuses> m_BusPeaks{};
  bool m_Analyser = false;
  std::vector<float> m_VoiceBuf;
  std::array<std::vector<float>, kMaxBuses> m_BusBufs;
  std::array<bool, kMaxBuses> m_BusUsed{};
};

std::unique_ptr<IAudioOutput> OpenOpenALOutput(AudioEngine& engine);

}  // namespace Engine::Audio
