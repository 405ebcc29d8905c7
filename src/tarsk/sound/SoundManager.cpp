/*
 * Runs the sound system behind static calls that work on one published instance. Start publishes
 * it and Initialize builds the locater, the database, and a master table and a group for each of
 * BGM, SE and VOICE; OnUpdate then drives the groups and any latency measurement until Teardown
 * takes them down. Master rows arrive separately, through the local, remote and appended-data
 * calls. Save data, locater, fade settings and latency estimator sit in function statics outside
 * the instance, so they can be set before it exists.
 */
#include "tarsk/sound/SoundManager.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/audio/AudioEngine.h"
#include "fenlow/runtime/RoutineManager.h"
#include "system/Statics.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/story/SoundCueTables.h"
#include "tarsk/mst/story/SoundKeyTables.h"
#include "tarsk/sound/MediaStorage.h"
#include "tarsk/sound/VoiceKeys.h"

namespace Tarsk {

using namespace Sound;

namespace {

// Used both for the initial defaults and by the static reset below, so the two cannot drift apart.
constexpr SoundOptions::PlayOption kEffectOption{false, true, false, 0, 0, 0, SoundOptions::LoopOption::None, 0};
constexpr SoundOptions::PlayOption kBgmOption{true, false, true, 0, 0, 0, SoundOptions::LoopOption::None, 0};

class PrefsSaveData final : public ISoundSaveData {
 public:
  Volumes GetVolumes() override {
    using P = Engine::PlayerPrefs;
    // The values are positional and must keep the order of the fields in Volumes. Absent
    // preferences mean full volume and BGM not forced off.
    return {P::GetFloat("Sound.BgmVolume", 1), P::GetFloat("Sound.VoiceVolume", 1), P::GetFloat("Sound.SeVolume", 1),
            P::GetFloat("Sound.LiveSeVolume", 1), P::GetFloat("Sound.LiveTapSeVolume", 1),
            P::GetInt(kForceBgmOffPref, 0) != 0, P::GetFloat("Sound.LiveBgmVolume", 1),
            P::GetFloat("Sound.LiveVoiceVolume", 1)};
  }
  std::uint32_t GetEstimatedLatency() override {
    const int v = Engine::PlayerPrefs::GetInt("Sound.EstimatedLatency", 0);
    // A negative stored value becomes 0; a plain cast would turn -5 into 4294967291.
    return v > 0 ? static_cast<std::uint32_t>(v) : 0;
  }
  void SaveEstimatedLatency(std::uint32_t ms) override {
    // The cap of 1073741824 fits in an int, so the stored number never turns negative and reads
    // back as it was written.
    Engine::PlayerPrefs::SetInt("Sound.EstimatedLatency", static_cast<int>(std::min<std::uint32_t>(ms, 1u << 30)));
    Engine::PlayerPrefs::Save();
  }
};

std::shared_ptr<ISoundSaveData>& SaveData() {
  static std::shared_ptr<ISoundSaveData> data;
  return data;
}
std::shared_ptr<ISoundLocater>& Locater() {
  static std::shared_ptr<ISoundLocater> locater;
  return locater;
}

std::shared_ptr<BgmSoundFadeSceneSettings>& FadeSettings() {
  static std::shared_ptr<BgmSoundFadeSceneSettings> settings;
  return settings;
}

std::shared_ptr<ILatencyEstimator>& Estimator() {
  static std::shared_ptr<ILatencyEstimator> estimator;
  return estimator;
}
// Gives access to the save data and writes nothing itself. The preferences-backed store is created
// on first need, and again after SetSaveData(nullptr).
ISoundSaveData& Save() {
  if (!SaveData()) SaveData() = PrefsSoundSaveData();
  return *SaveData();
}

const SoundKeyMst* SoundKeyRow(const std::string& key) { return SoundKeyMstTable::Get(key).get(); }

// Calls every waiting completion once; completions added by the calls wait for the next round.
void CallAll(std::vector<System::Action<>>& waiting) {
  // The list is moved out first because a completion may call CalcLatency, which pushes onto this
  // same vector and would invalidate a loop running over it.
  auto done = std::move(waiting);
  waiting.clear();
  for (auto& d : done) d.Call();
}

template <class Table>
void AddRows(SoundMstDataTable* table) {
  // Table() returns null for a type without a table; its rows are then skipped.
  if (!table) return;
  for (const auto& row : Table::Items()) table->Add(*row);
}

}  // namespace

// Does not own the manager. It is set in Start and cleared in Teardown or the destructor.
SoundManager* SoundManager::ms_Instance = nullptr;
// At 1 the Detail log calls stay silent; they need 2 or more.
int SoundManager::LogLevelMode = 1;
SoundManager::PlayOption SoundManager::DefaultSePlayOption = kEffectOption;
SoundManager::PlayOption SoundManager::DefaultVoicePlayOption = kEffectOption;
SoundManager::PlayOption SoundManager::DefaultBgmPlayOption = kBgmOption;
SoundManager::StopOption SoundManager::DefaultSeStopOption{};
SoundManager::StopOption SoundManager::DefaultVoiceStopOption{};
SoundManager::StopOption SoundManager::DefaultBgmStopOption{};

namespace {
// Leaves ms_Instance alone, since that follows the component's own life. With the holders empty,
// the next use falls back to the default save data, estimator and locater.
System::StaticReset s_soundManagerReset([] {
  SoundManager::DefaultSePlayOption = kEffectOption;
  SoundManager::DefaultVoicePlayOption = kEffectOption;
  SoundManager::DefaultBgmPlayOption = kBgmOption;
  SoundManager::DefaultSeStopOption = SoundManager::DefaultVoiceStopOption = SoundManager::DefaultBgmStopOption = {};
  SoundManager::LogLevelMode = 1;
  SaveData().reset();
  Estimator().reset();
  Locater().reset();
  FadeSettings().reset();
});
}  // namespace

std::shared_ptr<ISoundSaveData> Sound::PrefsSoundSaveData() { return std::make_shared<PrefsSaveData>(); }

// --- set-up ---

bool SoundManager::IsInitialize() { return ms_Instance && ms_Instance->m_IsInitialized; }

// Fields not named here keep the defaults of PlayOption.
SoundManager::PlayOption SoundManager::CreateOption(bool isLoop, bool isCrossFade, bool isOverlap, std::int32_t fadeInSec,
                                                    std::int32_t fadeOutSec) {
  PlayOption o;
  o.isLoop = isLoop;
  o.isCrossFade = isCrossFade;
  o.isOverlap = isOverlap;
  o.fadeInSec = fadeInSec;
  o.fadeOutSec = fadeOutSec;
  return o;
}
// The BGM, SE and voice variants behave alike: each fixes isOverlap to true.
SoundManager::PlayOption SoundManager::CreateBGMOption(bool l, bool c, std::int32_t in, std::int32_t out) {
  return CreateOption(l, c, true, in, out);
}
SoundManager::PlayOption SoundManager::CreateSeOption(bool l, bool c, std::int32_t in, std::int32_t out) {
  return CreateOption(l, c, true, in, out);
}
SoundManager::PlayOption SoundManager::CreateVoiceOption(bool l, bool c, std::int32_t in, std::int32_t out) {
  return CreateOption(l, c, true, in, out);
}

// Only swaps the source. Groups already running keep their volumes until ApplySaveDataVolume is
// called.
void SoundManager::SetSaveData(std::shared_ptr<ISoundSaveData> saveData) { SaveData() = std::move(saveData); }
Sound::ISoundSaveData::Volumes SoundManager::GetSavedVolumes() { return Save().GetVolumes(); }

void SoundManager::DeleteBundleData(const std::string& identifier) {
  if (ms_Instance && ms_Instance->m_Locater) ms_Instance->m_Locater->DeleteBundleData(identifier);
}

void SoundManager::DeleteUnusedSplitCache() {
  // Further down, a missing database makes every listed cache count as unused.
  if (!ms_Instance || !ms_Instance->m_Locater) return;
  for (const auto& sheet : ms_Instance->m_Locater->GetSplitFileCacheList())
    if (!ms_Instance->m_Database || !ms_Instance->m_Database->ContainsAny(sheet)) ms_Instance->m_Locater->DeleteSplitCache(sheet);
}

void SoundManager::Dump() {
  // Walks the groups; the text goes to the manager's log, which writes nothing.
  if (!ms_Instance) return;
  for (const auto& g : ms_Instance->m_SoundGroupTable) Log(std::to_string(g->Playbacks().size()));
  if (ms_Instance->m_Database) Log(ms_Instance->m_Database->ToString());
}

// Read when Initialize builds the manager, so a later call does not change the locater already in
// use.
void SoundManager::SetSoundLocater(std::shared_ptr<ISoundLocater> locater) { Locater() = std::move(locater); }

void SoundManager::SetBgmFadeSceneSettings(std::shared_ptr<BgmSoundFadeSceneSettings> settings) {
  FadeSettings() = std::move(settings);
}
std::shared_ptr<BgmSoundFadeSceneSettings> SoundManager::BgmFadeSceneSettings() { return FadeSettings(); }

void SoundManager::SetLatencyEstimator(std::shared_ptr<ILatencyEstimator> estimator) { Estimator() = std::move(estimator); }

SoundManager::~SoundManager() {
  // The comparison keeps an older manager, destroyed late, from unpublishing a newer one.
  if (ms_Instance == this) ms_Instance = nullptr;
}

void SoundManager::Start() {
  ms_Instance = this;
  Fenlow::RoutineManager::Construct();
  Fenlow::RoutineManager::Update(this);
  Initialize(nullptr);
}

void SoundManager::Initialize(Done onComplete) {
  // A repeated call only completes; it rebuilds nothing and does not pick up a new locater.
  if (m_IsInitialized) {
    onComplete.Call();
    return;
  }
  // The engine has to exist before SetBusAnalyser below, which gives up without one.
  if (!Engine::Audio::AudioEngine::Instance()) Engine::Audio::AudioEngine::Initialize({});
  m_Locater = Locater() ? Locater() : std::make_shared<MediaSoundLocater>();
  // Shares the locater with the manager, and must exist before AddGroup, which hands it to each
  // group.
  m_Database = std::make_shared<SoundDatabase>(m_Locater);
  m_MstTable.clear();
  // Indexing inserts an empty table. Table() only looks up, so rows for a type not listed here are
  // dropped.
  for (auto t : {SOUND_TYPE::BGM, SOUND_TYPE::SE, SOUND_TYPE::VOICE}) m_MstTable[t];
  // Groups start at full volume; the saved volumes come in only through ApplySaveDataVolume.
  AddGroup(SOUND_TYPE::BGM, 1.0f, m_BgmUseLatency);
  AddGroup(SOUND_TYPE::SE, 1.0f, m_SeUseLatency);
  AddGroup(SOUND_TYPE::VOICE, 1.0f, m_VoiceUseLatency);
  // No estimate until a measurement ends (the one saved by an earlier run is taken only when a
  // measurement fails).
  m_EstimatedLatency = 0;
  SetBusAnalyser();
  // Set once everything is built but before the completion, so a callback that asks IsInitialize
  // on the published manager gets true.
  m_IsInitialized = true;
  onComplete.Call();
}

// Returns null both when the type already has a group and when SoundGroup::Create makes none for
// it. The table owns the group, and the returned pointer stays valid when the vector grows.
SoundGroup* SoundManager::AddGroup(SOUND_TYPE type, float volume, bool isUseLatency) {
  if (GetSoundGroup(type)) return nullptr;
  auto group = SoundGroup::Create(type);
  if (!group) return nullptr;
  group->Init(m_Database, type, volume, isUseLatency);
  m_SoundGroupTable.push_back(std::move(group));
  return m_SoundGroupTable.back().get();
}

SoundGroup* SoundManager::GetSoundGroup(SOUND_TYPE type) const {
  for (const auto& g : m_SoundGroupTable)
    if (g->Type() == type) return g.get();
  return nullptr;
}

void SoundManager::OnUpdate(float) {
  if (m_Locater) m_Locater->Update();
  // Indexed, with the size read on each pass, so a table that grows during DoUpdate leaves no
  // stale iterator.
  for (std::size_t i = 0; i < m_SoundGroupTable.size(); ++i) m_SoundGroupTable[i]->DoUpdate();
  if (!m_Latency) return;
  // The first update after CalcLatency only sets this flag; the measurement gets its first
  // Processing call on the second.
  if (!m_LatencyWaitedFrame) {
    m_LatencyWaitedFrame = true;
    return;
  }
  if (m_Latency->Processing(Engine::Time::unscaledDeltaTime())) return;
  const auto result = m_Latency->GetResult();
  // The result is copied out before this destroys its source. Clearing the measurement before
  // CallAll lets a completion that calls CalcLatency start a new one instead of joining the
  // finished one.
  m_Latency.reset();
  Log(result.ToString());
  if (result.IsError()) {
    // A failed measurement falls back to the stored value and leaves it untouched; only a
    // successful one is saved.
    m_EstimatedLatency = Save().GetEstimatedLatency();
  } else {
    m_EstimatedLatency = result.LatencyMs;
    Save().SaveEstimatedLatency(result.LatencyMs);
  }
  CallAll(m_LatencyDone);
}

void SoundManager::SetBusAnalyser() {
  if (m_IsSetupDspBus) return;
  auto* engine = Engine::Audio::AudioEngine::Instance();
  // Leaves the flag unset when there is no engine or the setting does not attach, so a later call
  // tries again.
  if (!engine || !engine->AttachDspBusSetting(DspBusSettingsName)) return;
  engine->SetBusAnalyser(true);
  m_IsSetupDspBus = true;
}

void SoundManager::ResetBusAnalyser() {
  if (!m_IsSetupDspBus) return;
  if (auto* engine = Engine::Audio::AudioEngine::Instance()) {
    engine->SetBusAnalyser(false);
    engine->DetachDspBusSetting();
  }
  // Cleared even when the engine is already gone, which lets SetBusAnalyser attach again later.
  m_IsSetupDspBus = false;
}

void SoundManager::Teardown() {
  ResetBusAnalyser();
  // Unpublished before any completion runs below. A completion that calls CalcLatency then finds
  // no manager and is completed at once, instead of being queued on an object that is going away.
  if (ms_Instance == this) ms_Instance = nullptr;
  // Stops every playback and gives every cue sheet back to the audio port.
  for (auto& g : m_SoundGroupTable) g->RemoveAllCueSheet();
  // The stopped records are released, and stops still waiting are told, before the groups go.
  for (auto& g : m_SoundGroupTable) g->DoUpdate();
  // The groups were set up with the database, so they go before it is disposed of.
  m_SoundGroupTable.clear();
  if (m_Database) m_Database->Dispose();
  m_Database.reset();
  m_Latency.reset();
  // The measurement is dropped, yet its waiters are still told, so none is left hanging. The
  // estimate keeps its last value.
  CallAll(m_LatencyDone);
}

void SoundManager::OnDestroy() { Teardown(); }

// --- master data ---

SoundMstDataTable* SoundManager::Table(SOUND_TYPE type) {
  auto it = m_MstTable.find(type);
  return it == m_MstTable.end() ? nullptr : &it->second;
}

void SoundManager::AddMstRows(bool remote) {
  // These base rows are added for local and remote calls alike, so a local call followed by a
  // remote one passes them to the tables twice.
  AddRows<BgmMstTable>(Table(SOUND_TYPE::BGM));
  AddRows<SeMstTable>(Table(SOUND_TYPE::SE));
  AddRows<VoiceMstTable>(Table(SOUND_TYPE::VOICE));
  if (!remote) return;
  auto* voice = Table(SOUND_TYPE::VOICE);
  if (!voice) return;
  for (const auto& chara : CharacterMstTable::Items()) {
    // Characters of category 3 get no generated system or part voice rows.
    if (chara->CharaCategory() == 3) continue;
    for (const auto& row : VoiceMstData::CreateSysVoiceList(chara->Id())) voice->Add(row);
    for (const auto& row : VoiceMstData::CreatePartVoiceList(chara->Id())) voice->Add(row);
  }
}

void SoundManager::AddLocalMstData() {
  // Without a published manager the request is lost, not remembered, so call this after Start. The
  // local and remote flags are separate, and ResetIsSetupMst clears only the remote one.
  if (!ms_Instance || ms_Instance->m_IsSetupLocalMst) return;
  ms_Instance->AddMstRows(false);
  ms_Instance->m_IsSetupLocalMst = true;
}

void SoundManager::AddRemoteMstData() {
  if (!ms_Instance || ms_Instance->m_IsSetupMst) return;
  ms_Instance->AddMstRows(true);
  ms_Instance->m_IsSetupMst = true;
}

void SoundManager::ResetIsSetupMst() {
  if (ms_Instance) ms_Instance->m_IsSetupMst = false;
}

void SoundManager::ResetAddRemoteMstData() {
  // Clearing the flag is what lets the next call through. The tables are not emptied, so the rows
  // are added on top of what they hold.
  ResetIsSetupMst();
  AddRemoteMstData();
}

void SoundManager::AddDataList(SOUND_TYPE type, const std::vector<SoundMstData>& list) {
  // The rows are dropped when there is no manager. SoundLoader uses this call for scenario voices.
  if (!ms_Instance) return;
  if (auto* t = ms_Instance->Table(type))
    for (const auto& row : list) t->Add(row);
}

void SoundManager::RemoveAppendData() {
  if (!ms_Instance) return;
  // Goes over the tables of all types and leaves both set-up flags as they are.
  for (auto& [type, table] : ms_Instance->m_MstTable) table.Clear(true);
}

std::vector<SoundMstPtr> SoundManager::GetMstDataList(SOUND_TYPE type) {
  // An empty list can therefore mean no manager, no table for the type, or no rows.
  if (!ms_Instance) return {};
  auto* t = ms_Instance->Table(type);
  return t ? t->GetDataList() : std::vector<SoundMstPtr>{};
}

SoundMstPtr SoundManager::GetMst(SOUND_TYPE type, SoundId soundId) {
  if (!ms_Instance) return nullptr;
  auto* t = ms_Instance->Table(type);
  return t ? t->Get(soundId) : nullptr;
}

bool SoundManager::Has(SOUND_TYPE type, SoundId soundId) { return GetMst(type, soundId) != nullptr; }

// --- volumes, buses, cue sheets ---

void SoundManager::ApplySaveDataVolume() {
  const auto v = Save().GetVolumes();
  // Forcing BGM off mutes the group without losing the saved level: with 0.8 stored, the group
  // gets 0 now and 0.8 on the next call after the flag is cleared.
  SetVolumeBgm(v.forceBgmOff ? 0.0f : v.bgm);
  SetVolumeVoice(v.voice);
  SetVolumeSe(SeChannel::General, v.se);
  SetVolumeSe(SeChannel::Live, v.liveSe);
  SetVolumeSe(SeChannel::LiveTap, v.liveTapSe);
}

void SoundManager::SetVolumeBgm(float volume) {
  if (ms_Instance)
    if (auto* g = ms_Instance->GetSoundGroup<BGMGroup>(SOUND_TYPE::BGM)) g->SetVolume(volume);
}
float SoundManager::GetVolumeBgm() {
  if (ms_Instance)
    if (auto* g = ms_Instance->GetSoundGroup<BGMGroup>(SOUND_TYPE::BGM)) return g->Volume();
  // No manager or no group reads the same as a muted one.
  return 0.0f;
}
void SoundManager::SetVolumeVoice(float volume) {
  if (ms_Instance)
    if (auto* g = ms_Instance->GetSoundGroup<VoiceGroup>(SOUND_TYPE::VOICE)) g->SetVolume(volume);
}
void SoundManager::SetVolumeSe(int channel, float volume) {
  if (ms_Instance)
    if (auto* g = ms_Instance->GetSoundGroup<SEGroup>(SOUND_TYPE::SE)) g->SetVolume(channel, volume);
}

void SoundManager::SetBussSendLevel(SOUND_TYPE type, const std::string& busName, float level, int channel) {
  if (ms_Instance)
    if (auto* g = ms_Instance->GetSoundGroup(type)) g->SetBussSendLevel(busName, level, channel);
}

void SoundManager::Remove(const std::string& cueSheetName) {
  if (!ms_Instance || !ms_Instance->m_Database || !ms_Instance->m_Database->ContainsAny(cueSheetName)) return;
  // The name alone does not tell which type uses the sheet, so each group is asked to remove it.
  for (auto& g : ms_Instance->m_SoundGroupTable) g->RemoveCueSheet(cueSheetName);
}

void SoundManager::ReleaseAll() {
  if (!ms_Instance) return;
  // Unlike Teardown, this keeps the groups and the database, so the manager stays in place
  // afterwards.
  for (auto& g : ms_Instance->m_SoundGroupTable) g->RemoveAllCueSheet();
}

void SoundManager::RemoveUnused(SOUND_TYPE type) {
  if (ms_Instance)
    if (auto* g = ms_Instance->GetSoundGroup(type)) g->RemoveUnusedCueSheet();
}

void SoundManager::ReleaseUnusedAll() {
  for (auto t : {SOUND_TYPE::BGM, SOUND_TYPE::SE, SOUND_TYPE::VOICE}) RemoveUnused(t);
}

std::int64_t SoundManager::GetTotalMilliseconds(SOUND_TYPE type, SoundId soundId) {
  auto mst = GetMst(type, soundId);
  if (!mst) {
    Warning("Can't Get CueInfo. Not Found SoundMstTable [ id = " + soundId.ToString() + "]");
    return 0;
  }
  return GetTotalMilliseconds(*mst);
}

std::int64_t SoundManager::GetTotalMilliseconds(const Sound::ISoundMst& mst) {
  auto* engine = Engine::Audio::AudioEngine::Instance();
  if (!ms_Instance || !ms_Instance->m_Locater || !engine) return 0;
  // A negative length means the engine cannot answer and the files are tried next. A length of 0
  // counts as an answer.
  if (auto ms = engine->CueLengthMs(mst.CueSheetName(), mst.CueName()); ms >= 0) return ms;
  // Not loaded: the length from the cue file and the wave header, without decoding the bank
  // or touching the port's sheets.
  const auto location = ms_Instance->m_Locater->ToLocation(mst.Type(), mst.CueSheetName());
  if (!location.IsValid) return 0;
  try {
    const auto sheet = Engine::Audio::CueSheet::Load(mst.CueSheetName(), location.AcbFilePath, location.AwbFilePath,
                                                     engine->SampleRate(), false);
    const auto* cue = sheet->Find(mst.CueName());
    return cue ? cue->lengthMs : 0;
  } catch (const std::exception& e) {
    // A sheet that fails to load ends as a warning and length 0, so the exception does not reach
    // the caller.
    Warning("Can't Get CueInfo: " + mst.CueSheetName() + " " + location.ToString() + ": " + e.what());
    return 0;
  }
}

float SoundManager::GetTotalMilliseconds(const std::string& soundKey) {
  const auto* row = SoundKeyRow(soundKey);
  // A float holds whole milliseconds exactly up to 16777216, about 4.6 hours. An unknown key gives
  // 0, the same as a sound whose length cannot be found.
  return row ? static_cast<float>(GetTotalMilliseconds(row->SoundType(), row->SoundId())) : 0.0f;
}

bool SoundManager::IsSoundPlayable(SoundId soundId, SOUND_TYPE type) {
  auto mst = GetMst(type, soundId);
  // A row can only come from a published manager, so a non-null mst also proves ms_Instance is
  // set.
  return mst && ms_Instance->m_Locater->HasPlayableSoundFile(mst->CueSheetName());
}

void SoundManager::CalcLatency(Done onComplete) {
  if (!ms_Instance) {
    onComplete.Call();
    return;
  }
  // Queued before the test for a running measurement, so a call that joins one is completed along
  // with the others.
  ms_Instance->m_LatencyDone.push_back(std::move(onComplete));
  if (ms_Instance->m_Latency) return;  // joins the running measurement
  ms_Instance->m_LatencyWaitedFrame = false;
  // The estimator is chosen here, so one set during a measurement takes effect from the next.
  ms_Instance->m_Latency = std::make_unique<CalcLatencySystem>(60.0f, Estimator() ? Estimator() : DefaultLatencyEstimator());
}

// 0 stands for no manager as well as for no finished measurement.
std::uint32_t SoundManager::GetEstimatedLatency() { return ms_Instance ? ms_Instance->m_EstimatedLatency : 0; }

void SoundManager::LogDetail(const std::string& message) {
  if (LogLevelMode >= 2) Log(message);
}
void SoundManager::WarningDetail(const std::string& message) {
  if (LogLevelMode >= 2) Warning(message);
}

const SoundManager::PlayOption& SoundManager::DefaultPlayOption(SOUND_TYPE type) {
  // Static because a reference to it is returned and must outlive the call. The other cases return
  // the public defaults themselves, so a caller that keeps the reference sees later changes to
  // them.
  static const PlayOption kZero{};
  switch (type) {
    case SOUND_TYPE::BGM: return DefaultBgmPlayOption;
    case SOUND_TYPE::SE: return DefaultSePlayOption;
    case SOUND_TYPE::VOICE: return DefaultVoicePlayOption;
    default: return kZero;
  }
}

const SoundManager::StopOption& SoundManager::DefaultStopOption(SOUND_TYPE type) {
  static const StopOption kZero{};
  switch (type) {
    case SOUND_TYPE::BGM: return DefaultBgmStopOption;
    case SOUND_TYPE::SE: return DefaultSeStopOption;
    case SOUND_TYPE::VOICE: return DefaultVoiceStopOption;
    default: return kZero;
  }
}

}  // namespace Tarsk
