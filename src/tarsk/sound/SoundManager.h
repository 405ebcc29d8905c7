/*
 * Resolves a sound id or a text key to a master row, makes sure the row's cue sheet is registered
 * with the group of its sound type, and starts the cue there. The ordinary play calls prepare
 * first and then reach _PlayCore; the WithoutPrepare calls go straight to it and register nothing
 * themselves. Stops and queries find the group again by sound type and name the sound by cue name
 * or playback id. All of this hangs on one instance pointer, which callbacks read anew because a
 * download can finish after the instance has gone. A PlaybackHandle keeps the type, id and record
 * of one sound, so its owner can follow it apart from the rest of its group.
 */
#pragma once
// The one facade through which the client plays sound: a component holding the BGM, SE and
// voice groups, the per-type sound master tables, the cue-sheet database and the latency
// estimate. Every operation is static and reaches the started instance; without one it does
// nothing, reports its neutral result and calls its completion at once.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fenlow/runtime/FenlowBehaviour.h"
#include "fenlow/runtime/IRoutine.h"
#include "parvelin/base/ParvelinUtils.h"
#include "tarsk/sound/CalcLatencySystem.h"
#include "tarsk/sound/Playback.h"
#include "tarsk/sound/SoundDatabase.h"
#include "tarsk/sound/SoundFadeSceneSettings.h"
#include "tarsk/sound/SoundGroup.h"
#include "tarsk/sound/SoundMstData.h"

namespace Tarsk {

namespace Sound {

// One entry of the playing lists, filled by value from a playing record and the master row that
// matches it. It is a snapshot and does not follow the sound afterwards.
struct SoundPlayingData {
  SOUND_TYPE Type = SOUND_TYPE::BGM;
  ::Tarsk::Sound::SoundId SoundId;
  SoundOptions::PlayOption Option;
};

// Where the sound manager keeps its volumes and latency estimate (the option save data);
// the default reads and writes preferences.
class ISoundSaveData {
 public:
  // The initial values mean full volume with the BGM allowed, so a source that fills in only some
  // members leaves the others audible.
  struct Volumes {
    float bgm = 1, voice = 1, se = 1, liveSe = 1, liveTapSe = 1;
    bool forceBgmOff = false;
    // The music and voice volumes of a live.
    float liveBgm = 1, liveVoice = 1;
  };
  virtual ~ISoundSaveData() = default;
  virtual Volumes GetVolumes() = 0;
  // In milliseconds, the unit SaveEstimatedLatency takes. The type is unsigned, so no negative
  // value can stand for "not measured".
  virtual std::uint32_t GetEstimatedLatency() = 0;
  virtual void SaveEstimatedLatency(std::uint32_t ms) = 0;
};
std::shared_ptr<ISoundSaveData> PrefsSoundSaveData();
// The preference that forces the BGM off (the sub-menu's BGM switch), read by that default.
inline constexpr const char* kForceBgmOffPref = "Sound.ForceBgmOff";

}  // namespace Sound

// Static methods must allow for a null ms_Instance: they test it directly, or lean on a result
// that needs an instance, such as a master row from GetMst.
class SoundManager final : public Fenlow::FenlowBehaviour, public Fenlow::IUpdateRoutine {
 public:
  using PlayOption = SoundOptions::PlayOption;
  using StopOption = SoundOptions::StopOption;
  using LoopOption = SoundOptions::LoopOption;
  using SeChannel = SoundOptions::SeChannel;
  using SoundId = Sound::SoundId;
  using Handle = Sound::CueSheetHandlePtr;
  using Disposable = Parvelin::DisposablePtr;
  using Done = System::Action<>;

  static constexpr const char* DspBusSettingsName = "DspBusSetting_0";
  // These defaults are mutable and shared by the calls that name no option, so a change to one
  // reaches later plays as well. Code that needs a variation clones the default first, as
  // PlayBgmForceLoop does.
  static PlayOption DefaultSePlayOption;
  static PlayOption DefaultVoicePlayOption;
  static PlayOption DefaultBgmPlayOption;
  static StopOption DefaultSeStopOption;
  static StopOption DefaultVoiceStopOption;
  static StopOption DefaultBgmStopOption;
  static int LogLevelMode;

