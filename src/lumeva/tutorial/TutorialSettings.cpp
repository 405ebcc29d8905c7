// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "lumeva/tutorial/TutorialSettings.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include "system/Json.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "lumeva/tutorial/TutorialStory.h"
#include "system/Statics.h"
#include "tarsk/data/managers/MngStoryData.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/StoryData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/story/ChatTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/anim/WipeSystem.h"
#include "tarsk/ui/dialog/SystemDialog.h"

namespace Tarsk {

namespace {

using Json = nlohmann::json;

// State shared by Load and the lookups. `instance` stays null until an asset has been parsed,
// `loading` is true while a request is out, and `waiting` holds the callbacks of Load calls made
// before the answer, in call order.
struct Shared {
  std::unique_ptr<TutorialSettings> instance;
  bool loading = false;
  std::vector<System::Action<>> waiting;
};
// Built on first use, so a call made during another file's static initialisation still finds it
// constructed.
Shared& S() {
  static Shared shared;
  return shared;
}
// The reset assigns a fresh Shared: the settings copy is freed, so pointers got from Instance()
// dangle, and queued callbacks are dropped without being called.
System::StaticReset s_tutorialSettingsReset([] { S() = Shared{}; });

// Non-owning and null until loaded. SetInstance and the reset invalidate it, so fetch it anew
// rather than keep it.
TutorialSettings* I() { return S().instance.get(); }

// A decimal id; a value that is not one is an error of the package's data.
std::uint32_t ParseId(const std::string& text, const char* what) {
  std::uint32_t value = 0;
  const auto* end = text.data() + text.size();
  // from_chars skips no blanks, takes no sign for an unsigned type and ignores the locale, so the
  // text must be bare digits.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Both tests are needed: "12a" parses as 12 without an error but stops short of the end, while
  // "4294967296", one above the 32-bit maximum, reaches the end and reports out of range.
  if (ec != std::errc() || ptr != end || text.empty())
    throw std::runtime_error(std::string("tutorial settings: ") + what + " \"" + text + "\" is not a number");
  return value;
}

// The first entry wins when a band is listed twice. The pointer goes into `list` and lasts only
// until that list changes.
const TutorialSettings::BandCommonParam* Entry(const std::vector<TutorialSettings::BandCommonParam>& list, BAND_CATEGORY key) {
  const auto it = std::find_if(list.begin(), list.end(), [key](const auto& p) { return p.m_Key == key; });
  return it == list.end() ? nullptr : &*it;
}

// A missing key leaves `out` as it was, which is how the defaults in the header survive. A value
// of the wrong type, null included, throws with the key's name in front.
template <class T>
void Read(const Json& json, const char* key, T& out) {
  if (!json.contains(key)) return;
  try {
    json.at(key).get_to(out);
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string("tutorial settings: ") + key + ": " + e.what());
  }
}

// Starts from the current value, so a missing key writes the same band back.
void ReadBand(const Json& json, const char* key, BAND_CATEGORY& out) {
  std::int32_t value = static_cast<std::int32_t>(out);
  Read(json, key, value);
  out = static_cast<BAND_CATEGORY>(value);
}

// An absent key keeps the list, while a present one replaces it, even with an empty array.
void ReadList(const Json& json, const char* key, std::vector<TutorialSettings::BandCommonParam>& out) {
  if (!json.contains(key)) return;
  const Json& list = json.at(key);
  if (!list.is_array()) throw std::runtime_error(std::string("tutorial settings: ") + key + " is not a list");
  out.clear();
  for (const Json& item : list) {
    // Made anew for each item, so a missing field falls back to NONE or the empty text and not to
    // the previous item's value.
    TutorialSettings::BandCommonParam p;
    ReadBand(item, "m_Key", p.m_Key);
    // The value has to be a JSON string, ids included: "123" is read and a bare 123 throws.
    // ParseId turns it into a number at lookup time, so a malformed id shows up there and not
    // while loading.
    Read(item, "m_Value", p.m_Value);
    out.push_back(std::move(p));
  }
}

}  // namespace

