/*
 * Forwards a live's sounds to the static SoundManager and turns the song's playback into clock
 * readings. Preparations share one cue-sheet handle and are tracked until destruction, so sounds
 * can later be played without preparing them again. Initialize sets the play options,
 * SetCharacters must come before the deck and leader voices are loaded, and Load must come before
 * PlayMusic, which uses the song id stored there. WarmUp only takes effect in the next Update. The
 * clock queries compare the playback id remembered by PlayMusic with the one the handle holds now.
 */
#include "lumeva/live/LiveSoundController.h"

#include <memory>

namespace Lumeva::Scenes::Live {

using Tarsk::SOUND_TYPE;
using Tarsk::SoundManager;
using SeChannel = Tarsk::SoundOptions::SeChannel;

// Each option is its own clone of the shared default, because Initialize changes channel and loop
// settings that other users of the default must not see.
LiveSoundController::LiveSoundController()
    : m_CueSheetHandle(Tarsk::Sound::CueSheetHandle::Create()),
      m_SePlayOption(SoundManager::DefaultSePlayOption.Clone()),
      m_TapSePlayOption(SoundManager::DefaultSePlayOption.Clone()),
      m_TapSePlayOptionLoop(SoundManager::DefaultSePlayOption.Clone()) {}

LiveSoundController::~LiveSoundController() {
  // Pending preparations end now (as cancelled); their completions find the controller gone.
  *m_Alive = false;
  // The flag has to be cleared before this loop: a Load continuation run by Dispose then returns
  // before its Keep, which would otherwise grow the vector while it is being iterated.
  for (auto& p : m_Preparations)
    if (p) p->Dispose();
  m_MusicPlayback.SetPlayback(nullptr);
  m_CueSheetHandle->Dispose();
  // Sheets that only this handle kept go back to the audio port now.
  SoundManager::ReleaseUnusedAll();
}

void LiveSoundController::Initialize(bool bluetooth) {
  isBluetoothAudioMode = bluetooth;
  m_SePlayOption.channelIdx = SeChannel::Live;
  m_TapSePlayOption.channelIdx = SeChannel::LiveTap;
  m_TapSePlayOptionLoop.channelIdx = SeChannel::LiveTap;
  m_TapSePlayOptionLoop.isLoop = true;
}

void LiveSoundController::SetCharacters(std::vector<std::uint32_t> deckCharacterIds, std::uint32_t leaderCharacterId) {
  m_DeckCharacterIds = std::move(deckCharacterIds);
  m_LeaderCharacterId = leaderCharacterId;
}

// Entries stay until the destructor, so finished preparations are disposed of there as well.
void LiveSoundController::Keep(Parvelin::DisposablePtr preparation) {
  // Preparations that completed at once hand back the shared empty operation.
  if (preparation && preparation != Parvelin::Empty::Default()) m_Preparations.push_back(std::move(preparation));
}

void LiveSoundController::Load(SoundId bgmId, Done onComplete) {
  m_BgmId = bgmId;
  std::weak_ptr<bool> alive = m_Alive;
  Keep(SoundManager::PrepareSound(SOUND_TYPE::BGM, bgmId, m_CueSheetHandle, Done([this, alive, bgmId, onComplete] {
    // The caller's completion still runs when the controller has gone, but no member may be
    // touched.
    if (alive.expired() || !*alive.lock()) {
      onComplete.Call();
      return;
    }
    // The length is asked for only once the song's sheet is prepared; 1000 ms becomes 1.0 s.
    const std::int64_t ms = SoundManager::GetTotalMilliseconds(SOUND_TYPE::BGM, bgmId);
    // A song that cannot be found keeps the largest length: the clock then ends by the chart.
    if (ms > 0) m_MusicTotalTime = static_cast<float>(static_cast<double>(ms) / 1000.0);
    Keep(SoundManager::PrepareSound(BeginSoundKey, m_CueSheetHandle, onComplete));
  })));
}

void LiveSoundController::WarmUp(Done onComplete) {
  for (const auto& [characterId, key] : m_VoiceWarmUpList) SoundManager::PlaySysVoiceWithoutPrepare(characterId, key, false);
  SoundManager::StopAllVoice();
  // A second warm-up before the frame has passed replaces the first's completion after
  // running it, so each completes once.
  if (m_WarmUpWaiting) m_WarmUpDone.Call();
  m_WarmUpDone = std::move(onComplete);
  m_WarmUpWaiting = true;
}

void LiveSoundController::Update() {
  if (!m_WarmUpWaiting) return;
  // Flag and completion are both cleared before the call, so a completion that starts another
  // warm-up keeps its new request for the following Update. The volumes are already live when it
  // runs.
  m_WarmUpWaiting = false;
  ApplyLiveVolumes();
  auto done = std::move(m_WarmUpDone);
  m_WarmUpDone = nullptr;
  done.Call();
}

namespace {

// BGM stays silent while it is forced off, the live's music and the normal alike.
void ApplyVolumes(const Tarsk::Sound::ISoundSaveData::Volumes& v, float bgm, float voice) {
  SoundManager::SetVolumeBgm(v.forceBgmOff ? 0.0f : bgm);
  SoundManager::SetVolumeVoice(voice);
  // Both sound-effect channels get the live values in either mode; only music and voice differ
  // between live and normal.
  SoundManager::SetVolumeSe(SeChannel::Live, v.liveSe);
  SoundManager::SetVolumeSe(SeChannel::LiveTap, v.liveTapSe);
}

}  // namespace

void LiveSoundController::ApplyLiveVolumes() {
  // The saved volumes are read afresh here, so a changed option is heard only after the next
  // apply.
  const auto v = SoundManager::GetSavedVolumes();
  ApplyVolumes(v, v.liveBgm, v.liveVoice);
}

void LiveSoundController::ApplyNormalVolumes() {
  const auto v = SoundManager::GetSavedVolumes();
  ApplyVolumes(v, v.bgm, v.voice);
}

void LiveSoundController::PlayMusic() {
  m_MusicPlayback.Setup(SOUND_TYPE::BGM, m_BgmId);
  auto option = SoundManager::CreateBGMOption(false, false, 0, 0);
  option.startTime = 0;
  m_MusicPlayback.PlayWithoutPrepare(option, nullptr);
  // An id of 0 counts as "no song started" in the queries below.
  m_MusicPlaybackId = m_MusicPlayback.PlaybackId();
  m_MusicStopped = false;
  m_LastSeek = 0.0f;
}

void LiveSoundController::PlaySe(const std::string& soundKey, Done onComplete) {
  SoundManager::PlaySeWithoutPrepare(soundKey, m_SePlayOption, std::move(onComplete));
}

void LiveSoundController::PlayCutInSe(SoundId soundId) {
  SoundManager::PlaySeWithoutPrepare(soundId, m_SePlayOption);
}

void LiveSoundController::PlayTapSe(SoundId soundId) {
  ++m_TapSeCount;
  SoundManager::PlaySeWithoutPrepare(soundId, m_TapSePlayOption);
}

void LiveSoundController::PlayTapSe(const std::string& soundKey) {
  ++m_TapSeCount;
  SoundManager::PlaySeWithoutPrepare(soundKey, m_TapSePlayOption);
}

void LiveSoundController::LoopTapSe(PlaybackHandle& handle, SoundId soundId) {
  ++m_TapSeCount;
  handle.Setup(SOUND_TYPE::SE, soundId);
  handle.PlayWithoutPrepare(m_TapSePlayOptionLoop, nullptr);
}

void LiveSoundController::LoadSe(SoundId seId, Done onComplete) {
  Keep(SoundManager::PrepareSound(SOUND_TYPE::SE, seId, m_CueSheetHandle, std::move(onComplete)));
}

void LiveSoundController::LoadSe(const std::string& seSoundKey, Done onComplete) {
  Keep(SoundManager::PrepareSound(seSoundKey, m_CueSheetHandle, std::move(onComplete)));
}

void LiveSoundController::LoadVoices(const std::vector<std::uint32_t>& characterIds, const std::string& sysVoiceKey,
                                     Done onComplete) {
  std::vector<Tarsk::Sound::SoundMstPtr> voices;
  for (const std::uint32_t id : characterIds) {
    // Every requested character is listed, even one without such a voice, and repeats are kept:
    // deck 11 and 12 plus leader 11 give three entries.
    m_VoiceWarmUpList.emplace_back(id, sysVoiceKey);
    if (auto mst = SoundManager::Utils::GetVoiceMstFromSysVoiceKey(id, sysVoiceKey)) voices.push_back(std::move(mst));
  }
  // With nothing to prepare the counter below would never be decremented, so the completion has to
  // run here.
  if (voices.empty()) {
    onComplete.Call();
    return;
  }
  // All in parallel; the completion follows the last.
  auto remaining = std::make_shared<std::size_t>(voices.size());
  // The counter holds the full number before the first preparation starts, so one that completes
  // at once cannot finish the batch early: with two voices it goes 2, 1, 0.
  for (const auto& mst : voices)
    Keep(SoundManager::PrepareSound(SOUND_TYPE::VOICE, mst->SoundId(), m_CueSheetHandle, Done([remaining, onComplete] {
      if (--*remaining == 0) onComplete.Call();
    })));
}

void LiveSoundController::LoadVoice(const std::string& sysVoiceKey, Done onComplete) {
  LoadVoices(m_DeckCharacterIds, sysVoiceKey, std::move(onComplete));
}

void LiveSoundController::LoadLeaderVoice(const std::string& sysVoiceKey, Done onComplete) {
  LoadVoices({m_LeaderCharacterId}, sysVoiceKey, std::move(onComplete));
}

void LiveSoundController::PlayVoice(std::uint32_t characterId, const std::string& sysVoiceKey) {
  SoundManager::PlaySysVoiceWithoutPrepare(characterId, sysVoiceKey, false);
}

void LiveSoundController::PlayVoice(PlaybackHandle& handle, std::uint32_t characterId, const std::string& sysVoiceKey) {
  if (handle.SetupWithSysVoiceKey(characterId, sysVoiceKey))
    handle.PlayWithoutPrepare(SoundManager::DefaultVoicePlayOption, nullptr);
}

void LiveSoundController::PlayLeaderVoice(const std::string& sysVoiceKey) { PlayVoice(m_LeaderCharacterId, sysVoiceKey); }

void LiveSoundController::StopVoive(PlaybackHandle& handle) { handle.Stop(nullptr); }

// The song's position holds while paused, so the live clock stands still too.
void LiveSoundController::Pause() {
  SoundManager::Pause(SOUND_TYPE::BGM);
  SoundManager::Pause(SOUND_TYPE::SE);
  SoundManager::Pause(SOUND_TYPE::VOICE);
}

void LiveSoundController::Resume() {
  SoundManager::Resume(SOUND_TYPE::BGM);
  SoundManager::Resume(SOUND_TYPE::SE);
  SoundManager::Resume(SOUND_TYPE::VOICE);
}

// Asks the whole BGM group rather than this song's playback, and keeps no last position as
// MusicSeekTime does.
float LiveSoundController::GetBGMSeekTimeSeconds() const { return SoundManager::GetSeekTimeSeconds(SOUND_TYPE::BGM); }

void LiveSoundController::TutoirialLiveSkip() {
  // Marks the stop as deliberate, so IsPlayEndMusic stays false until PlayMusic clears the flag.
  m_MusicStopped = true;
  SoundManager::StopBgm();
}

void LiveSoundController::Release() { ApplyNormalVolumes(); }

bool LiveSoundController::IsPlayingMusic() const {
  // The id check keeps a different playback in the handle from passing as this song.
  return m_MusicPlaybackId != 0 && m_MusicPlayback.PlaybackId() == m_MusicPlaybackId && m_MusicPlayback.IsPlaying();
}

bool LiveSoundController::IsPlayEndMusic() const {
  if (m_MusicPlaybackId == 0 || m_MusicStopped) return false;
  // The group hands its record on once the song has ended; until then the record tells.
  const auto playback = m_MusicPlayback.Playback();
  return !playback || m_MusicPlayback.PlaybackId() != m_MusicPlaybackId || playback->IsPlayEnd();
}

float LiveSoundController::MusicSeekTime() const {
  if (m_MusicPlaybackId == 0) return 0.0f;
  // Once the playback is gone its position stays where it was last heard.
  if (m_MusicPlayback.PlaybackId() == m_MusicPlaybackId) {
    const float t = m_MusicPlayback.SeekTime();
    // Negative readings are dropped. The position is stored only when this is called, so it needs
    // reading every frame: if the last read before the end gave 0.94 s, the clock stays at 0.94.
    if (t >= 0.0f) m_LastSeek = t;
  }
  return m_LastSeek;
}

}  // namespace Lumeva::Scenes::Live