  // Setup chooses the sound, a play call fills m_Playback, and stopping and querying then go by
  // that record's playback id. After Setup, and after a play that was refused, the record is null,
  // the id reads 0 and the names read empty.
  class PlaybackHandle {
   public:
    Sound::PlaybackPtr Playback() const { return m_Playback; }
    SOUND_TYPE SoundType() const { return m_SoundType; }
    ::Tarsk::Sound::SoundId SoundId() const { return m_SoundId; }
    std::uint32_t PlaybackId() const { return m_Playback ? m_Playback->AudioPlayback : 0; }
    // Tells that a record with a nonzero id is held, not that the sound can be heard; IsPlaying
    // asks the group about that.
    bool IsReady() const { return PlaybackId() != 0; }
    // Returned by value, with an empty string in place of a missing record, so callers need no
    // null check of their own.
    std::string CueSheetName() const { return m_Playback ? m_Playback->CueSheetName : std::string(); }
    std::string CueName() const { return m_Playback ? m_Playback->CueName : std::string(); }
    float SeekTime() const;

    void Setup(SOUND_TYPE type, ::Tarsk::Sound::SoundId id);
    // The keyed set-ups return false when the key or its row is not found, and then leave the
    // handle as it was, old record included.
    bool SetupWithSoundKey(const std::string& soundKey);
    bool SetupWithVoiceKey(const std::string& voiceKey);
    bool SetupWithSysVoiceNum(std::uint32_t sysVoiceNum, std::uint32_t characterId);
    bool SetupWithSysVoiceKey(std::uint32_t characterId, const std::string& sysVoiceKey);
    // Attaches a record made elsewhere without touching type and id. They must already fit the
    // record, because Stop, IsPlaying and IsPlayEnd pick the group by m_SoundType.
    void SetPlayback(Sound::PlaybackPtr playback) { m_Playback = std::move(playback); }
    // The returned operation can cancel only a preparation that is still downloading. Once the
    // sound has started, disposing of it does nothing and Stop is the way to end it.
    Disposable Play(const PlayOption& option, Done onPlayEnd, System::Action<bool> onPrepareEnd, Handle handle);
    Disposable Play(Done onPlayEnd);
    void PlayWithoutPrepare(const PlayOption& option, Done onPlayEnd);
    void PlayWithoutPrepare(Done onPlayEnd);
    void Stop(const StopOption& option, Done onStop);
    void Stop(Done onStop);
    void Pause();
    void Resume();
    bool IsPlaying() const;
    // Asks by name instead of playback id, so another play of the same cue in the group counts
    // too.
    bool IsPlayingByCueName() const;
    bool IsPlayEnd() const;

   private:
    Sound::PlaybackPtr m_Playback;
    SOUND_TYPE m_SoundType = SOUND_TYPE::BGM;
    ::Tarsk::Sound::SoundId m_SoundId;
  };

  ~SoundManager() override;

  // Set-up and options.
  static bool IsInitialize();
  static PlayOption CreateOption(bool isLoop, bool isCrossFade, bool isOverlap, std::int32_t fadeInSec,
                                 std::int32_t fadeOutSec);
  static PlayOption CreateBGMOption(bool isLoop, bool isCrossFade, std::int32_t fadeInSec, std::int32_t fadeOutSec);
  static PlayOption CreateSeOption(bool isLoop, bool isCrossFade, std::int32_t fadeInSec, std::int32_t fadeOutSec);
  static PlayOption CreateVoiceOption(bool isLoop, bool isCrossFade, std::int32_t fadeInSec, std::int32_t fadeOutSec);
  // The single argument selects this overload, which makes a stop option; the one with five
  // arguments makes a play option.
  static StopOption CreateOption(std::int32_t fadeOutSec) { return StopOption{fadeOutSec}; }
  // Replaces where volumes and the latency estimate are kept (before the start).
  static void SetSaveData(std::shared_ptr<Sound::ISoundSaveData> saveData);
  // The volumes of the option save data (also without an instance).
  static Sound::ISoundSaveData::Volumes GetSavedVolumes();
  static void SetLatencyEstimator(std::shared_ptr<Sound::ILatencyEstimator> estimator);
  // The per-screen fade times of scene BGM (none: fades 0); takes effect at once.
  // Where cue sheets are located and downloaded from (the media storage); by default the
  // asset facade's sound-bank file manager (Sound::MediaSoundLocater). Takes effect at the
  // next start.
  static void SetSoundLocater(std::shared_ptr<Sound::ISoundLocater> locater);
  static void SetBgmFadeSceneSettings(std::shared_ptr<Sound::BgmSoundFadeSceneSettings> settings);
  static std::shared_ptr<Sound::BgmSoundFadeSceneSettings> BgmFadeSceneSettings();