// ---- LiveSettings ----

TutorialSettings::LiveSettings::LiveSettings() = default;
// Copies the card pointers, not the cards: a copy handed out by LiveInput refers to the same
// CardData objects as the shared settings.
TutorialSettings::LiveSettings::LiveSettings(const LiveSettings& other) = default;
TutorialSettings::LiveSettings& TutorialSettings::LiveSettings::operator=(const LiveSettings& other) = default;
TutorialSettings::LiveSettings::~LiveSettings() = default;

// Clearing first keeps a second Setup from ending with eighteen cards. The order fixes the index:
// m_Card3 lands at index 2, the one LeaderIndex names.
void TutorialSettings::LiveSettings::Setup() {
  m_CardList.clear();
  for (std::uint32_t id : {m_Card1, m_Card2, m_Card3, m_Card4, m_Card5, m_Card6, m_Card7, m_Card8, m_Card9})
    m_CardList.push_back(std::shared_ptr<CardData>(CardData::CreateSampleCard(id, 0, false, 0)));
}

// Searches the result itself instead of using a set, because the order matters: live ids 7, 5, 7
// give 7, 5, where a sorted set would give 5, 7.
std::vector<std::uint32_t> TutorialSettings::LiveSettings::TutorialLiveIdList() const {
  std::vector<std::uint32_t> ids;
  for (const auto& entry : m_BandCategorypLiveIdList)
    if (std::find(ids.begin(), ids.end(), entry.m_LiveId) == ids.end()) ids.push_back(entry.m_LiveId);
  return ids;
}

// ---- loading ----

std::unique_ptr<TutorialSettings> TutorialSettings::Parse(const std::string& text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string("tutorial settings: not JSON: ") + e.what());
  }
  // Without this test a text such as "[]" would pass, since contains() answers false on anything
  // but an object, and every field would quietly keep its default.
  if (!json.is_object()) throw std::runtime_error("tutorial settings: not an object");
  auto s = std::make_unique<TutorialSettings>();
  if (json.contains("m_LiveSettings")) {
    const Json& live = json.at("m_LiveSettings");
    auto& l = s->m_LiveSettings;
    Read(live, "m_Card1", l.m_Card1), Read(live, "m_Card2", l.m_Card2), Read(live, "m_Card3", l.m_Card3);
    Read(live, "m_Card4", l.m_Card4), Read(live, "m_Card5", l.m_Card5), Read(live, "m_Card6", l.m_Card6);
    Read(live, "m_Card7", l.m_Card7), Read(live, "m_Card8", l.m_Card8), Read(live, "m_Card9", l.m_Card9);
    Read(live, "m_LiveId", l.m_LiveId);
    // The level passes through an integer that starts at the default, so a missing key keeps
    // NORMAL.
    std::int32_t level = static_cast<std::int32_t>(l.m_LiveLevel);
    Read(live, "m_LiveLevel", level);
    l.m_LiveLevel = static_cast<LIVE_LEVEL>(level);
    if (live.contains("m_BandCategorypLiveIdList")) {
      for (const Json& item : live.at("m_BandCategorypLiveIdList")) {
        // An item without a band counts for TRUV, this struct's own default, whereas ReadList's
        // items fall back to NONE.
        LiveSettings::BandCategorypLiveId entry;
        ReadBand(item, "m_BandCategory", entry.m_BandCategory);
        Read(item, "m_LiveId", entry.m_LiveId);
        l.m_BandCategorypLiveIdList.push_back(entry);
      }
    }
  }
  ReadList(json, "m_GroupSettingSoundId", s->m_GroupSettingSoundId);
  ReadList(json, "m_SceneSoundKey", s->m_SceneSoundKey);
  Read(json, "m_Scenario_Intro", s->m_Scenario_Intro);
  ReadList(json, "m_Scenario_GroupDecision", s->m_Scenario_GroupDecision);
  ReadList(json, "m_ScenarioList_GroupSelectEnd_ADV", s->m_ScenarioList_GroupSelectEnd_ADV);
  Read(json, "m_ScenarioList_MemberDecision", s->m_ScenarioList_MemberDecision);
  ReadList(json, "m_ScenarioList_Gacha", s->m_ScenarioList_Gacha);
  ReadList(json, "m_ScenarioList_GachaResult", s->m_ScenarioList_GachaResult);
  ReadList(json, "m_ScenarioList_MusicSelect", s->m_ScenarioList_MusicSelect);
  ReadList(json, "m_ScenarioList_DeckConfilmFix", s->m_ScenarioList_DeckConfilmFix);
  ReadList(json, "m_ScenarioList_LiveResult", s->m_ScenarioList_LiveResult);
  ReadList(json, "m_ScenarioList_LiveEnd_ADV", s->m_ScenarioList_LiveEnd_ADV);
  ReadList(json, "m_ScenarioList_NameInputAfter_ADV", s->m_ScenarioList_NameInputAfter_ADV);
  ReadList(json, "m_Scenario_Encounter_ADV", s->m_Scenario_Encounter_ADV);
  ReadList(json, "m_EncounterAfter_Chat", s->m_EncounterAfter_Chat);
  // During Load these two last only until Setup overwrites them from the user save. They count
  // when a parsed copy is installed through SetInstance without Setup.
  ReadBand(json, "m_FavoriteBand", s->m_FavoriteBand);
  Read(json, "m_FavoriteChara", s->m_FavoriteChara);
  return s;
}

