/*
 * Plays, stops and tracks the sounds of one type on a fixed pool of records. Play checks the cue
 * against the database and hands over to the derived group's DoPlay, which takes a record and
 * starts it on a player. Stops are only prepared, by a cancel flag or a fader; DoUpdate then runs
 * the play systems, releases cancelled or finished records and calls their callbacks. Init must
 * come first, since it fills the pool and makes the players.
 */
#include "tarsk/sound/SoundGroup.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Tarsk::Sound {
namespace {

// Gives null when there is no audio engine. The groups then keep a null player: DoPlay refuses,
// and volume calls just store the value.
std::unique_ptr<Engine::Audio::AudioPlayer> NewPlayer() {
  auto* engine = Engine::Audio::AudioEngine::Instance();
  return engine ? std::make_unique<Engine::Audio::AudioPlayer>(*engine) : nullptr;
}

// An octave is 1200 cents, so a rate of 2 gives 1200, 0.5 gives -1200 and 1 gives 0. Zero and
// negative rates have no logarithm and count as normal pitch.
float Cents(float rate) { return rate > 0 ? 1200.0f * std::log2(rate) : 0.0f; }

}  // namespace

// The new group has no records and no players until Init is called on it.
std::unique_ptr<SoundGroup> SoundGroup::Create(SOUND_TYPE type) {
  switch (type) {
    case SOUND_TYPE::BGM: return std::make_unique<BGMGroup>();
    case SOUND_TYPE::SE: return std::make_unique<SEGroup>();
    case SOUND_TYPE::VOICE: return std::make_unique<VoiceGroup>();
    default: return nullptr;
  }
}

SoundGroup::~SoundGroup() {
  for (auto& p : m_PlaybackList) p->Release();
  m_PlaybackList.clear();
  m_Free.clear();
  m_Database.reset();
}

void SoundGroup::Init(std::shared_ptr<ISoundDatabase> database, SOUND_TYPE type, float baseVolume, bool useLowLatency) {
  m_Database = std::move(database);
  m_SoundType = type;
  m_PlaybackList.reserve(PLAYBACK_BUFFER_SIZE);
  m_Free.clear();
  for (std::size_t i = 0; i < PLAYBACK_BUFFER_SIZE; ++i) m_Free.push_back(std::make_shared<Playback>());
  DoInit(baseVolume, useLowLatency);
}

// Appends the record at the end of the list, the place StartRecord relies on. Gives null once the
// pool is used up.
PlaybackPtr SoundGroup::TakeRecord() {
  if (m_Free.empty()) return nullptr;
  auto p = m_Free.back();
  m_Free.pop_back();
  m_PlaybackList.push_back(p);
  return p;
}

bool SoundGroup::StartRecord(const PlaybackPtr& record, Engine::Audio::AudioPlayer& player, SOUND_TYPE type,
                             float volume, const std::string& cueSheetName, const std::string& cueName,
                             const PlayOption& option, System::Action<> onComplete) {
  player.SetCue(cueSheetName, cueName);
  player.SetVolume(volume);
  player.SetLoop(option.isLoop);
  player.SetStartTime(option.startTime);
  const auto id = player.Start();
  // An id of 0 means the player did not start. The record is released by position, as the last of
  // the list, so nothing may be appended between TakeRecord and this call. onComplete is not
  // called here because Play calls its own copy.
  if (id == 0) {
    ReleaseRecord(m_PlaybackList.size() - 1);
    return false;
  }
  record->Setup(&player, id, type, cueSheetName, cueName, option, std::move(onComplete));
  return true;
}

void SoundGroup::KeepStopCallback(Playback& playback, System::Action<> onStop) {
  // A record prepared for a stop again keeps the earlier callback: both are told, in order.
  if (!playback.OnStop) {
    playback.OnStop = std::move(onStop);
    return;
  }
  if (!onStop) return;
  playback.OnStop = System::Action<>([earlier = std::move(playback.OnStop), onStop = std::move(onStop)] {
    earlier.Call();
    onStop.Call();
  });
}

