#pragma once
// The sound groups: one per sound type, each with its audio players, a fixed pool of 64
// playback records and the per-frame update that runs play systems, stops cancelled records
// and reports finished ones.
// The groups are plain objects owned by the sound manager (it updates them every frame), not
// components on child scene objects of their own: nothing looks a group or a channel up by
// object. Each channel is one audio player of the port, which has no 3D positioning and no
// separate low-latency voice pool: every player mixes on the same path, so the low-latency
// flag that Init takes is accepted and not used.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioPlayer.h"
#include "tarsk/mst/story/SoundId.h"
#include "tarsk/sound/Playback.h"
#include "tarsk/sound/SoundDatabase.h"

namespace Tarsk::Sound {

class SoundGroup {
 public:
  using PlayOption = SoundOptions::PlayOption;
  using StopOption = SoundOptions::StopOption;
  static constexpr std::size_t PLAYBACK_BUFFER_SIZE = 64;

  // The group of a type (BGM, SE, VOICE); null for any other.
  static std::unique_ptr<SoundGroup> Create(SOUND_TYPE type);
  virtual ~SoundGroup();

  void Init(std::shared_ptr<ISoundDatabase> database, SOUND_TYPE type, float baseVolume, bool useLowLatency);
  void DoUpdate();
  SOUND_TYPE Type() const { return m_SoundType; }

  bool AddCueSheet(const std::string& cueSheetName, CueSheetHandlePtr handle);
  void RemoveCueSheet(const std::string& cueSheetName);
  void RemoveUnusedCueSheet();
  void RemoveAllCueSheet();

  PlaybackPtr Play(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                   System::Action<> onComplete);
  void Stop(const std::string& cueName, const StopOption& option, System::Action<> onStop);
  void Stop(std::uint32_t playbackId, const StopOption& option, System::Action<> onStop);
  void Stop(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop);
  void StopAll(System::Action<> onStop, const StopOption& option);
  void Pause();
  void Resume();

  bool IsPlaying(std::uint32_t playbackId) const;
  bool IsPlaying(const std::string& cueName) const;
  bool IsPlayingAny() const;
  bool IsPlayEnd(std::uint32_t playbackId) const { return !IsPlaying(playbackId); }
  bool IsPlayEnd(const std::string& cueName) const { return !IsPlaying(cueName); }
  bool IsPlayEndAll() const { return !IsPlayingAny(); }
  bool IsPaused(std::uint32_t playbackId) const;
  bool IsPaused(const std::string& cueName) const;
  bool IsPausedAny() const;
  bool IsStop(std::uint32_t playbackId) const;
  std::vector<PlaybackPtr> GetPlayingList() const;
  const std::vector<PlaybackPtr>& Playbacks() const { return m_PlaybackList; }

  virtual void SetBussSendLevel(const std::string& busName, float level, int channel) = 0;
  virtual void DebugSetSpeedRate(float rate) = 0;

 protected:
  virtual void DoInit(float volume, bool useLowLatency) = 0;
  virtual PlaybackPtr DoPlay(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                             System::Action<> onComplete) = 0;
  virtual void DoStopPrepare(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop) = 0;

  PlaybackPtr TakeRecord();
  // Starts `cueName` on `player` for the record just taken (`record`, the last of the list):
  // true once it plays; false, with the record released, when the player cannot start it.
  bool StartRecord(const PlaybackPtr& record, Engine::Audio::AudioPlayer& player, SOUND_TYPE type, float volume,
                   const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                   System::Action<> onComplete);
  PlaybackPtr FindById(std::uint32_t playbackId) const;
  PlaybackPtr FindByCue(const std::string& cueName) const;
  // Runs the update for the record at `index`; true when it was released.
  bool UpdateRecord(std::size_t index);
  void ReleaseRecord(std::size_t index);
  // Stores the stop callback of a record prepared for stopping (keeping one stored before).
  static void KeepStopCallback(Playback& playback, System::Action<> onStop);
  // Source with a fader that sets the channel player's volume for one playback.
  static void AttachFader(const PlaybackPtr& playback, Engine::Audio::AudioPlayer* player);

  std::shared_ptr<ISoundDatabase> m_Database;
  SOUND_TYPE m_SoundType = SOUND_TYPE::BGM;
  std::vector<PlaybackPtr> m_PlaybackList;
  std::vector<PlaybackPtr> m_Free;
};

class ISingleChannel {
 public:
  virtual ~ISingleChannel() = default;
  virtual void SetVolume(float v) = 0;
};

class IMultiChannel {
 public:
  virtual ~IMultiChannel() = default;
  virtual void SetVolume(int channel, float v) = 0;
};

// A group playing on one source: the BGM and voice groups.
class SingleSourceGroup : public SoundGroup, public ISingleChannel {
 public:
  void SetVolume(float v) override;
  float Volume() const { return m_Volume; }
  void SetBussSendLevel(const std::string& busName, float level, int channel) override;
  void DebugSetSpeedRate(float rate) override;
  Engine::Audio::AudioPlayer* Player() const { return m_Player.get(); }

 protected:
  void DoInit(float volume, bool useLowLatency) override;
  std::unique_ptr<Engine::Audio::AudioPlayer> m_Player;
  float m_Volume = 1;
};

class BGMGroup final : public SingleSourceGroup {
 public:
  static constexpr std::int32_t DEFAULT_BGM_FADE_IN = 1000;
  static constexpr std::int32_t DEFAULT_BGM_FADE_OUT = 1000;
  std::int64_t GetSeekTimeMilliseconds() const;
  void SetFade(bool fade, std::int32_t fadeInTime, std::int32_t fadeOutTime);
  bool IsFaderAttached() const { return m_IsAttachFader; }

  SoundId PlayBgmId;

 protected:
  PlaybackPtr DoPlay(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                     System::Action<> onComplete) override;
  void DoStopPrepare(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop) override;

 private:
  bool m_IsAttachFader = false;
};

class SEGroup final : public SoundGroup, public IMultiChannel {
 public:
  static constexpr int CHANNEL_NUM = 3;
  void SetVolume(int channel, float v) override;
  float Volume(int channel) const { return channel >= 0 && channel < CHANNEL_NUM ? m_Volumes[channel] : 0.0f; }
  void SetBussSendLevel(const std::string& busName, float level, int channel) override;
  void DebugSetSpeedRate(float rate) override;
  std::int64_t GetTimeMs(int channel) const;

 protected:
  void DoInit(float volume, bool useLowLatency) override;
  PlaybackPtr DoPlay(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                     System::Action<> onComplete) override;
  void DoStopPrepare(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop) override;

 private:
  std::array<std::unique_ptr<Engine::Audio::AudioPlayer>, CHANNEL_NUM> m_Players;
  std::array<float, CHANNEL_NUM> m_Volumes{1, 1, 1};
};

class VoiceGroup final : public SingleSourceGroup {
 protected:
  PlaybackPtr DoPlay(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                     System::Action<> onComplete) override;
  void DoStopPrepare(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop) override;
};

}  // namespace Tarsk::Sound