// Has to follow Parse: the sample cards are built from the ids read there, and the saved
// favourites replace the asset's.
void TutorialSettings::Setup() {
  m_LiveSettings.Setup();
  const auto& save = MngSaveData::UserSaveData();
  m_FavoriteBand = save.FavoriteGroup();
  m_FavoriteChara = save.FavoriteMember();
}

// Three Load calls made before the asset arrives cause one request and three callbacks, run in
// call order. Once the copy exists, the callback runs at once, inside the call.
void TutorialSettings::Load(System::Action<> onComplete) {
  auto& s = S();
  if (s.instance) return onComplete.Call();
  // Queued before the `loading` test, so a call that arrives during a running request is answered
  // by that request.
  if (onComplete) s.waiting.push_back(std::move(onComplete));
  if (s.loading) return;
  // Set before the request, so that the flag ends up false even if the answer comes inside
  // LoadAsset.
  s.loading = true;
  Loader::LoadAsset(kAssetPath, System::Action<Engine::TextAsset*>([](Engine::TextAsset* asset) {
    auto& s = S();
    // Cleared on failure as well as success. As `instance` is still null after a failed parse, the
    // next Load asks for the asset again.
    s.loading = false;
    try {
      s.instance = Parse(asset->text());
    } catch (const std::exception& e) {
      // A broken settings asset is an error of the package: the error dialog and reset follow.
      s.waiting.clear();
      Engine::Log::Error(e.what());
      return;
    }
    // Runs before the callbacks, which may read the favourite band or the cards straight away.
    s.instance->Setup();
    // The list is moved out before the calls, so a callback that changes the shared state cannot
    // disturb the loop.
    auto waiting = std::move(s.waiting);
    s.waiting.clear();
    for (auto& done : waiting) done.Call();
  }),
                    System::Action<>([] {
                      auto& s = S();
                      s.loading = false;
                      // Without this a later successful Load would also run the callbacks of the
                      // failed one.
                      s.waiting.clear();
                      Engine::Log::Error(std::string("LoadAsset Error: ") + kAssetPath);
                    }));
}

// False while a request is running and after a failed one alike.
bool TutorialSettings::IsLoaded() { return I() != nullptr; }
TutorialSettings* TutorialSettings::Instance() { return I(); }
// Frees the earlier copy and neither runs Setup nor answers waiting callers. Passing null returns
// to the unloaded state, in which Load requests the asset again.
void TutorialSettings::SetInstance(std::unique_ptr<TutorialSettings> settings) { S().instance = std::move(settings); }

