#pragma once
// The sound of a live, played through the sound manager: the song, whose heard position
// drives the live clock, production and cut-in sounds on the live sound-effect channel (1),
// tap, judgement and hold sounds on the live tap channel (2), and the deck's character
// voices. Every cue sheet it prepares is held by one cue-sheet handle, released with the
// controller. Before the live it switches the player's live volumes on and afterwards back
// to the normal ones.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "lumeva/live/LiveSystemBase.h"
#include "lumeva/live/SongClock.h"
#include "system/Delegate.h"
#include "tarsk/sound/SoundManager.h"

namespace Lumeva::Scenes::Live {

class LiveSoundController final : public LiveSystemBase, public ISongClock {
 public:
  using Done = System::Action<>;
  using SoundId = Tarsk::Sound::SoundId;
  using PlaybackHandle = Tarsk::SoundManager::PlaybackHandle;
  using PlayOption = Tarsk::SoundManager::PlayOption;

  // The live scene's sound key that brings the live's sound effects.
  static constexpr const char* BeginSoundKey = "LiveScene_Se_Begin";

  LiveSoundController();
  // Drops the song and disposes of the cue-sheet handle, which releases every sheet loaded
  // for the live.
  ~LiveSoundController() override;
  LiveSoundController(const LiveSoundController&) = delete;
  LiveSoundController& operator=(const LiveSoundController&) = delete;

  void Initialize(bool isBluetoothAudioMode);
  // The deck's characters: the deck list's present cards (main then support) and the first
  // main card's, for the voices.
  void SetCharacters(std::vector<std::uint32_t> deckCharacterIds, std::uint32_t leaderCharacterId);
  const std::vector<std::uint32_t>& DeckCharacterIds() const { return m_DeckCharacterIds; }
  std::uint32_t LeaderCharacterId() const { return m_LeaderCharacterId; }
  // In sequence: the song's cue sheet of `bgmId`, its length, the sheet of BeginSoundKey.
  void Load(SoundId bgmId, Done onComplete);
  // Plays the warm-up voices silently once, stops all voices and, one frame later (Update),
  // switches to the live volumes and completes.
  void WarmUp(Done onComplete) override;
  // Once a frame.
  void Update();

  void PlayMusic();
  void PlaySe(const std::string& soundKey, Done onComplete);
  void PlayCutInSe(SoundId soundId);
  void PlayTapSe(SoundId soundId);
  void PlayTapSe(const std::string& soundKey);
  // Sets `handle` up as the sound effect `soundId` and plays it looping on the tap channel;
  // the caller stops it.
  void LoopTapSe(PlaybackHandle& handle, SoundId soundId);
  void LoadSe(SoundId seId, Done onComplete);
  void LoadSe(const std::string& seSoundKey, Done onComplete);
  // The system voice of the key for every deck character (kept for the warm-up), in parallel.
  void LoadVoice(const std::string& sysVoiceKey, Done onComplete);
  void LoadLeaderVoice(const std::string& sysVoiceKey, Done onComplete);
  void PlayVoice(std::uint32_t characterId, const std::string& sysVoiceKey);
  void PlayVoice(PlaybackHandle& handle, std::uint32_t characterId, const std::string& sysVoiceKey);
  void PlayLeaderVoice(const std::string& sysVoiceKey);
  void StopVoive(PlaybackHandle& handle);
  // The BGM, sound-effect and voice groups.
  void Pause();
  void Resume();
  float GetBGMSeekTimeSeconds() const;
  void TutoirialLiveSkip();
  // Back to the normal volumes.
  void Release();

  float MusicTotalTime() const { return m_MusicTotalTime; }
  bool IsPlayingMusic() const;
  bool IsPlayEndMusic() const;
  float MusicSeekTime() const;
  float StartTime() const { return 0.0f; }
  bool IsBluetoothAudioMode() const { return isBluetoothAudioMode; }
  const PlayOption& SePlayOption() const { return m_SePlayOption; }
  const PlayOption& TapSePlayOption() const { return m_TapSePlayOption; }
  const PlayOption& TapSePlayOptionLoop() const { return m_TapSePlayOptionLoop; }
  const std::vector<std::pair<std::uint32_t, std::string>>& VoiceWarmUpList() const { return m_VoiceWarmUpList; }
  // Tap sounds played and hold loops started.
  std::int64_t TapSeCount() const { return m_TapSeCount; }

  // ISongClock.
  float PositionSeconds() const override { return MusicSeekTime(); }
  bool IsEnded() const override { return IsPlayEndMusic(); }
  float LengthSeconds() const override { return m_MusicTotalTime; }

  // The live volumes of the option save data, and the normal ones.
  static void ApplyLiveVolumes();
  static void ApplyNormalVolumes();

 private:
  void LoadVoices(const std::vector<std::uint32_t>& characterIds, const std::string& sysVoiceKey, Done onComplete);
  // Holds a running preparation, to end it with the controller.
  void Keep(Parvelin::DisposablePtr preparation);

  Tarsk::Sound::CueSheetHandlePtr m_CueSheetHandle;
  PlaybackHandle m_MusicPlayback;
  PlayOption m_SePlayOption;
  PlayOption m_TapSePlayOption;
  PlayOption m_TapSePlayOptionLoop;
  std::vector<std::pair<std::uint32_t, std::string>> m_VoiceWarmUpList;
  bool isBluetoothAudioMode = false;
  float m_MusicTotalTime = std::numeric_limits<float>::max();

  SoundId m_BgmId;
  std::vector<std::uint32_t> m_DeckCharacterIds;
  std::uint32_t m_LeaderCharacterId = 0;
  std::vector<Parvelin::DisposablePtr> m_Preparations;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
  Done m_WarmUpDone;
  bool m_WarmUpWaiting = false;
  // The song's playback once started, and where it was last heard.
  std::uint32_t m_MusicPlaybackId = 0;
  bool m_MusicStopped = false;
  mutable float m_LastSeek = 0.0f;
  std::int64_t m_TapSeCount = 0;
};

}  // namespace Lumeva::Scenes::Live