  // Master data.
  static void AddLocalMstData();
  static void AddRemoteMstData();
  static void ResetIsSetupMst();
  static void ResetAddRemoteMstData();
  static void AddDataList(SOUND_TYPE type, const std::vector<Sound::SoundMstData>& list);
  static void RemoveAppendData();
  static std::vector<Sound::SoundMstPtr> GetMstDataList(SOUND_TYPE type);
  static bool Has(SOUND_TYPE type, SoundId soundId);
  static bool NotHas(SOUND_TYPE type, SoundId soundId) { return !Has(type, soundId); }
  static Sound::SoundMstPtr GetMst(SOUND_TYPE type, SoundId soundId);

  // Volumes and buses.
  static void ApplySaveDataVolume();
  static void SetVolumeBgm(float volume);
  // The BGM group's volume; 0 without a manager.
  static float GetVolumeBgm();
  static void SetVolumeVoice(float volume);
  static void SetVolumeSe(int channel, float volume);
  static void SetVolumeSe(float volume) { SetVolumeSe(SeChannel::General, volume); }
  static void SetBussSendLevel(SOUND_TYPE type, const std::string& busName, float level, int channel);
  // Resetting means a send level of 0, not a return to an earlier level: a bus that was sent at
  // 0.7 goes to 0.
  static void ResetBussSendLevel(SOUND_TYPE type, const std::string& busName, int channel) {
    SetBussSendLevel(type, busName, 0.0f, channel);
  }
  static float GetVoicePeakLevel() { return 1.0f; }

  // Cue sheets.
  static void Remove(const std::string& cueSheetName);
  static void ReleaseAll();
  static void RemoveUnused(SOUND_TYPE type);
  static void ReleaseUnusedAll();
  // Stored banks and split-file caches, through the locater's storage.
  static void DeleteBundleData(const std::string& identifier);
  static void DeleteUnusedSplitCache();
  // Whole milliseconds when asked by type and id, but a float when asked by key.
  static std::int64_t GetTotalMilliseconds(SOUND_TYPE type, SoundId soundId);
  static float GetTotalMilliseconds(const std::string& soundKey);
  // The count becomes a float before the division, so fractions survive: 2500 gives 2.5, not 2. A
  // float holds whole milliseconds exactly up to 16,777,216, which is more than four and a half
  // hours.
  static float GetTotalSeconds(SOUND_TYPE type, SoundId soundId) {
    return static_cast<float>(GetTotalMilliseconds(type, soundId)) / 1000.0f;
  }
  static float GetTotalSeconds(const std::string& soundKey) { return GetTotalMilliseconds(soundKey) / 1000.0f; }
  static bool IsSoundPlayable(SoundId soundId, SOUND_TYPE type);

  // Latency.
  static void CalcLatency(Done onComplete);
  static std::uint32_t GetEstimatedLatency();

  // Preparation and play.
  static Disposable PrepareSound(SOUND_TYPE type, SoundId soundId, Handle handle, Done onComplete);
  // Takes the sound type as well as the id from the key's row, while PlayBgm and PlaySe by key use
  // only the id and fix the type themselves.
  static Disposable PrepareSound(const std::string& soundKey, Handle handle, Done onCompleted);

  // There is no completion to wait for: a request that is overtaken by a later one, or cancelled,
  // simply does not start. Keep the result if the download may have to be cancelled; when nothing
  // is pending it is the shared empty disposable.
  static Disposable PlayBgm(SoundId bgmId, const PlayOption& option, Handle handle = nullptr);
  static Disposable PlayBgm(SoundId bgmId, Handle handle = nullptr) { return PlayBgm(bgmId, DefaultBgmPlayOption, handle); }
  static Disposable PlayBgm(const std::string& soundKey, const PlayOption& option, Handle handle = nullptr);
  static Disposable PlayBgm(const std::string& soundKey, Handle handle = nullptr) {
    return PlayBgm(soundKey, DefaultBgmPlayOption, handle);
  }
  static Disposable PlayBgmForceLoop(SoundId bgmId, Handle handle = nullptr);
  static Disposable PlaySceneBgm(const std::string& soundKey, const PlayOption& option, Handle handle = nullptr);
  static Disposable PlaySceneBgm(const std::string& soundKey, Handle handle = nullptr) {
    return PlaySceneBgm(soundKey, DefaultBgmPlayOption, std::move(handle));
  }
  static void StopBgm(Done onStop = nullptr);
  static void PauseBgm() { Pause(SOUND_TYPE::BGM); }
  static void ResumeBgm() { Resume(SOUND_TYPE::BGM); }
  static bool IsPlayingBgm() { return IsPlayingAny(SOUND_TYPE::BGM); }
  // Not the opposite of IsPlayingBgm. Without an instance this is true and IsPlayingBgm false, but
  // with an instance that has no BGM group both are false.
  static bool IsPlayEndBgm() { return IsPlayEndAll(SOUND_TYPE::BGM); }
  static std::vector<Sound::SoundPlayingData> GetPlayingBgmList() { return GetPlayingList(SOUND_TYPE::BGM); }