void SoundGroup::ReleaseRecord(std::size_t index) {
  // The local pointer keeps the record alive across the erase. Later records move down one place,
  // so this index then names the next record. The object is reused, so a pointer kept by a caller
  // may later describe another sound.
  auto p = m_PlaybackList[index];
  m_PlaybackList.erase(m_PlaybackList.begin() + static_cast<std::ptrdiff_t>(index));
  p->Release();
  m_Free.push_back(std::move(p));
}

bool SoundGroup::UpdateRecord(std::size_t index) {
  auto p = m_PlaybackList[index];
  // The systems run first, so a cancel flag set by one of them takes effect in this same call.
  p->UpdateSystems();
  if (p->m_IsCancel) {
    if (p->OverridenStopAction) p->OverridenStopAction.Call();
    else p->StopAudio();
    // The callback is taken out before the release and called after it, so it can start or stop
    // sounds with this record already back in the pool. Cancelling is tested before the end of
    // play, so this path does not call the completion callback.
    auto onStop = std::move(p->OnStop);
    p->OnStop = nullptr;
    ReleaseRecord(index);
    onStop.Call();
    return true;
  }
  if (p->IsPlayEnd()) {
    auto done = std::move(p->m_OnPlayComplete);
    p->m_OnPlayComplete = nullptr;
    ReleaseRecord(index);
    done.Call();
    return true;
  }
  return false;
}

void SoundGroup::DoUpdate() {
  std::size_t i = 0;
  // The index stays put after a release because the next record has moved into it: releasing index
  // 1 of three puts the third at index 1. The size is read again each turn since callbacks can
  // change the list.
  while (i < m_PlaybackList.size())
    if (!UpdateRecord(i)) ++i;
}

bool SoundGroup::AddCueSheet(const std::string& cueSheetName, CueSheetHandlePtr handle) {
  return m_Database && m_Database->Register(cueSheetName, m_SoundType, std::move(handle));
}

void SoundGroup::RemoveCueSheet(const std::string& cueSheetName) {
  if (m_Database) m_Database->Unregister(cueSheetName, m_SoundType);
}

void SoundGroup::RemoveUnusedCueSheet() {
  if (!m_Database) return;
  // Gathers the sheets still in use, each name once even when several records play from it.
  std::vector<std::string> used;
  for (const auto& p : m_PlaybackList)
    if (!p->IsUnused() && std::find(used.begin(), used.end(), p->CueSheetName) == used.end())
      used.push_back(p->CueSheetName);
  m_Database->Unregister(used, m_SoundType);
}

void SoundGroup::RemoveAllCueSheet() {
  StopAll(nullptr, StopOption{0});
  if (m_Database) m_Database->UnregisterAll(m_SoundType);
}

PlaybackPtr SoundGroup::Play(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                             System::Action<> onComplete) {
  // The sheet is registered before its cues are looked up. A false result from AddCueSheet also
  // covers a missing database, which guards the dereference after it.
  if (!AddCueSheet(cueSheetName, nullptr) || !m_Database->Contains(cueSheetName, cueName, m_SoundType)) {
    onComplete.Call();
    return nullptr;
  }
  // onComplete goes in as a copy, so it is still here to be called when DoPlay gives null.
  auto p = DoPlay(cueSheetName, cueName, option, onComplete);
  if (!p) onComplete.Call();
  return p;
}

void SoundGroup::Stop(const std::string& cueName, const StopOption& option, System::Action<> onStop) {
  bool first = true;
  for (const auto& p : std::vector<PlaybackPtr>(m_PlaybackList))
    if (p->CueName == cueName) {
      // The oldest match alone carries onStop: with three playbacks of one cue it is called once,
      // when that first one is released.
      DoStopPrepare(p, option, first ? onStop : System::Action<>());
      first = false;
    }
  if (first) onStop.Call();
}

void SoundGroup::Stop(std::uint32_t playbackId, const StopOption& option, System::Action<> onStop) {
  if (auto p = FindById(playbackId)) DoStopPrepare(p, option, std::move(onStop));
  else onStop.Call();
}

