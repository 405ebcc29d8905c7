#pragma once
// The sound of a live on the audio port: the song, whose heard position drives the live
// clock, and the tap and judgement sounds on a channel of their own. Without a loaded song
// the length stays the largest float, which the clock replaces by the chart's end.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioPlayer.h"
#include "lumeva/live/SongClock.h"
#include "tarsk/data/enums/INPUT_RESULT_TYPE.h"

namespace Lumeva::Scenes::Live {

class LiveSoundController final : public ISongClock {
 public:
  explicit LiveSoundController(Engine::Audio::AudioEngine& engine);
  ~LiveSoundController() override;
  LiveSoundController(const LiveSoundController&) = delete;
  LiveSoundController& operator=(const LiveSoundController&) = delete;

  // The song: cue `cue` of the loaded sheet `sheet`. False (length unchanged) when absent.
  bool LoadMusic(const std::string& sheet, const std::string& cue);
  struct SoundCue {
    std::string sheet;
    std::string cue;
  };
  // The tap sounds: one cue per judgement, indexed by result (empty names play nothing).
  void SetTapSe(std::vector<SoundCue> cueByResult) { m_TapCues = std::move(cueByResult); }
  // The player's volumes (0 to 1): the live's set after the warm-up, the normal ones again
  // when the live is left (Release).
  struct Volumes {
    float bgm = 1.0f;
    float se = 1.0f;
    float tapSe = 1.0f;
  };
  void ApplyVolumes(const Volumes& volumes);
  void Release(const Volumes& normal) { ApplyVolumes(normal); }
  const Volumes& CurrentVolumes() const { return m_Volumes; }

  void PlayMusic();
  void PlayTapSe(Tarsk::INPUT_RESULT_TYPE result);
  void Pause();
  void Resume();
  void TutoirialLiveSkip();

  float MusicTotalTime() const { return m_MusicTotalTime; }
  bool IsPlayingMusic() const;
  bool IsPlayEndMusic() const;
  float MusicSeekTime() const;
  std::int64_t TapSeCount() const { return m_TapSeCount; }
  const std::vector<std::uint32_t>& TapSePlaybacks() const { return m_TapPlaybacks; }

  // ISongClock.
  float PositionSeconds() const override { return MusicSeekTime(); }
  bool IsEnded() const override { return IsPlayEndMusic(); }
  float LengthSeconds() const override { return m_MusicTotalTime; }

 private:
  Engine::Audio::AudioEngine& m_Engine;
  Engine::Audio::AudioPlayer m_Music;
  Engine::Audio::AudioPlayer m_TapSe;
  std::string m_MusicSheet, m_MusicCue;
  std::vector<SoundCue> m_TapCues;
  std::uint32_t m_MusicPlayback = 0;
  bool m_MusicStarted = false;
  bool m_Stopped = false;
  float m_MusicTotalTime = std::numeric_limits<float>::max();
  mutable float m_LastSeek = 0.0f;
  std::int64_t m_TapSeCount = 0;
  Volumes m_Volumes;
  std::vector<std::uint32_t> m_TapPlaybacks;
};

}  // namespace Lumeva::Scenes::Live