  static Disposable PlaySe(SoundId seId, const PlayOption& option, Done onComplete, Handle handle = nullptr);
  // Drops the operation that the full overload returns, so a caller cannot cancel a download begun
  // this way.
  static void PlaySe(SoundId seId, Done onComplete = nullptr) { PlaySe(seId, DefaultSePlayOption, onComplete); }
  static void PlaySe(const std::string& soundKey, const PlayOption& option, Done onComplete = nullptr);
  static void PlaySe(const std::string& soundKey, Done onComplete = nullptr) { PlaySe(soundKey, DefaultSePlayOption, onComplete); }
  static void PlaySeWithoutPrepare(SoundId seId, const PlayOption& option, Done onComplete = nullptr);
  static void PlaySeWithoutPrepare(const std::string& soundKey, const PlayOption& option, Done onComplete = nullptr);
  static void StopSe(SoundId seId, const StopOption& stopOption, Done onStop = nullptr);
  static void StopSe(const std::string& soundKey, const StopOption& stopOption, Done onStop = nullptr);
  static void StopAllSe();
  static void PauseSe() { Pause(SOUND_TYPE::SE); }
  static void ResumeSe() { Resume(SOUND_TYPE::SE); }
  static bool IsPlayingSe(const std::string& soundKey);
  static std::vector<Sound::SoundPlayingData> GetPlayingSeList() { return GetPlayingList(SOUND_TYPE::SE); }

  static Disposable PlayVoice(SoundId voiceId, const PlayOption& option, Done onComplete, Handle handle,
                              bool stopAllVoice);
  static void PlayVoice(const std::string& voiceKey, const PlayOption& option, Done onComplete, bool stopAllVoice);
  static void PlayVoiceWithoutPrepare(SoundId voiceId, const PlayOption& option, Done onComplete, bool stopAllVoice);
  static void StopVoice(SoundId voiceId, const StopOption& stopOption, Done onStop = nullptr);
  static void StopVoice(const std::string& voiceKey, const StopOption& stopOption, Done onStop = nullptr);
  static void StopAllVoice() { StopAllVoice(DefaultVoiceStopOption); }
  static void StopAllVoice(const StopOption& stopOption);
  static void PauseVoice() { Pause(SOUND_TYPE::VOICE); }
  static void ResumeVoice() { Resume(SOUND_TYPE::VOICE); }
  static bool IsPlayingVoice() { return IsPlayingAny(SOUND_TYPE::VOICE); }
  static bool IsPlayEndVoice() { return IsPlayEndAll(SOUND_TYPE::VOICE); }
  static bool IsPlayEndVoice(SoundId voiceId);
  static std::vector<Sound::SoundPlayingData> GetPlayingVoiceList() { return GetPlayingList(SOUND_TYPE::VOICE); }

  // Goes by playback id where StopSe and StopVoice go by cue name, so one of two overlapping plays
  // of the same cue can be singled out.
  static void StopWithPlaybackId(SOUND_TYPE type, std::uint32_t playbackId, const StopOption& stopOption, Done onStop);
  static void StopAll();
  // Acts on the whole group of the type; PlaybackHandle::Pause is the call for a single sound.
  static void Pause(SOUND_TYPE type);
  static void Resume(SOUND_TYPE type);
  static float GetSeekTimeSeconds(SOUND_TYPE type);
  static float GetSeekTimeSecondsSE(int channel);

  // Voice lookups by character. Null can mean no instance, an unknown key or no voice row, so
  // callers that must tell these apart need checks of their own.
  struct Utils {
    static Sound::SoundMstPtr GetVoiceMstFromSysVoiceNum(std::uint32_t characterId, std::uint32_t sysVoiceNum);
    static Sound::SoundMstPtr GetVoiceMstFromSysVoiceKey(std::uint32_t characterId, const std::string& sysVoiceKey);
    static Sound::SoundMstPtr GetVoiceMstFromPartVoiceNum(std::uint32_t characterId, std::uint32_t partVoiceNum);
  };
  static void PlayPartVoice(std::uint32_t characterId, std::uint32_t partVoiceNum);
  // The number of the key's row of the part-voice key table; nothing without a manager or row.
  static void PlayPartVoice(std::uint32_t charaId, const std::string& partVoiceKey);
  // Unlike PlayPartVoice, which goes through PlayVoice and may download first, this expects the
  // voice's cue sheet to be registered already.
  static void PlaySysVoiceWithoutPrepare(std::uint32_t characterId, const std::string& sysVoiceKey, bool stopAllVoice);