// ---- lookups ----

std::string TutorialSettings::GetTargetValue(const std::vector<BandCommonParam>& list) {
  // The favourite band comes from the shared copy even when the caller passes a list of its own,
  // so nothing is found before loading.
  if (!I()) return {};
  const auto* entry = Entry(list, I()->m_FavoriteBand);
  return entry ? entry->m_Value : std::string();
}

// The null test has to stand here as well as in GetTargetValue, because `I()->field` is evaluated
// before that function is entered.
#define LUMEVA_TUTORIAL_BAND_SCENARIO(Name, field) \
  std::string TutorialSettings::Name() { return I() ? GetTargetValue(I()->field) : std::string(); }
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_GroupDecision, m_Scenario_GroupDecision)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_GroupSelectEnd, m_ScenarioList_GroupSelectEnd_ADV)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_Gacha, m_ScenarioList_Gacha)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_GachaResult, m_ScenarioList_GachaResult)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_MusicSelect, m_ScenarioList_MusicSelect)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_DeckConfilm, m_ScenarioList_DeckConfilmFix)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_LiveResult, m_ScenarioList_LiveResult)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_LiveEnd, m_ScenarioList_LiveEnd_ADV)
LUMEVA_TUTORIAL_BAND_SCENARIO(Scenario_NameInputAfter, m_ScenarioList_NameInputAfter_ADV)
LUMEVA_TUTORIAL_BAND_SCENARIO(TargetGroupSoundKey, m_SceneSoundKey)
#undef LUMEVA_TUTORIAL_BAND_SCENARIO

std::string TutorialSettings::Scenario_Intro() { return I() ? I()->m_Scenario_Intro : std::string(); }
std::string TutorialSettings::Scenario_MemberDecision() { return I() ? I()->m_ScenarioList_MemberDecision : std::string(); }

// Takes the band from the caller, not the favourite. Zero means not loaded or no entry; an entry
// that is not a decimal number throws.
std::uint32_t TutorialSettings::GetGroupSettingSoundId(BAND_CATEGORY group) {
  if (!I()) return 0;
  const auto* entry = Entry(I()->m_GroupSettingSoundId, group);
  return entry ? ParseId(entry->m_Value, "a band BGM id") : 0;
}

// Reads the favourite band at the time of the call, so a change through FavoriteBand shows at
// once. The first matching entry wins, and zero means none.
std::uint32_t TutorialSettings::FavoriteGroupLiveId() {
  if (!I()) return 0;
  for (const auto& entry : I()->m_LiveSettings.m_BandCategorypLiveIdList)
    if (entry.m_BandCategory == I()->m_FavoriteBand) return entry.m_LiveId;
  return 0;
}

// Returns a copy, so a result event set on it does not reach the shared settings. Before loading
// it is a default record whose card list is empty.
TutorialSettings::LiveSettings TutorialSettings::LiveInput() { return I() ? I()->m_LiveSettings : LiveSettings(); }

// Changes the loaded copy and not the user save. Running Setup again would replace the choice with
// the saved one.
void TutorialSettings::FavoriteBand(BAND_CATEGORY band) {
  if (I()) I()->m_FavoriteBand = band;
}
void TutorialSettings::FavoriteChara(std::uint32_t charaId) {
  if (I()) I()->m_FavoriteChara = charaId;
}

// ---- encounter stories ----

MstPtr<StoryPartMst> TutorialSettings::GetEncountStoryPartMst(BAND_CATEGORY group) {
  if (!I()) return nullptr;
  const auto* entry = Entry(I()->m_Scenario_Encounter_ADV, group);
  if (!entry) return nullptr;
  return StoryPartMstTable::Get(ParseId(entry->m_Value, "an encounter story part"));
}