void SoundGroup::Stop(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop) {
  if (playback) DoStopPrepare(playback, option, std::move(onStop));
  else onStop.Call();
}

void SoundGroup::StopAll(System::Action<> onStop, const StopOption& option) {
  if (m_PlaybackList.empty()) {
    onStop.Call();
    return;
  }
  // The counter is shared by callbacks that outlive this call. With three records it goes 3, 2, 1,
  // 0 as they are released, and onStop is called once, at 0.
  auto remaining = std::make_shared<std::size_t>(m_PlaybackList.size());
  auto list = m_PlaybackList;
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    DoStopPrepare(*it, option, System::Action<>([remaining, onStop] {
      if (--*remaining == 0) onStop.Call();
    }));
}

void SoundGroup::Pause() {
  for (const auto& p : m_PlaybackList)
    if (!p->IsPaused()) p->Pause(true);
}

void SoundGroup::Resume() {
  for (const auto& p : m_PlaybackList)
    if (p->IsPaused()) p->Pause(false);
}

PlaybackPtr SoundGroup::FindById(std::uint32_t playbackId) const {
  for (const auto& p : m_PlaybackList)
    if (p->AudioPlayback == playbackId) return p;
  return nullptr;
}

// Gives the oldest match, so the state queries by cue name ignore newer playbacks of the same cue.
PlaybackPtr SoundGroup::FindByCue(const std::string& cueName) const {
  for (const auto& p : m_PlaybackList)
    if (p->CueName == cueName) return p;
  return nullptr;
}

namespace {
// A missing record gives false, so an unknown id is not playing, and IsPlayEnd, the negation,
// gives true for it.
bool Holds(const PlaybackPtr& p, bool (Playback::*test)() const) { return p && (p.get()->*test)(); }
bool AnyHolds(const std::vector<PlaybackPtr>& list, bool (Playback::*test)() const) {
  return std::any_of(list.begin(), list.end(), [test](const PlaybackPtr& p) { return Holds(p, test); });
}
}  // namespace

bool SoundGroup::IsPlaying(std::uint32_t playbackId) const { return Holds(FindById(playbackId), &Playback::IsPlaying); }
bool SoundGroup::IsPlaying(const std::string& cueName) const { return Holds(FindByCue(cueName), &Playback::IsPlaying); }
bool SoundGroup::IsPlayingAny() const { return AnyHolds(m_PlaybackList, &Playback::IsPlaying); }
bool SoundGroup::IsPaused(std::uint32_t playbackId) const { return Holds(FindById(playbackId), &Playback::IsPaused); }
bool SoundGroup::IsPaused(const std::string& cueName) const { return Holds(FindByCue(cueName), &Playback::IsPaused); }
bool SoundGroup::IsPausedAny() const { return AnyHolds(m_PlaybackList, &Playback::IsPaused); }
bool SoundGroup::IsStop(std::uint32_t playbackId) const {
  auto p = FindById(playbackId);
  // An id without an active record counts as stopped.
  return !p || p->m_IsCancel;
}
std::vector<PlaybackPtr> SoundGroup::GetPlayingList() const {
  std::vector<PlaybackPtr> list;
  for (const auto& p : m_PlaybackList)
    if (p->IsPlaying()) list.push_back(p);
  return list;
}

void SoundGroup::AttachFader(const PlaybackPtr& playback, Engine::Audio::AudioPlayer* player) {
  auto fader = std::make_unique<FadeSystem>(playback.get());
  Playback* raw = playback.get();
  // Captures a plain pointer because the playback owns the fader: a shared pointer here would form
  // a cycle and keep the record alive. The playback id is read at each call, not fixed when the
  // fader is attached.
  fader->OnSetVolume = [player, raw](std::int32_t, float v) {
    if (!player) return;
    player->SetVolume(v);
    player->Update(raw->AudioPlayback);
  };
  playback->AddSystem(std::move(fader));
}

// --- one source ---

void SingleSourceGroup::DoInit(float volume, bool) {
  m_Player = NewPlayer();
  m_Volume = volume;
  if (m_Player) m_Player->SetVolume(volume);
}