  static const PlayOption& DefaultPlayOption(SOUND_TYPE type);
  static const StopOption& DefaultStopOption(SOUND_TYPE type);

  static void Log(const std::string&) {}
  // Does nothing with its text, so the messages that callers build for it leave no trace.
  static void Warning(const std::string&) {}
  static void LogDetail(const std::string& message);
  static void Dump();
  static void DebugLogMemory() {}
  static void WarningDetail(const std::string& message);

  // Instance side.
  void Initialize(Done onComplete);
  void OnUpdate(float deltaTime) override;
  // The pointer is borrowed from m_SoundGroupTable, which owns the group. Use it within the
  // current call and look it up again in callbacks.
  Sound::SoundGroup* GetSoundGroup(SOUND_TYPE type) const;
  template <class G>
  G* GetSoundGroup(SOUND_TYPE type) const {
    // Null both when the type has no group and when its group is of another class, so one test
    // covers the two cases.
    return dynamic_cast<G*>(GetSoundGroup(type));
  }
  Sound::SoundGroup* AddGroup(SOUND_TYPE type, float volume, bool isUseLatency);
  // The caller receives a share of the ownership, so the database can outlive the manager for as
  // long as that share is held.
  std::shared_ptr<Sound::SoundDatabase> Database() const { return m_Database; }
  static SoundManager* Instance() { return ms_Instance; }

  // One switch for each sound type, of the kind AddGroup takes as isUseLatency; only the effects
  // start with it on.
  bool m_BgmUseLatency = false;
  bool m_SeUseLatency = true;
  bool m_VoiceUseLatency = false;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Both overloads answer a play that they turn down with a null record and an immediate
  // onComplete, so code waiting for the end of the sound carries on.
  static Sound::PlaybackPtr _PlayCore(SOUND_TYPE type, SoundId soundId, const PlayOption& option, Done onComplete);
  static Sound::PlaybackPtr _PlayCore(SOUND_TYPE type, const std::string& cueSheet, const std::string& cueName,
                                      const PlayOption& option, Done onComplete);
  static Disposable PrepareBgm(SoundId bgmId, Handle handle, System::Action<bool> onPrepareComplete);
  // PrepareSound whose completion learns whether the preparation ran to its end (false when
  // it was cancelled by disposing of the returned operation).
  static Disposable PrepareSoundCore(SOUND_TYPE type, SoundId soundId, Handle handle, System::Action<bool> onDone);
  static void StopWithSoundId(SOUND_TYPE type, SoundId soundId, const StopOption& stopOption, Done onStop);
  static void _StopAll(SOUND_TYPE type, const StopOption& stopOption, Done onStop);
  static bool IsPlayingAny(SOUND_TYPE type);
  static bool IsPlayEndAll(SOUND_TYPE type);
  static std::vector<Sound::SoundPlayingData> GetPlayingList(SOUND_TYPE type);
  Sound::SoundMstDataTable* Table(SOUND_TYPE type);
  void AddMstRows(bool remote);
  void SetBusAnalyser();
  void ResetBusAnalyser();
  void Teardown();

  // A plain pointer that owns nothing. It can change between a request and its completion, so
  // completions must not capture it.
  static SoundManager* ms_Instance;
  std::vector<std::unique_ptr<Sound::SoundGroup>> m_SoundGroupTable;
  std::uint32_t m_EstimatedLatency = 0;
  bool m_IsInitialized = false;
  bool m_IsSetupLocalMst = false;
  bool m_IsSetupMst = false;
  bool m_IsSetupDspBus = false;
  // Keyed by sound type first, so the same id can stand for an effect and for a voice without a
  // clash.
  std::map<SOUND_TYPE, Sound::SoundMstDataTable> m_MstTable;
  std::shared_ptr<Sound::SoundDatabase> m_Database;
  // May be null. Preparation then skips the file check and registers the cue sheet directly, as it
  // does for files that are already present.
  std::shared_ptr<Sound::ISoundLocater> m_Locater;
  // The running latency measurement (waits one frame first) and its completions.
  std::unique_ptr<Sound::CalcLatencySystem> m_Latency;
  bool m_LatencyWaitedFrame = false;
  std::vector<Done> m_LatencyDone;
};

}  // namespace Tarsk