// A band without an encounter story counts as read, so there is nothing to offer. A story the
// player has no data for counts as unread.
bool TutorialSettings::IsReadEncountStory(BAND_CATEGORY group) {
  const auto part = GetEncountStoryPartMst(group);
  if (!part) return true;
  const auto data = MngStoryData::GetStoryPartData(part->Id());
  return data && data->IsRead();
}

void TutorialSettings::SendStoryRead(BAND_CATEGORY group, System::Action<> onComplete) {
  const auto part = GetEncountStoryPartMst(group);
  const auto data = part ? MngStoryData::GetStoryPartData(part->Id()) : nullptr;
  // Nothing is sent without a story or for one already read, and the caller still goes on. The
  // null test also protects the `part` accesses below.
  if (!part || (data && data->IsRead())) return onComplete.Call();
  // The story manager ends a failed answer with an empty list: the caller goes on either way.
  MngStoryData::SendStoryRead(part->MasterStoryId(), part->Id(),
                              System::Action<const std::vector<ProtocolData::Reward>&>(
                                  [onComplete](const std::vector<ProtocolData::Reward>&) { onComplete.Call(); }));
}

// The message and the close callback are set between Create and Open, so both are in place when
// the dialog appears.
void TutorialSettings::OpenStartEncountDialog(BAND_CATEGORY group) {
  const auto groupMst = GroupUtils::GetGroupMst(group);
  SystemDialog::Create("Chat_EncountStoryPlayback", {});
  SystemDialog::SetMessageParameters({groupMst ? groupMst->Name() : std::string()});
  // The result code is ignored: the story starts whichever way the dialog was closed.
  SystemDialog::SetOnClosedOnce([group](DialogResultCode) {
    SystemDialog::Close();
    StartEncountStory(group);
  });
  SystemDialog::Open();
}

// Runs as a chain in which each step starts from the callback of the one before: the story, the
// read report, the wipe, then the chat screen. The band is captured by value because this call has
// returned by then.
void TutorialSettings::StartEncountStory(BAND_CATEGORY group) {
  const auto part = GetEncountStoryPartMst(group);
  if (!part) return;
  TutorialStory::Get().PlayScene(std::to_string(part->ScenarioId()), TutorialStoryKind::Sub, System::Action<>([group] {
    SendStoryRead(group, System::Action<>([group] {
      // Input is locked only after the read report has been answered. The handle is copied into
      // the wipe's callback, which holds the one release in this chain.
      auto lock = InputManager::Lock();
      Lumeva::WipeSystem::PreparePlay(System::Action<>([lock, group] {
        InputManager::Unlock(lock);
        // The chat screen is a later screen: its input names the band.
        SceneController::CleanPushSceneSingle(SceneType::ChatScene, std::any(group));
      }));
    }));
  }));
}

// Looks through the stories of all listed bands, not just the favourite's. Entries are parsed in
// order until one matches, so a malformed one ahead of the match throws.
bool TutorialSettings::IsEncountStory(std::uint32_t storyPartId) {
  if (!I()) return false;
  for (const auto& entry : I()->m_Scenario_Encounter_ADV)
    if (ParseId(entry.m_Value, "an encounter story part") == storyPartId) return true;
  return false;
}

// Goes from story part to band to chapter. If part 12 is listed under band key 3, the key 3 entry
// of m_EncounterAfter_Chat is read, and its value "45" gives chapter 45. Null when either list has
// no entry.
MstPtr<ChatChapterMst> TutorialSettings::GetEncountAfterChatChapter(std::uint32_t storyPartId) {
  if (!I()) return nullptr;
  const auto& encounters = I()->m_Scenario_Encounter_ADV;
  const auto it = std::find_if(encounters.begin(), encounters.end(), [storyPartId](const auto& entry) {
    return ParseId(entry.m_Value, "an encounter story part") == storyPartId;
  });
  if (it == encounters.end()) return nullptr;
  const auto* after = Entry(I()->m_EncounterAfter_Chat, it->m_Key);
  if (!after) return nullptr;
  return ChatChapterMstTable::Get(ParseId(after->m_Value, "a chat chapter"));
}

