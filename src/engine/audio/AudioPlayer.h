#pragma once
// A player of the audio port: the parameters of the next playback (cue, volume, loop, start
// time, pitch in cents, bus sends) and the playbacks it started. It outlives its engine
// safely: once the engine is gone every call does nothing. An attached fader fades new
// playbacks in and stopped ones out over its times.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "engine/audio/AudioEngine.h"

namespace Engine::Audio {

class AudioPlayer {
 public:
  explicit AudioPlayer(AudioEngine& engine);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  void SetCue(const std::string& cueSheet, const std::string& cueName);
  void SetVolume(float volume);
  float Volume() const { return m_Volume; }
  void SetLoop(bool loop) { m_Loop = loop; }
  void SetStartTime(std::int64_t ms) { m_StartMs = ms < 0 ? 0 : ms; }
  void SetPitch(float cents) { m_PitchCents = cents; }
  // Send level of a bus of the engine's DSP bus setting ("MasterOut" is the dry output, 1
  // unless set); applies to playbacks started or updated afterwards.
  void SetBusSendLevel(const std::string& bus, float level) {
    m_BusSends[bus] = std::isfinite(level) ? std::clamp(level, 0.0f, 4.0f) : 0.0f;
  }
  float BusSendLevel(const std::string& bus) const;

  void AttachFader() { m_FaderAttached = true; }
  void DetachFader() { m_FaderAttached = false; }
  bool IsFaderAttached() const { return m_FaderAttached; }
  void SetFadeInTime(std::int64_t ms) { m_FadeInMs = ms; }
  void SetFadeOutTime(std::int64_t ms) { m_FadeOutMs = ms; }
  void ResetFaderParameters() { m_FadeInMs = m_FadeOutMs = 0; }

  // Starts the cue set last; 0 (and a log line) when the sheet or cue is missing.
  std::uint32_t Start();
  // Applies volume and pitch to a running playback.
  void Update(std::uint32_t playbackId);
  void UpdateAll();
  // Stops one playback (fading out while the fader is attached); Stop() stops them all.
  void Stop(std::uint32_t playbackId);
  void Stop();
  void Pause(std::uint32_t playbackId, bool paused);
  void Pause(bool paused);

  PlaybackStatus Status(std::uint32_t playbackId) const;
  bool IsPaused(std::uint32_t playbackId) const;
  // Heard time of the playback in ms, -1 when it is gone.
  std::int64_t TimeMs(std::uint32_t playbackId) const;
  // Heard time of the latest playback, -1 without one.
  std::int64_t TimeMs() const { return TimeMs(m_Last); }
  std::uint32_t LastPlayback() const { return m_Last; }

 private:
  std::shared_ptr<AudioEngine> Engine() const { return m_Engine.lock(); }
  std::array<float, kMaxBuses> Sends(const AudioEngine& engine) const;
  std::weak_ptr<AudioEngine> m_Engine;
  int m_Rate;
  int m_Id;
  std::string m_Sheet, m_Cue;
  float m_Volume = 1;
  bool m_Loop = false;
  std::int64_t m_StartMs = 0;
  float m_PitchCents = 0;
  std::map<std::string, float> m_BusSends;
  bool m_FaderAttached = false;
  std::int64_t m_FadeInMs = 0, m_FadeOutMs = 0;
  std::uint32_t m_Last = 0;
};

}  // namespace Engine::Audio
