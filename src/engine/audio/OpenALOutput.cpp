// The OpenAL Soft output: a streaming source fed with the mixer's output from a thread.
#include <AL/al.h>
#include <AL/alc.h>
#include <alsa/asoundlib.h>

#include <algorithm>
#include <cstdlib>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/audio/AudioEngine.h"

namespace Engine::Audio {
namespace {

// libasound writes its own error lines to the terminal while OpenAL Soft probes it for a
// device; a missing device is reported by the caller instead (the output does not open).
void QuietAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Open fills and queues all the buffers on the caller's thread, then Loop refills them on its own
// thread until the destructor stops it. The engine is held by reference and must outlive this
// object.
class OpenALOutput final : public IAudioOutput {
 public:
  static constexpr int kBuffers = 4;
  static constexpr int kFrames = 1024;

  explicit OpenALOutput(AudioEngine& engine) : m_Engine(engine) {}
  // The thread is joined first because it uses the context and the engine. The null checks let
  // this also clean up after an Open that failed halfway.
  ~OpenALOutput() override {
    m_Run = false;
    if (m_Thread.joinable()) m_Thread.join();
    if (m_Context) {
      alcMakeContextCurrent(m_Context);
      alSourceStop(m_Source);
      // The source goes before its buffers, since OpenAL refuses to delete a buffer still attached
      // to a source.
      alDeleteSources(1, &m_Source);
      alDeleteBuffers(kBuffers, m_Buffer);
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(m_Context);
    }
    if (m_Device) alcCloseDevice(m_Device);
  }

  bool Open() {
    // A machine without sound runs silent: keep the libraries' own error lines quiet.
    ::setenv("ALSOFT_LOGLEVEL", "0", 0);
    snd_lib_error_set_handler(&QuietAlsaError);
    m_Device = alcOpenDevice(nullptr);
    if (!m_Device) return false;
    const ALCint attrs[] = {ALC_FREQUENCY, m_Engine.SampleRate(), 0};
    m_Context = alcCreateContext(m_Device, attrs);
    if (!m_Context || !alcMakeContextCurrent(m_Context)) return false;
    alGenSources(1, &m_Source);
    alGenBuffers(kBuffers, m_Buffer);
    if (alGetError() != AL_NO_ERROR) return false;
    std::vector<float> mix(2 * kFrames);
    std::vector<short> pcm(2 * kFrames);
    // Starts with a full queue: 4 buffers of 1024 frames, about 85 ms at 48000 Hz.
    for (ALuint b : m_Buffer) {
      Fill(mix, pcm);
      alBufferData(b, AL_FORMAT_STEREO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(short)), m_Engine.SampleRate());
    }
    alSourceQueueBuffers(m_Source, kBuffers, m_Buffer);
    alSourcePlay(m_Source);
    m_Queued = kBuffers;
    // The current context is process-wide, so it is released before the thread starts; afterwards,
    // this call could undo the thread's own alcMakeContextCurrent.
    alcMakeContextCurrent(nullptr);
    m_Thread = std::thread([this] { Loop(); });
    return true;
  }

  // Counts whole buffers, including the part of the current one already played, so it moves in
  // steps of 1024 frames.
  std::int64_t LatencyFrames() const override { return static_cast<std::int64_t>(m_Queued.load()) * kFrames; }
  const char* Name() const override { return "openal"; }

 private:
  void Fill(std::vector<float>& mix, std::vector<short>& pcm) {
    m_Engine.Render(mix.data(), kFrames);
    // Clamping keeps the conversion within short: a mix peak of 1.5 becomes 32767.
    for (std::size_t i = 0; i < mix.size(); ++i)
      pcm[i] = static_cast<short>(std::clamp(mix[i], -1.0f, 1.0f) * 32767.0f);
  }

  void Loop() {
    alcMakeContextCurrent(m_Context);
    std::vector<float> mix(2 * kFrames);
    std::vector<short> pcm(2 * kFrames);
    while (m_Run) {
      ALint processed = 0;
      alGetSourcei(m_Source, AL_BUFFERS_PROCESSED, &processed);
      // Played buffers no longer add latency: with one processed, 3 remain, or 3072 frames.
      m_Queued = kBuffers - processed;
      while (processed-- > 0) {
        ALuint b;
        alSourceUnqueueBuffers(m_Source, 1, &b);
        Fill(mix, pcm);
        alBufferData(b, AL_FORMAT_STEREO16, pcm.data(), static_cast<ALsizei>(pcm.size() * sizeof(short)), m_Engine.SampleRate());
        alSourceQueueBuffers(m_Source, 1, &b);
      }
      m_Queued = kBuffers;
      ALint state = 0;
      alGetSourcei(m_Source, AL_SOURCE_STATE, &state);
      // A source that runs out of queued buffers stops by itself, so after a late refill it has to
      // be started again.
      if (state != AL_PLAYING) alSourcePlay(m_Source);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    alcMakeContextCurrent(nullptr);
  }

  AudioEngine& m_Engine;
  ALCdevice* m_Device = nullptr;
  ALCcontext* m_Context = nullptr;
  ALuint m_Source = 0;
  ALuint m_Buffer[kBuffers] = {};
  // Written by the feeding thread while LatencyFrames may read it from another.
  std::atomic<int> m_Queued{0};
  std::atomic<bool> m_Run{true};
  std::thread m_Thread;
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenOpenALOutput(AudioEngine& engine) {
  auto out = std::make_unique<OpenALOutput>(engine);
  if (!out->Open()) return nullptr;
  return out;
}

}  // namespace Engine::Audio
