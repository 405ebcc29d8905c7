// lumeva: compile alone (its file-local names would clash with another file's in a batch)
// The playing side of the sound manager: preparation, play, stop, queries, positions and
// the playback handle.
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/sound/VoiceKeys.h"

namespace Tarsk {

using namespace Sound;

namespace {
// The result for "nothing to cancel", returned when a preparation has ended or never began, so
// callers can dispose of what they get without a null check.
const Parvelin::DisposablePtr& Empty() { return Parvelin::Empty::Default(); }
// Serves message text only. A value outside the three named types is shown as its number, so 7
// becomes "7".
std::string TypeName(SOUND_TYPE t) {
  switch (t) {
    case SOUND_TYPE::BGM: return "BGM";
    case SOUND_TYPE::SE: return "SE";
    case SOUND_TYPE::VOICE: return "VOICE";
    default: return std::to_string(static_cast<int>(t));
  }
}
}  // namespace

namespace {

// The end of a preparation that waits for its download: reached once, by the download's
// completion or by a cancel.
struct PrepareEnd {
  System::Action<bool> onDone;
  bool finished = false;
  void Finish(bool ran) {
    // Whoever arrives second is ignored: a cancel followed by a late download completion calls
    // onDone once, with false.
    if (finished) return;
    // Set before the callback runs, so an onDone that disposes of the operation finds the
    // preparation finished and does not enter it again.
    finished = true;
    Parvelin::ParvelinUtils::OnceInvoke(onDone, ran);
  }
};

// What the caller gets for a preparation that downloads: disposing of it cancels the download
// and ends the preparation as cancelled.
class PrepareOperation final : public Parvelin::IDisposable {
 public:
  PrepareOperation(std::shared_ptr<PrepareEnd> end, Parvelin::DisposablePtr download)
      : m_End(std::move(end)), m_Download(std::move(download)) {}
  void Dispose() override {
    if (m_End->finished) return;
    // Ended first: a download that reports its cancel as a completion finds it over.
    m_End->Finish(false);
    // Taken out of the member, so the download is let go when this block ends even if the caller
    // keeps the operation. A locater that returned no disposable is allowed for by the test.
    if (auto download = std::move(m_Download)) download->Dispose();
  }

