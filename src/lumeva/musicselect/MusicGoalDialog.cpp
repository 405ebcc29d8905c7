/*
 * Matches a live's mission rows to rows of icons by position and shows the player's records above
 * them. OpenDialog first stores the song id, the cleared mission ids and the score thresholds,
 * then runs SetupIconList for each of the four mission types, which reads that stored state. Each
 * icon that receives a mission also goes into one shared list, and PlayClearAnimation later
 * searches that list by mission id. SetRanking fills the standing texts on its own and touches
 * none of the mission state.
 */
#include "lumeva/musicselect/MusicGoalDialog.h"

#include <charconv>

#include "engine/SceneObject.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionRewardMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/sound/SoundKey.h"
#include "tarsk/sound/SoundManager.h"
#include "tarsk/ui/decor/GroupMaterials.h"

namespace Lumeva {

namespace {
using Tarsk::LIVE_MISSION_TYPE;

// A mission value as a number; a text that is no number reads as none.
std::optional<std::int32_t> GoalNumber(const std::string& text) {
  // The whole text has to be a number: "120" gives 120, while "120a", " 120", an empty text and a
  // value too large for 32 bits all give none.
  std::int32_t value = 0;
  const auto* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

void GoalSet(const Engine::Ref<Tarsk::TextMeshUI>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// Icons returns a reference, so the empty answer for an unlisted type has to be an object that
// outlives the call.
const std::vector<Engine::Ref<MusicGoalIcon>> kNoGoalIcons;
}  // namespace

// ---- one icon ----

void MusicGoalIcon::Awake() {
  FenlowBehaviour::Awake();
  Engine::Ref<MusicGoalIcon> self(this);
  // OnClick is read when the button is pressed, not here, so an action assigned after Awake, as
  // SetupIconList does, still takes effect.
  if (m_Button) m_Button->SetOnClick(System::Action<>([self] {
    if (self) self->OnClick.Call();
  }));
}

// The clear mark is set before the null check, so an icon given no mission still updates its mark
// but keeps its earlier text and reward.
void MusicGoalIcon::Setup(const Tarsk::MstPtr<Tarsk::LiveMissionMst>& mission, bool isClear, std::int32_t scoreValue) {
  m_LiveMissionMst = mission;
  if (m_clearObj) m_clearObj->SetActive(isClear);
  if (!mission) return;
  // A full-combo goal is one per level: its level stands where the others show their number.
  static const char* const kLevels[] = {"Common_DifficultyNormal", "Common_DifficultyHard", "Common_DifficultyExpert",
                                        "Common_DifficultyMaster"};
  // Levels count from 1 and the key table from 0: level 1 takes the first key, level 4 the last.
  // Any other level leaves the text empty.
  const int level = static_cast<int>(mission->Level()) - 1;
  if (mission->Type() != LIVE_MISSION_TYPE::FULL_COMBO) GoalSet(m_achievementConditionValue, std::to_string(scoreValue));
  else GoalSet(m_achievementConditionValue, level >= 0 && level < 4 ? Tarsk::TextMstTable::GetText(kLevels[level]) : std::string());
  if (!m_rewardIcon) return;
  // The first reward row with the mission's reward id is used and the search ends there. When no
  // row matches, the reward icon stays as it was.
  for (const auto& reward : Tarsk::LiveMissionRewardMstTable::Items()) {
    if (reward->Id() != mission->MasterLiveMissionRewardId()) continue;
    m_rewardIcon->Load(reward->Type(), reward->Value(), reward->Amount(), Tarsk::RewardIcon::Visibility::All, nullptr);
    // A reward still to come shows what a duplicate card would turn into.
    m_rewardIcon->SetCardExchangeItem(isClear ? Tarsk::REWARD_TYPE::NONE : reward->Type(), reward->Value(), reward->Amount());
    return;
  }
}

// Turns the icon into its cleared look in place, without another Setup: the mark appears, the
// animation runs, and the card exchange item is taken away just as Setup does for a cleared
// mission. The play count rises even when no animator is set.
void MusicGoalIcon::PlayAnime() {
  ++m_ClearPlays;
  if (m_clearObj) m_clearObj->SetActive(true);
  if (m_ClearAnimator) m_ClearAnimator->Play(0);
  if (m_rewardIcon) m_rewardIcon->SetCardExchangeItem(Tarsk::REWARD_TYPE::NONE, 0, 0);
}

LUMEVA_COMPONENT_DEFINE(MusicGoalIcon, "Lumeva.MusicGoalIcon", m_achievementConditionValue, m_rewardIcon, m_clearObj, m_Button,
                        m_ClearAnimator);

// ---- the dialog ----

const std::vector<Engine::Ref<MusicGoalIcon>>& MusicGoalDialog::Icons(LIVE_MISSION_TYPE type) const {
  switch (type) {
    case LIVE_MISSION_TYPE::SCORE: return m_ScoreRankIconList;
    case LIVE_MISSION_TYPE::COMBO: return m_ComboIconList;
    case LIVE_MISSION_TYPE::FULL_COMBO: return m_FullComboIconList;
    case LIVE_MISSION_TYPE::CLEAR_COUNT: return m_ClearCountIconList;
    default: return kNoGoalIcons;
  }
}

// The order matters: SetupIconList reads m_PlayMusicId, both id sets and m_HighScoreList, so all
// of them must belong to this live before the loop over the types. Open comes last, when the icons
// are already filled.
void MusicGoalDialog::OpenDialog(const Tarsk::LiveData& liveData, const std::vector<std::uint32_t>& newClearLiveMissionIdList) {
  m_PlayMusicId = liveData.MusicId();
  GoalSet(m_MusicTitle, liveData.MusicName());
  if (m_CardTypeIcon) m_CardTypeIcon->setColor(LumevaColorUtil::ToColor(liveData.CardType()));
  GoalSet(m_ScoreRank, std::to_string(liveData.HighestScore()));
  GoalSet(m_ComboCount, std::to_string(liveData.HighestMaxCombo()));
  GoalSet(m_ClearCount, std::to_string(liveData.GetTotalClearCount()));
  m_NewClearLiveMissionIdHash = {newClearLiveMissionIdList.begin(), newClearLiveMissionIdList.end()};
  // The old set is what was cleared minus what is new. With 1, 2 and 3 cleared and 3 new, old
  // holds 1 and 2, so no id is in both sets.
  m_OldClearLiveMissionIdHash.clear();
  for (std::uint32_t id : liveData.ClearLiveMissionIdList())
    if (!m_NewClearLiveMissionIdHash.contains(id)) m_OldClearLiveMissionIdHash.insert(id);
  // Zeroed first, so a live without a master row shows 0 for its score goals instead of the
  // thresholds of the live opened before.
  m_HighScoreList = {};
  if (const auto live = Tarsk::LiveMstTable::Get(liveData.LiveId()))
    m_HighScoreList = {live->ScoreC(), live->ScoreB(), live->ScoreA(), live->ScoreS()};
  // Emptied once here, not in SetupIconList, because each of the four calls adds its icons to the
  // same list.
  m_NewClearIconList.clear();
  for (auto type : {LIVE_MISSION_TYPE::SCORE, LIVE_MISSION_TYPE::COMBO, LIVE_MISSION_TYPE::FULL_COMBO, LIVE_MISSION_TYPE::CLEAR_COUNT})
    SetupIconList(type, Icons(type));
  Open();
}

void MusicGoalDialog::SetupIconList(LIVE_MISSION_TYPE type, const std::vector<Engine::Ref<MusicGoalIcon>>& icons) {
  std::vector<Tarsk::MstPtr<Tarsk::LiveMissionMst>> missions;
  for (const auto& row : Tarsk::LiveMissionMstTable::Items())
    if (row->Type() == type) missions.push_back(row);
  // Combo goals take their numbers from the song's combo row: each mission names an entry of it.
  std::vector<std::int32_t> comboValues;
  // Without a combo row the pointer stays null, and combo goals fall back to the number in the
  // mission's own value, like clear-count goals.
  const auto combo = type == LIVE_MISSION_TYPE::COMBO ? Tarsk::LiveMissionComboMstTable::Get(m_PlayMusicId) : nullptr;
  if (combo) {
    // The cut comes before the values are built, so comboValues has one entry per remaining
    // mission and comboValues[i] below stays in range.
    if (missions.size() > 4) missions.resize(4);
    for (const auto& mission : missions) {
      // The mission's value is an index here, not a combo count: "2" with the list 100, 200, 300,
      // 400 shows 300, and "4" is past its end and shows 0.
      const auto entry = GoalNumber(mission->Value());
      const auto& list = combo->ValueList();
      // An entry the row does not have leaves the goal at 0.
      comboValues.push_back(entry && *entry >= 0 && static_cast<std::size_t>(*entry) < list.size()
                                ? static_cast<std::int32_t>(list[static_cast<std::size_t>(*entry)])
                                : 0);
    }
  }
  for (std::size_t i = 0; i < icons.size(); ++i) {
    auto* icon = icons[i].Get();
    if (!icon) continue;
    // Icon i shows mission i in table order. With four icons and three missions the fourth is
    // hidden and does not enter the shown list.
    if (i >= missions.size()) {
      icon->sceneObject()->SetActive(false);
      continue;
    }
    icon->sceneObject()->SetActive(true);
    const auto& mission = missions[i];
    // Newly cleared missions count as cleared too, so their marks are already on before
    // PlayClearAnimation runs.
    const bool isClear = m_OldClearLiveMissionIdHash.contains(mission->Id()) || m_NewClearLiveMissionIdHash.contains(mission->Id());
    std::int32_t value = 0;
    if (type == LIVE_MISSION_TYPE::SCORE) value = i < m_HighScoreList.size() ? m_HighScoreList[i] : 0;
    else if (combo) value = comboValues[i];
    else value = GoalNumber(mission->Value()).value_or(0);
    icon->Setup(mission, isClear, value);
    icon->OnClick = System::Action<>([] {});
    m_NewClearIconList.emplace_back(icon);
  }
  // Full-combo goals stand exactly for the levels the song has, whatever the missions gave
  // (an icon past the missions keeps what it showed last; the master data lists one full-combo
  // mission per level).
  if (type == LIVE_MISSION_TYPE::FULL_COMBO)
    for (std::size_t i = 0; i < icons.size() && i < 4; ++i) {
      if (!icons[i]) continue;
      // Icon 0 stands for level 1 and icon 3 for level 4. A level without a row, or one not
      // available now, hides its icon even if a mission was just put on it.
      const auto level = Tarsk::MusicLevelMstTable::Get(m_PlayMusicId, static_cast<Tarsk::LIVE_LEVEL>(i + 1));
      icons[i]->sceneObject()->SetActive(level && Tarsk::IGameMstExtensions::IsAvailable(*level));
    }
}

void MusicGoalDialog::SetRanking(const std::string& score, const std::string& combo, const std::string& clear) {
  // The texts, the labels and the two object lists share one order: 0 is score, 1 is combo, 2 is
  // clear count. RateText and IsRateShown take the same index.
  const std::string* texts[] = {&score, &combo, &clear};
  Tarsk::TextMeshUI* labels[] = {m_ScoreRankRate.Get(), m_ComboCountRate.Get(), m_ClearCountRate.Get()};
  for (std::size_t k = 0; k < 3; ++k) {
    const bool has = !texts[k]->empty();
    // The server's texts are shown as they are, never as markup.
    if (has && labels[k]) labels[k]->SetText(*texts[k]);
    // Exactly one of the rate object and the not-played object is on for each index. An empty text
    // leaves the label's old text in place, hidden along with its rate object.
    if (k < m_AchieveRateObjList.size() && m_AchieveRateObjList[k]) m_AchieveRateObjList[k]->SetActive(has);
    if (k < m_NonPlayObjList.size() && m_NonPlayObjList[k]) m_NonPlayObjList[k]->SetActive(!has);
  }
}

std::string MusicGoalDialog::RateText(int index) const {
  Tarsk::TextMeshUI* labels[] = {m_ScoreRankRate.Get(), m_ComboCountRate.Get(), m_ClearCountRate.Get()};
  return index >= 0 && index < 3 && labels[index] ? labels[index]->GetText() : std::string();
}

bool MusicGoalDialog::IsRateShown(int index) const {
  // A negative index turns into a huge unsigned number here, but the test for index >= 0 comes
  // before k is used.
  const auto k = static_cast<std::size_t>(index);
  return index >= 0 && k < m_AchieveRateObjList.size() && m_AchieveRateObjList[k] && m_AchieveRateObjList[k]->activeSelf();
}

void MusicGoalDialog::PlayClearAnimation(const std::vector<std::uint32_t>& liveMissionIds) {
  // LiveMissionRewardId returns the id of the mission, not of its reward, so the ids passed in are
  // mission ids. The sound plays once per call, however many icons match.
  const std::unordered_set<std::uint32_t> ids(liveMissionIds.begin(), liveMissionIds.end());
  for (const auto& icon : m_NewClearIconList)
    if (icon && ids.contains(icon->LiveMissionRewardId())) icon->PlayAnime();
  if (Tarsk::SoundManager::IsInitialize()) Tarsk::SoundManager::PlaySe(std::string(Tarsk::SoundKey::LiveResultScene::Se::MissionComplete));
}

void MusicGoalDialog::DoOnDestroy() { m_NewClearIconList.clear(); }

LUMEVA_DERIVED_COMPONENT_DEFINE(MusicGoalDialog, Tarsk::DialogBase, "Lumeva.MusicGoalDialog", m_ScoreRank, m_ScoreRankRate, m_ComboCount,
                                m_ComboCountRate, m_ClearCount, m_ClearCountRate, m_MusicTitle, m_CardTypeIcon, m_ScoreRankIconList,
                                m_ComboIconList, m_FullComboIconList, m_ClearCountIconList, m_NonPlayObjList, m_AchieveRateObjList);

}  // namespace Lumeva