// ---- progress table ----

TutorialProgressSettings::TutorialProgressSettings()
    // Ease in and out from (0, 0) to (100, 100): flat tangents at both ends.
    : m_curve({Engine::Keyframe(0, 0, 0, 0), Engine::Keyframe(100, 100, 0, 0)}) {}

TutorialProgressSettings TutorialProgressSettings::Parse(const std::string& text) {
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string("tutorial progress settings: not JSON: ") + e.what());
  }
  // Starts with the default curve and an empty table, which stay when their keys are absent.
  TutorialProgressSettings s;
  try {
    if (json.contains("m_curve")) {
      std::vector<Engine::Keyframe> keys;
      for (const Json& key : json.at("m_curve")) {
        Engine::Keyframe k(key.at(0).get<float>(), key.at(1).get<float>());
        // Tangents are taken as a pair: a key of three numbers is treated like one of two. The
        // comma puts both assignments under the `if`.
        if (key.size() >= 4) k.inTangent = key.at(2).get<float>(), k.outTangent = key.at(3).get<float>();
        keys.push_back(k);
      }
      // A given curve replaces the default whole; its keys are not merged with the two built in.
      s.m_curve = Engine::AnimationCurve(std::move(keys));
    }
    if (json.contains("m_progressTable")) {
      for (const Json& row : json.at("m_progressTable")) {
        ProgressData data;
        // Progress is required and throws when missing. Value and Enable may be left out and then
        // match the defaults of ProgressData.
        data.Progress = static_cast<LOCAL_TUTORIAL_PROGRESS>(row.at("Progress").get<std::int32_t>());
        data.Value = row.value("Value", 0.0f);
        data.Enable = row.value("Enable", true);
        // Rows keep the order of the text, and Get depends on it.
        s.m_progressTable.push_back(data);
      }
    }
  } catch (const Json::exception& e) {
    throw std::runtime_error(std::string("tutorial progress settings: ") + e.what());
  }
  return s;
}

// Reads and parses anew on each call; nothing is cached here. An empty result means failure, which
// differs from a table without rows.
std::optional<TutorialProgressSettings> TutorialProgressSettings::LoadResource() {
  Engine::TextAsset* asset = Engine::Resources::LoadTextAsset(kResource);
  if (asset == nullptr) {
    Engine::Log::Error(std::string("tutorial progress settings: no resource ") + kResource);
    return std::nullopt;
  }
  try {
    return Parse(asset->text());
  } catch (const std::exception& e) {
    Engine::Log::Error(e.what());
    return std::nullopt;
  }
}

// Works as a step lookup only if the table ascends. With rows at 10, 20 and 30, progress 15 gives
// the row of 20 and 31 gives null; with 30 listed first, 15 would give the row of 30. The pointer
// goes into the table.
const TutorialProgressSettings::ProgressData* TutorialProgressSettings::Get(LOCAL_TUTORIAL_PROGRESS progress) const {
  for (const auto& data : m_progressTable)
    if (data.Progress >= progress) return &data;
  return nullptr;
}

// The row's Value is the time on the curve, not the fill itself; the default curve maps 0 to 0 and
// 100 to 100 and eases between. Progress beyond the last row gives 0, not a full gauge.
float TutorialProgressSettings::GetProgress(LOCAL_TUTORIAL_PROGRESS progress) const {
  const auto* data = Get(progress);
  return data ? m_curve.Evaluate(data->Value) : 0.0f;
}

// Progress beyond the last row is disabled, although a row that leaves Enable out is enabled.
bool TutorialProgressSettings::GetEnable(LOCAL_TUTORIAL_PROGRESS progress) const {
  const auto* data = Get(progress);
  return data && data->Enable;
}

}  // namespace Tarsk