 private:
  // Shared with the download's completion, because either side may be released before the other
  // has acted.
  std::shared_ptr<PrepareEnd> m_End;
  Parvelin::DisposablePtr m_Download;
};

}  // namespace

// Calls onDone before returning unless files have to be downloaded. A missing instance, master row
// or group also counts as having run, so onDone gets true; the play step that follows then meets
// the same lack in _PlayCore and completes there.
SoundManager::Disposable SoundManager::PrepareSoundCore(SOUND_TYPE type, SoundId soundId, Handle handle,
                                                        System::Action<bool> onDone) {
  if (!ms_Instance) {
    onDone.Call(true);
    return Empty();
  }
  auto mst = GetMst(type, soundId);
  if (!mst) {
    Warning("SoundMst is Null : " + TypeName(type) + "-" + soundId.ToString());
    onDone.Call(true);
    return Empty();
  }
  // A string of its own, because the download's completion uses the name long after mst may have
  // been released.
  const std::string sheet = mst->CueSheetName();
  // The copied shared pointer keeps the locater alive through the calls below, even if the
  // manager's own is replaced or dropped meanwhile.
  auto locater = ms_Instance->m_Locater;
  if (locater && !locater->HasPlayableSoundFile(sheet)) {
    // Download first; the registration follows when the files have arrived (or failed to).
    auto end = std::make_shared<PrepareEnd>();
    // Must be in place before the request goes out, since the locater may complete inside the call
    // itself.
    end->onDone = std::move(onDone);
    auto download = locater->PrepareSoundForPlaying(sheet, Done([end, type, soundId, sheet, handle] {
      // After a cancel the cue sheet is not registered, even if its files did arrive.
      if (end->finished) return;
      // Looked up now and not captured, because the manager may have been destroyed or restarted
      // while the download ran.
      auto* group = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr;
      if (!group || !group->AddCueSheet(sheet, handle))
        Warning("Completed Prepere. But Add Cuesheet Miss...: " + TypeName(type) + "-" + soundId.ToString());
      // Comes after the registration, so that onDone can start the sound straight away.
      end->Finish(true);
    }));
    // The locater completed within the call, so there is nothing left to cancel.
    if (end->finished) return Empty();
    return std::make_shared<PrepareOperation>(end, std::move(download));
  }
  auto* group = ms_Instance->GetSoundGroup(type);
  if (!group || !group->AddCueSheet(sheet, std::move(handle)))
    Warning("Add Cuesheet Miss...  : " + TypeName(type) + "-" + soundId.ToString());
  onDone.Call(true);
  return Empty();
}

SoundManager::Disposable SoundManager::PrepareSound(SOUND_TYPE type, SoundId soundId, Handle handle, Done onComplete) {
  // Preparation reports completion, not success: also after a failed or cancelled download.
  return PrepareSoundCore(type, soundId, std::move(handle), System::Action<bool>([onComplete](bool) { onComplete.Call(); }));
}

SoundManager::Disposable SoundManager::PrepareSound(const std::string& soundKey, Handle handle, Done onCompleted) {
  auto row = SoundKeyMstTable::Get(soundKey);
  if (!row) {
    Warning("SoundKeyMst is Null : " + soundKey);
    // An unknown key still completes, so a sequence that waits for the preparation is not held up
    // by it.
    onCompleted.Call();
    return Empty();
  }
  return PrepareSound(row->SoundType(), row->SoundId(), std::move(handle), std::move(onCompleted));
}

PlaybackPtr SoundManager::_PlayCore(SOUND_TYPE type, SoundId soundId, const PlayOption& option, Done onComplete) {
  auto mst = GetMst(type, soundId);
  if (!mst) {
    onComplete.Call();
    return nullptr;
  }
  return _PlayCore(type, mst->CueSheetName(), mst->CueName(), option, std::move(onComplete));
}

PlaybackPtr SoundManager::_PlayCore(SOUND_TYPE type, const std::string& cueSheet, const std::string& cueName,
                                    const PlayOption& option, Done onComplete) {
  auto* group = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr;
  if (!group) {
    onComplete.Call();
    return nullptr;
  }
  // Without overlap the play is refused while the group plays a cue named like the requested
  // cue sheet (the sheet's name, not the cue's, is compared). A repeat of the playing BGM cue
  // therefore reaches the BGM group, which hands back the playing record, and a sound effect
  // that is already playing plays again.
  if (!option.isOverlap && group->IsPlaying(cueSheet)) {
    // For the caller a refused play is already over, so its completion runs here, before the null
    // record is returned.
    onComplete.Call();
    return nullptr;
  }
  return group->Play(cueSheet, cueName, option, std::move(onComplete));
}

SoundManager::Disposable SoundManager::PrepareBgm(SoundId bgmId, Handle handle, System::Action<bool> onPrepareComplete) {
  auto* group = ms_Instance ? ms_Instance->GetSoundGroup<BGMGroup>(SOUND_TYPE::BGM) : nullptr;
  if (!group) {
    // False here, although PrepareSoundCore says true without an instance: this completion answers
    // whether the BGM may be played, not whether the preparation ran.
    onPrepareComplete.Call(false);
    return Empty();
  }
  // The latest request wins. It is noted before the preparation, which may complete inside the
  // next call. If 5 is requested and 7 follows during the download of 5, PlayBgmId is 7 when 5
  // arrives; 5 is then dropped and only 7 may start. Two requests for the same id both pass the
  // test.
  group->PlayBgmId = bgmId;
  return PrepareSoundCore(SOUND_TYPE::BGM, bgmId, std::move(handle), System::Action<bool>([bgmId, onPrepareComplete](bool ran) {
    auto* g = ms_Instance ? ms_Instance->GetSoundGroup<BGMGroup>(SOUND_TYPE::BGM) : nullptr;
    if (ran && g && g->PlayBgmId == bgmId) {
      onPrepareComplete.Call(true);
    } else {
      // An overtaken request may have registered a cue sheet that it will no longer play, so the
      // unused ones are released before the caller is told.
      RemoveUnused(SOUND_TYPE::BGM);
      onPrepareComplete.Call(false);
    }
  }));
}

SoundManager::Disposable SoundManager::PlayBgm(SoundId bgmId, const PlayOption& option, Handle handle) {
  return PrepareBgm(bgmId, std::move(handle), System::Action<bool>([bgmId, option](bool canPlay) {
    // When the play completes, be it at the end of the BGM or at once because it was refused, the
    // BGM cue sheets no longer in use are released.
    if (canPlay) _PlayCore(SOUND_TYPE::BGM, bgmId, option, Done([] { RemoveUnused(SOUND_TYPE::BGM); }));
  }));
}

SoundManager::Disposable SoundManager::PlayBgm(const std::string& soundKey, const PlayOption& option, Handle handle) {
  auto row = SoundKeyMstTable::Get(soundKey);
  // An unknown key returns before PlayBgmId is touched, so the current BGM and any pending request
  // are left as they are.
  if (!row) return Empty();
  return PlayBgm(row->SoundId(), option, std::move(handle));
}

SoundManager::Disposable SoundManager::PlayBgmForceLoop(SoundId bgmId, Handle handle) {
  // Cloned, because setting ForceLoop on the shared default would make later BGM plays without an
  // option loop as well.
  auto option = DefaultBgmPlayOption.Clone();
  option.loopOption = LoopOption::ForceLoop;
  return PlayBgm(bgmId, option, std::move(handle));
}

SoundManager::Disposable SoundManager::PlaySceneBgm(const std::string& soundKey, const PlayOption& option, Handle handle) {
  // Without settings (or an entry) the fades are 0, so a cross-fade takes the group's default.
  std::int32_t fadeIn = 0, fadeOut = 0;
  if (auto settings = BgmFadeSceneSettings()) settings->GetSoundFadeTime(fadeIn, fadeOut);
  auto o = option.Clone();
  // The caller's fades are overwritten in either case: an option with a fade-in of 3 goes out with
  // 0 when the settings supply nothing.
  o.fadeInSec = fadeIn;
  o.fadeOutSec = fadeOut;
  return PlayBgm(soundKey, o, std::move(handle));
}

void SoundManager::StopBgm(Done onStop) { _StopAll(SOUND_TYPE::BGM, DefaultBgmStopOption, std::move(onStop)); }

SoundManager::Disposable SoundManager::PlaySe(SoundId seId, const PlayOption& option, Done onComplete, Handle handle) {
  // Only a cancel skips the play. After a failed download ran is still true, and the outcome is
  // left to the play step. The option and the completion are copied into the callback because the
  // caller's own may be gone by then.
  return PrepareSoundCore(SOUND_TYPE::SE, seId, std::move(handle), System::Action<bool>([seId, option, onComplete](bool ran) {
    if (ran) PlaySeWithoutPrepare(seId, option, onComplete);
    else onComplete.Call();
  }));
}

void SoundManager::PlaySe(const std::string& soundKey, const PlayOption& option, Done onComplete) {
  auto row = SoundKeyMstTable::Get(soundKey);
  if (!row) {
    onComplete.Call();
    return;
  }
  PlaySe(row->SoundId(), option, std::move(onComplete));
}

void SoundManager::PlaySeWithoutPrepare(SoundId seId, const PlayOption& option, Done onComplete) {
  _PlayCore(SOUND_TYPE::SE, seId, option, std::move(onComplete));
}

void SoundManager::PlaySeWithoutPrepare(const std::string& soundKey, const PlayOption& option, Done onComplete) {
  auto row = SoundKeyMstTable::Get(soundKey);
  if (!row) {
    onComplete.Call();
    return;
  }
  PlaySeWithoutPrepare(row->SoundId(), option, std::move(onComplete));
}

void SoundManager::StopWithSoundId(SOUND_TYPE type, SoundId soundId, const StopOption& stopOption, Done onStop) {
  auto mst = GetMst(type, soundId);
  // A row from GetMst is taken as proof that an instance exists, so ms_Instance is not tested
  // again. Keep that in mind before changing what GetMst returns without one.
  auto* group = mst ? ms_Instance->GetSoundGroup(mst->Type()) : nullptr;
  if (!group) {
    onStop.Call();
    return;
  }
  // Goes by the cue's name and not by a playback id, so the request is not tied to one particular
  // play of the cue.
  group->Stop(mst->CueName(), stopOption, std::move(onStop));
}

void SoundManager::StopSe(SoundId seId, const StopOption& stopOption, Done onStop) {
  StopWithSoundId(SOUND_TYPE::SE, seId, stopOption, std::move(onStop));
}

void SoundManager::StopSe(const std::string& soundKey, const StopOption& stopOption, Done onStop) {
  auto row = SoundKeyMstTable::Get(soundKey);
  if (!row) {
    onStop.Call();
    return;
  }
  // The type comes from the key's row, so the group that is searched is the one the row names.
  StopWithSoundId(row->SoundType(), row->SoundId(), stopOption, std::move(onStop));
}

void SoundManager::StopAllSe() { _StopAll(SOUND_TYPE::SE, DefaultSeStopOption, nullptr); }

bool SoundManager::IsPlayingSe(const std::string& soundKey) {
  auto row = SoundKeyMstTable::Get(soundKey);
  auto mst = row ? GetMst(row->SoundType(), row->SoundId()) : nullptr;
  auto* group = mst ? ms_Instance->GetSoundGroup(mst->Type()) : nullptr;
  // A non-null group implies a non-null mst, which is what makes the dereference on the right
  // valid.
  return group && group->IsPlaying(mst->CueName());
}

SoundManager::Disposable SoundManager::PlayVoice(SoundId voiceId, const PlayOption& option, Done onComplete,
                                                 Handle handle, bool stopAllVoice) {
  return PrepareSoundCore(SOUND_TYPE::VOICE, voiceId, std::move(handle), System::Action<bool>([=](bool ran) {
    // Other voices are stopped only here, once the new one is prepared. They sound on during its
    // download, and a cancelled preparation leaves them untouched.
    if (ran) PlayVoiceWithoutPrepare(voiceId, option, onComplete, stopAllVoice);
    else onComplete.Call();
  }));
}

void SoundManager::PlayVoice(const std::string& voiceKey, const PlayOption& option, Done onComplete, bool stopAllVoice) {
  auto row = VoiceKeyMstTable::Get(voiceKey);
  if (!row) {
    onComplete.Call();
    return;
  }
  PlayVoice(row->VoiceId(), option, std::move(onComplete), nullptr, stopAllVoice);
}

void SoundManager::PlayVoiceWithoutPrepare(SoundId voiceId, const PlayOption& option, Done onComplete, bool stopAllVoice) {
  // Has to come before the play, or the new voice would be stopped together with the old ones.
  if (stopAllVoice) StopAllVoice();
  _PlayCore(SOUND_TYPE::VOICE, voiceId, option, std::move(onComplete));
}

void SoundManager::PlayVoiceWithoutPrepare(const std::string& voiceKey, const PlayOption& option, Done onComplete,
                                           bool stopAllVoice) {
  auto row = VoiceKeyMstTable::Get(voiceKey);
  if (!row) {
    onComplete.Call();
    return;
  }
  PlayVoiceWithoutPrepare(row->VoiceId(), option, std::move(onComplete), stopAllVoice);
}

void SoundManager::StopVoice(SoundId voiceId, const StopOption& stopOption, Done onStop) {
  StopWithSoundId(SOUND_TYPE::VOICE, voiceId, stopOption, std::move(onStop));
}

void SoundManager::StopVoice(const std::string& voiceKey, const StopOption& stopOption, Done onStop) {
  auto row = VoiceKeyMstTable::Get(voiceKey);
  if (!row) {
    Warning("VoiceKeyMstTable : Not Found = " + voiceKey);
    onStop.Call();
    return;
  }
  StopVoice(row->VoiceId(), stopOption, std::move(onStop));
}

void SoundManager::StopAllVoice(const StopOption& stopOption) { _StopAll(SOUND_TYPE::VOICE, stopOption, nullptr); }

bool SoundManager::IsPlayEndVoice(SoundId voiceId) {
  auto mst = GetMst(SOUND_TYPE::VOICE, voiceId);
  auto* group = mst ? ms_Instance->GetSoundGroup(SOUND_TYPE::VOICE) : nullptr;
  // False for a voice without a master row, so a loop that waits for this to become true must not
  // be started for an id that may be unknown.
  return group && group->IsPlayEnd(mst->CueName());
}

void SoundManager::_StopAll(SOUND_TYPE type, const StopOption& stopOption, Done onStop) {
  auto* group = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr;
  if (!group) {
    onStop.Call();
    return;
  }
  group->StopAll(std::move(onStop), stopOption);
}

void SoundManager::StopWithPlaybackId(SOUND_TYPE type, std::uint32_t playbackId, const StopOption& stopOption, Done onStop) {
  auto* group = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr;
  if (!group) {
    onStop.Call();
    return;
  }
  group->Stop(playbackId, stopOption, std::move(onStop));
}

// Each type stops with its own default stop option, and nothing reports when the sounds have faded
// out.
void SoundManager::StopAll() {
  StopBgm(nullptr);
  StopAllSe();
  StopAllVoice();
}

void SoundManager::Pause(SOUND_TYPE type) {
  if (auto* g = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr) g->Pause();
}

void SoundManager::Resume(SOUND_TYPE type) {
  if (auto* g = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr) g->Resume();
}

bool SoundManager::IsPlayingAny(SOUND_TYPE type) {
  auto* g = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr;
  return g && g->IsPlayingAny();
}

bool SoundManager::IsPlayEndAll(SOUND_TYPE type) {
  // Without a manager nothing can be sounding, so a wait for the end is let through. A missing
  // group gives false below.
  if (!ms_Instance) return true;
  auto* g = ms_Instance->GetSoundGroup(type);
  return g && g->IsPlayEndAll();
}

std::vector<SoundPlayingData> SoundManager::GetPlayingList(SOUND_TYPE type) {
  std::vector<SoundPlayingData> list;
  auto* g = ms_Instance ? ms_Instance->GetSoundGroup(type) : nullptr;
  if (!g) return list;
  const auto rows = GetMstDataList(type);
  // Each playing record takes the first master row that matches both its cue and cue sheet names;
  // the break keeps it to one entry if several rows match. A record without a matching row is left
  // out, so the list can be shorter than the group's own.
  for (const auto& p : g->GetPlayingList())
    for (const auto& row : rows)
      if (IsMatch(*row, p->CueName, p->CueSheetName)) {
        list.push_back({type, row->SoundId(), p->PlayOption()});
        break;
      }
  return list;
}

float SoundManager::GetSeekTimeSeconds(SOUND_TYPE type) {
  // The cast means that only a BGMGroup can answer; a type whose group is of another class is
  // treated like a missing one.
  auto* g = ms_Instance ? ms_Instance->GetSoundGroup<BGMGroup>(type) : nullptr;
  // A position of 1500 ms gives 1.5, and a missing group gives -0.001, not -1. Test for a value
  // below zero to recognise it.
  return static_cast<float>(g ? g->GetSeekTimeMilliseconds() : -1) / 1000.0f;
}

float SoundManager::GetSeekTimeSecondsSE(int channel) {
  auto* g = ms_Instance ? ms_Instance->GetSoundGroup<SEGroup>(SOUND_TYPE::SE) : nullptr;
  // Here too a missing group comes out as -0.001 seconds.
  return static_cast<float>(g ? g->GetTimeMs(channel) : -1) / 1000.0f;
}

// --- voice lookups ---

SoundMstPtr SoundManager::Utils::GetVoiceMstFromSysVoiceNum(std::uint32_t characterId, std::uint32_t sysVoiceNum) {
  if (!ms_Instance) return nullptr;
  const auto id = SysVoiceKey::ToVoiceId(characterId, sysVoiceNum);
  auto mst = GetMst(SOUND_TYPE::VOICE, id);
  if (!mst) Warning("Not Found VoiceMst " + id.ToString());
  return mst;
}

SoundMstPtr SoundManager::Utils::GetVoiceMstFromSysVoiceKey(std::uint32_t characterId, const std::string& sysVoiceKey) {
  // Tested before the key table, so without a manager even an unknown key returns null with no
  // warning.
  if (!ms_Instance) return nullptr;
  auto row = SysVoiceKeyMstTable::Get(sysVoiceKey);
  if (!row) {
    Warning("Not Found sysVoiceKey:" + sysVoiceKey);
    return nullptr;
  }
  return GetVoiceMstFromSysVoiceNum(characterId, row->Num());
}

SoundMstPtr SoundManager::Utils::GetVoiceMstFromPartVoiceNum(std::uint32_t characterId, std::uint32_t partVoiceNum) {
  if (!ms_Instance) return nullptr;
  const auto id = PartVoiceKey::ToVoiceId(characterId, partVoiceNum);
  auto mst = GetMst(SOUND_TYPE::VOICE, id);
  if (!mst) Warning("Not Found VoiceMst " + id.ToString());
  return mst;
}

void SoundManager::PlayPartVoice(std::uint32_t characterId, std::uint32_t partVoiceNum) {
  // The last argument is false, so voices that are already sounding are not stopped for a part
  // voice.
  if (auto mst = Utils::GetVoiceMstFromPartVoiceNum(characterId, partVoiceNum))
    PlayVoice(mst->SoundId(), DefaultVoicePlayOption, nullptr, nullptr, false);
}

void SoundManager::PlayPartVoice(std::uint32_t charaId, const std::string& partVoiceKey) {
  if (!ms_Instance) return;
  const auto row = PartVoiceKeyMstTable::Get(partVoiceKey);
  if (!row) {
    Warning("Not Found partVoiceKey : " + partVoiceKey);
    return;
  }
  PlayPartVoice(charaId, row->Num());
}

void SoundManager::PlaySysVoiceWithoutPrepare(std::uint32_t characterId, const std::string& sysVoiceKey, bool stopAllVoice) {
  if (auto mst = Utils::GetVoiceMstFromSysVoiceKey(characterId, sysVoiceKey))
    PlayVoiceWithoutPrepare(mst->SoundId(), DefaultVoicePlayOption, nullptr, stopAllVoice);
}

// --- playback handle ---

float SoundManager::PlaybackHandle::SeekTime() const {
  // 2500 ms gives 2.5. Without a record the answer is -1, while the manager's own seek times use
  // -0.001 for a missing group; a test for a negative value fits both.
  return m_Playback ? static_cast<float>(m_Playback->TimeMs()) * 0.001f : -1.0f;
}

void SoundManager::PlaybackHandle::Setup(SOUND_TYPE type, ::Tarsk::Sound::SoundId id) {
  m_SoundType = type;
  m_SoundId = id;
  // Only lets go of the record and calls no stop. If the earlier sound has to end, call Stop
  // before setting up again, because its playback id is lost here.
  m_Playback.reset();
}

bool SoundManager::PlaybackHandle::SetupWithSoundKey(const std::string& soundKey) {
  auto row = SoundKeyMstTable::Get(soundKey);
  if (!row) return false;
  Setup(row->SoundType(), row->SoundId());
  return true;
}

bool SoundManager::PlaybackHandle::SetupWithVoiceKey(const std::string& voiceKey) {
  auto row = VoiceKeyMstTable::Get(voiceKey);
  if (!row) return false;
  Setup(SOUND_TYPE::VOICE, row->VoiceId());
  return true;
}

// Takes the number before the character, while SetupWithSysVoiceKey and the lookup below take the
// character first. Both are plain 32-bit integers, so swapped arguments compile without complaint.
bool SoundManager::PlaybackHandle::SetupWithSysVoiceNum(std::uint32_t sysVoiceNum, std::uint32_t characterId) {
  auto mst = Utils::GetVoiceMstFromSysVoiceNum(characterId, sysVoiceNum);
  if (!mst) return false;
  Setup(SOUND_TYPE::VOICE, mst->SoundId());
  return true;
}

bool SoundManager::PlaybackHandle::SetupWithSysVoiceKey(std::uint32_t characterId, const std::string& sysVoiceKey) {
  auto mst = Utils::GetVoiceMstFromSysVoiceKey(characterId, sysVoiceKey);
  if (!mst) return false;
  Setup(SOUND_TYPE::VOICE, mst->SoundId());
  return true;
}

SoundManager::Disposable SoundManager::PlaybackHandle::Play(const PlayOption& option, Done onPlayEnd,
                                                            System::Action<bool> onPrepareEnd, Handle handle) {
  // The callbacks hold self in place of this, because a download can outlast the handle. Type and
  // id are copied for the same reason: without the handle they are all that says what to play.
  const auto self = m_Self;
  const auto type = m_SoundType;
  const auto id = m_SoundId;
  // BGM needs its own route because PrepareBgm drops requests that a later one has overtaken;
  // other types have no such rule. Only the BGM route calls onPrepareEnd.
  if (type != SOUND_TYPE::BGM)
    return PrepareSoundCore(type, id, std::move(handle), System::Action<bool>([=](bool ran) {
      if (ran) PlayPrepared(self, type, id, option, onPlayEnd);
      else onPlayEnd.Call();
    }));
  return PrepareBgm(id, std::move(handle), System::Action<bool>([=](bool canPlay) {
    // Told before the play starts, so during this callback the handle still shows its earlier
    // record or none.
    onPrepareEnd.Call(canPlay);
    if (!canPlay) onPlayEnd.Call();
    else PlayPrepared(self, type, id, option, onPlayEnd);
  }));
}

void SoundManager::PlaybackHandle::PlayPrepared(const std::shared_ptr<PlaybackHandle*>& self, SOUND_TYPE type,
                                                ::Tarsk::Sound::SoundId id, const PlayOption& option, Done onPlayEnd) {
  // Going through the handle stores the new record in it, which Stop and the queries need. When
  // the pointer is null the sound is still played, but no handle keeps its record.
  if (auto* handle = *self) handle->PlayWithoutPrepare(option, std::move(onPlayEnd));
  else _PlayCore(type, id, option, std::move(onPlayEnd));
}

SoundManager::Disposable SoundManager::PlaybackHandle::Play(Done onPlayEnd) {
  return Play(DefaultPlayOption(m_SoundType), std::move(onPlayEnd), nullptr, nullptr);
}

void SoundManager::PlaybackHandle::PlayWithoutPrepare(const PlayOption& option, Done onPlayEnd) {
  // If the play is refused, onPlayEnd runs inside this call while m_Playback still holds the
  // previous record; the null result replaces it only afterwards.
  m_Playback = _PlayCore(m_SoundType, m_SoundId, option, std::move(onPlayEnd));
}

void SoundManager::PlaybackHandle::PlayWithoutPrepare(Done onPlayEnd) {
  PlayWithoutPrepare(DefaultPlayOption(m_SoundType), std::move(onPlayEnd));
}

void SoundManager::PlaybackHandle::Stop(const StopOption& option, Done onStop) {
  // Without a record the id passed on is 0, and the group decides what becomes of it and of
  // onStop.
  StopWithPlaybackId(m_SoundType, PlaybackId(), option, std::move(onStop));
}

void SoundManager::PlaybackHandle::Stop(Done onStop) { Stop(DefaultStopOption(m_SoundType), std::move(onStop)); }

void SoundManager::PlaybackHandle::Pause() {
  // Works on this one record directly, without looking up the group or the manager, so other
  // sounds of the same type go on.
  if (m_Playback) m_Playback->Pause(true);
}

void SoundManager::PlaybackHandle::Resume() {
  if (m_Playback) m_Playback->Pause(false);
}

bool SoundManager::PlaybackHandle::IsPlaying() const {
  auto* g = ms_Instance ? ms_Instance->GetSoundGroup(m_SoundType) : nullptr;
  return g && g->IsPlaying(PlaybackId());
}

bool SoundManager::PlaybackHandle::IsPlayingByCueName() const {
  auto* g = ms_Instance ? ms_Instance->GetSoundGroup(m_SoundType) : nullptr;
  return g && g->IsPlaying(CueName());
}

bool SoundManager::PlaybackHandle::IsPlayEnd() const {
  auto* g = ms_Instance ? ms_Instance->GetSoundGroup(m_SoundType) : nullptr;
  // False without a manager, where IsPlayEndBgm and IsPlayEndVoice without an id say true. Code
  // that polls a handle for its end must allow for the manager going away.
  return g && g->IsPlayEnd(PlaybackId());
}

}  // namespace Tarsk