void SingleSourceGroup::SetVolume(float v) {
  m_Volume = v;
  if (m_Player) {
    m_Player->SetVolume(v);
    m_Player->UpdateAll();
  }
}

void SingleSourceGroup::SetBussSendLevel(const std::string& busName, float level, int) {
  if (m_Player && !busName.empty()) m_Player->SetBusSendLevel(busName, level);
}

void SingleSourceGroup::DebugSetSpeedRate(float rate) {
  if (!m_Player) return;
  m_Player->SetPitch(Cents(rate));
  m_Player->UpdateAll();
}

// --- BGM ---

std::int64_t BGMGroup::GetSeekTimeMilliseconds() const { return m_Player ? m_Player->TimeMs() : -1; }

void BGMGroup::SetFade(bool fade, std::int32_t fadeInTime, std::int32_t fadeOutTime) {
  if (!m_Player) return;
  // The player's fader is attached or detached only when the state changes; the times are set
  // again on each call while it is attached.
  if (fade != m_IsAttachFader) {
    if (fade) m_Player->AttachFader();
    else m_Player->DetachFader();
    m_IsAttachFader = fade;
  }
  if (!m_IsAttachFader) return;
  // Zero stands for the default, so 0 and 250 give 1000 and 250.
  m_Player->SetFadeInTime(fadeInTime != 0 ? fadeInTime : DEFAULT_BGM_FADE_IN);
  m_Player->SetFadeOutTime(fadeOutTime != 0 ? fadeOutTime : DEFAULT_BGM_FADE_OUT);
}

PlaybackPtr BGMGroup::DoPlay(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                             System::Action<> onComplete) {
  if (!m_Player) return nullptr;
  // The match is by cue name alone; the cue sheet is not compared.
  if (auto same = FindByCue(cueName); same && same->IsPlaying()) {
    // The request joins the playing BGM: its completion follows that playback.
    if (onComplete) {
      auto previous = same->m_OnPlayComplete;
      same->m_OnPlayComplete = System::Action<>([previous, onComplete] {
        previous.Call();
        onComplete.Call();
      });
    }
    return same;
  }
  // Marks the current records and runs the update at once, so they are stopped, released and their
  // stop callbacks called before the new record is taken.
  for (auto& p : m_PlaybackList) p->m_IsCancel = true;
  DoUpdate();
  auto p = TakeRecord();
  if (!p) return nullptr;
  SetFade(option.isCrossFade, option.fadeInSec, option.fadeOutSec);
  if (!StartRecord(p, *m_Player, SOUND_TYPE::BGM, m_Volume, cueSheetName, cueName, option, std::move(onComplete)))
    return nullptr;
  if (option.loopOption == SoundOptions::LoopOption::ForceLoop) {
    auto loop = std::make_unique<BgmCoreLoopSystem>(p.get());
    auto* player = m_Player.get();
    // The sheet name is captured by value because replays happen after this call has returned.
    loop->OnReplay = [player, cueSheetName](const std::string& cue) {
      player->SetCue(cueSheetName, cue);
      return player->Start();
    };
    p->AddSystem(std::move(loop));
  }
  return p;
}

void BGMGroup::DoStopPrepare(const PlaybackPtr& playback, const StopOption&, System::Action<> onStop) {
  auto* player = m_Player.get();
  const std::uint32_t id = playback->AudioPlayback;
  // The stop itself waits for UpdateRecord. The stop option is not used here; the BGM fade times
  // are those SetFade gave the player.
  playback->OverridenStopAction = System::Action<>([player, id] {
    if (player) player->Stop(id);
  });
  KeepStopCallback(*playback, std::move(onStop));
  playback->m_IsCancel = true;
}

// --- SE ---

void SEGroup::DoInit(float volume, bool) {
  for (int i = 0; i < CHANNEL_NUM; ++i) {
    m_Players[i] = NewPlayer();
    m_Volumes[i] = volume;
    if (m_Players[i]) m_Players[i]->SetVolume(volume);
  }
}

