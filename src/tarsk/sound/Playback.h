/*
 * Models a running sound as a reusable record that owns a list of small systems updated in order.
 * The systems point back at the record without owning it, and Release disposes of them before the
 * record is used again. Faders and loops reach the outside through callbacks, so they know nothing
 * of the groups that use them.
 */
#pragma once
// One sound started by a sound group (pooled records) and the per-playback play systems:
// the volume fader of sound effects and voices, and the forced loop of BGM.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "system/Delegate.h"
#include "tarsk/enums/SOUND_TYPE.h"
#include "tarsk/sound/SoundOptions.h"

namespace Tarsk::Sound {

class Playback;

class ISoundPlaySystem {
 public:
  virtual ~ISoundPlaySystem() = default;
  virtual void DoUpdate() = 0;
  virtual void Dispose() = 0;
};

class SoundPlaySystem : public ISoundPlaySystem {
 public:
  explicit SoundPlaySystem(Playback* playback) : m_Playback(playback) {}
  // The link is cleared before DoDispose runs, so an override must not use m_Playback.
  void Dispose() override {
    m_Playback = nullptr;
    DoDispose();
  }

 protected:
  virtual void DoDispose() {}
  Playback* m_Playback;
};

// Moves a volume along a straight line over the playback's own time, so a fade stands still while
// that time does. FadeIn leads to Stay, and Stay to FadeOut near the end of an unlooped sound;
// Done is final unless a new fade is started.
class FadeSystem final : public SoundPlaySystem {
 public:
  enum class State { FadeIn = 0, Stay = 1, FadeOut = 2, Done = 3 };
  struct FadeSettings {
    float Volume = 0, InTime = 0, OutTime = 0;
  };
  using SetVolume = std::function<void(std::int32_t channel, float volume)>;

  explicit FadeSystem(Playback* playback) : SoundPlaySystem(playback) {}
  void FadeIn();
  void FadeOut();
  void Play(float inTime, float outTime, float volume) {
    SetSettings(inTime, outTime, volume);
    FadeIn();
  }
  // The volume given here is the level the fade-out starts from, not its target, which is 0.
  void Stop(float outTime, float volume) {
    SetSettings(0, outTime, volume);
    FadeOut();
  }
  // The arguments come in a different order from the fields of FadeSettings, where Volume is
  // first.
  void SetSettings(float inTime, float outTime, float volume) { m_Settings = {volume, inTime, outTime}; }
  void DoUpdate() override;
  bool IsFading() const { return m_State == State::FadeIn || m_State == State::FadeOut; }
  bool IsDone() const { return m_State == State::Done; }
  State CurrentState() const { return m_State; }
  float CurrentVolume() const { return m_CurrentVolume; }

  // Called with the channel from the play options; while it is empty, the volume is still computed
  // but goes nowhere.
  SetVolume OnSetVolume;

 private:
  void DoDispose() override { OnSetVolume = nullptr; }
  void Apply(float v);
  void FadeStep(float length);
  // Stays at -1 until the first fade applies a volume.
  float m_CurrentVolume = -1;
  FadeSettings m_Settings;
  float m_StartTime = 0, m_StartVolume = 0, m_EndVolume = 0;
  State m_State = State::Stay;
};

class BgmCoreLoopSystem final : public SoundPlaySystem {
 public:
  using BgmCoreLoopSystem::SoundPlaySystem::SoundPlaySystem;
  void DoUpdate() override;
  // Starts the cue again and returns the id of the new playback. Without it the system does
  // nothing.
  std::function<std::uint32_t(const std::string& cueName)> OnReplay;

 private:
  void DoDispose() override { OnReplay = nullptr; }
};

class Playback {
 public:
  using Options = SoundOptions::PlayOption;

  void Setup(Engine::Audio::AudioPlayer* player, std::uint32_t playbackId, SOUND_TYPE type, std::string cueSheet,
             std::string cueName, const Options& option, System::Action<> onComplete);
  // Clears callbacks and play systems (the record goes back to the pool).
  void Release();

  bool IsPlaying() const;
  bool IsPlayEnd() const;
  bool IsPaused() const;
  bool IsStop() const { return m_IsCancel; }
  // True after a finished fade-out or a natural end, and also for a released record, which has no
  // player.
  bool IsUnused() const { return m_IsCancel || IsPlayEnd(); }
  void Pause(bool paused);
  // Heard time of the playback in ms; -1 without one.
  std::int64_t TimeMs() const;
  // Cue length in ms (1 when the cue is not found), cached.
  std::int64_t GetLength();
  void StopAudio();

  // The record takes ownership; systems are updated in the order they were added.
  void AddSystem(std::unique_ptr<ISoundPlaySystem> system) { m_systemList.push_back(std::move(system)); }
  FadeSystem* FindFader() const;
  void UpdateSystems();

  const Options& PlayOption() const { return m_PlayOption; }
  Engine::Audio::AudioPlayer* Player() const { return m_Player; }

  System::Action<> m_OnPlayComplete;
  bool m_IsCancel = false;
  System::Action<> OverridenStopAction;
  System::Action<> OnStop;
  std::uint32_t AudioPlayback = 0;
  SOUND_TYPE SoundType = SOUND_TYPE::BGM;
  std::string CueSheetName;
  std::string CueName;

 private:
  Options m_PlayOption;
  // 0 means not asked for yet, as GetLength stores at least 1.
  std::int64_t m_Length = 0;
  // Not owned, and null outside Setup and Release, which the query methods allow for.
  Engine::Audio::AudioPlayer* m_Player = nullptr;
  std::vector<std::unique_ptr<ISoundPlaySystem>> m_systemList;
};

using PlaybackPtr = std::shared_ptr<Playback>;

}  // namespace Tarsk::Sound