void SEGroup::SetVolume(int channel, float v) {
  if (channel < 0 || channel >= CHANNEL_NUM) return;
  m_Volumes[channel] = v;
  if (auto& p = m_Players[channel]) {
    p->SetVolume(v);
    p->UpdateAll();
  }
}

void SEGroup::SetBussSendLevel(const std::string& busName, float level, int channel) {
  if (channel < 0 || channel >= CHANNEL_NUM || busName.empty() || !m_Players[channel]) return;
  m_Players[channel]->SetBusSendLevel(busName, level);
}

void SEGroup::DebugSetSpeedRate(float rate) {
  for (auto& p : m_Players)
    if (p) {
      p->SetPitch(Cents(rate));
      p->UpdateAll();
    }
}

std::int64_t SEGroup::GetTimeMs(int channel) const {
  if (channel < 0 || channel >= CHANNEL_NUM || !m_Players[channel]) return -1;
  return m_Players[channel]->TimeMs();
}

PlaybackPtr SEGroup::DoPlay(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                            System::Action<> onComplete) {
  const int ch = option.channelIdx;
  // The channel is checked before a record is taken, so a refused request uses none of the pool.
  if (ch < 0 || ch >= CHANNEL_NUM || !m_Players[ch]) return nullptr;
  auto& player = *m_Players[ch];
  auto p = TakeRecord();
  if (!p) return nullptr;
  // With a fade-in the sound starts at volume 0 and the fader is given the channel volume as its
  // target.
  if (!StartRecord(p, player, SOUND_TYPE::SE, option.fadeInSec != 0 ? 0.0f : m_Volumes[ch], cueSheetName, cueName,
                   option, std::move(onComplete)))
    return nullptr;
  if (option.fadeInSec != 0 || option.fadeOutSec != 0) {
    AttachFader(p, &player);
    p->FindFader()->Play(static_cast<float>(option.fadeInSec), static_cast<float>(option.fadeOutSec), m_Volumes[ch]);
  }
  return p;
}

void SEGroup::DoStopPrepare(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop) {
  // Without an override, UpdateRecord stops the record through StopAudio.
  playback->OverridenStopAction = nullptr;
  KeepStopCallback(*playback, std::move(onStop));
  if (option.fadeOutSec <= 0) {
    playback->m_IsCancel = true;
    return;
  }
  // Keeps the array index between 0 and 2: -1 becomes 0 and 7 becomes 2.
  const int ch = std::clamp(playback->PlayOption().channelIdx, 0, CHANNEL_NUM - 1);
  if (!playback->FindFader()) AttachFader(playback, m_Players[ch].get());
  playback->FindFader()->Stop(static_cast<float>(option.fadeOutSec), m_Volumes[ch]);
}

// --- Voice ---

PlaybackPtr VoiceGroup::DoPlay(const std::string& cueSheetName, const std::string& cueName, const PlayOption& option,
                               System::Action<> onComplete) {
  // Unlike BGM, a new voice does not cancel the others, so several can share the one player.
  if (!m_Player) return nullptr;
  auto p = TakeRecord();
  if (!p) return nullptr;
  if (!StartRecord(p, *m_Player, SOUND_TYPE::VOICE, m_Volume, cueSheetName, cueName, option, std::move(onComplete)))
    return nullptr;
  if (option.fadeInSec != 0 || option.fadeOutSec != 0) AttachFader(p, m_Player.get());
  return p;
}

void VoiceGroup::DoStopPrepare(const PlaybackPtr& playback, const StopOption& option, System::Action<> onStop) {
  playback->OverridenStopAction = nullptr;
  KeepStopCallback(*playback, std::move(onStop));
  if (option.fadeOutSec <= 0) {
    playback->m_IsCancel = true;
    return;
  }
  // A fader attached at the start of play is reused, so the record does not get a second one.
  if (!playback->FindFader()) AttachFader(playback, m_Player.get());
  playback->FindFader()->Stop(static_cast<float>(option.fadeOutSec), m_Volume);
}

}  // namespace Tarsk::Sound
