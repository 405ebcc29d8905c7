/*
 * Joins a live's master rows with the player's results and derives ranks, rates, new marks and
 * clear states from them. The constructor resolves the rows and builds one record per level; the
 * setters then fill these records and raise the live-wide bests as they go. Because later setters
 * read what earlier ones stored, clear counts go in before high scores, and max combos before the
 * combo S check. Setters for a level throw when the live lacks it, while most queries answer with
 * zero, false or null instead.
 */
#include "tarsk/data/model/LiveData.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>

#include "engine/Log.h"
#include "fenlow/text/StringExtensions.h"
#include "system/Exceptions.h"
#include "system/Int.h"
#include "tarsk/enums/ScoreRankExtensions.h"
#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/music/LimitedLiveMstTable.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"

namespace Tarsk {
namespace {

// Puts a default row in place of a missing one, so that the accessors can dereference the live and
// music rows without a null check.
template <class Row>
MstPtr<Row> OrEmpty(MstPtr<Row> row) {
  return row ? std::move(row) : std::make_shared<const Row>();
}

// The first available row in table order wins when several name the same live; null when there is
// none.
MstPtr<EventLiveMst> FindEventLive(std::uint32_t liveId) {
  for (const auto& row : EventLiveMstTable::Items())
    if (row->MasterLiveId() == liveId && IGameMstExtensions::IsAvailable(*row)) return row;
  return nullptr;
}

// The rank reached by a score against the C, B, A and S thresholds.
SCORE_RANK RankOf(std::int32_t score, std::array<std::int32_t, 4> thresholds) {
  // Counts the thresholds reached and stops at the first one missed, so they have to ascend. With
  // 100, 200, 300 and 400, a score of 250 gives 2. The cast needs SCORE_RANK to run from 0 below C
  // up to 4 for S.
  int rank = 0;
  while (rank < 4 && score >= thresholds[static_cast<std::size_t>(rank)]) ++rank;
  return static_cast<SCORE_RANK>(rank);
}

template <class List>
std::string JoinDetails(const List& rows) {
  std::string text;
  for (const auto& row : *rows) {
    // Skipped before the separator is added, so rows without text leave no blank lines.
    if (row->Detail().empty()) continue;
    if (!text.empty()) text += '\n';
    text += row->Detail();
  }
  return text;
}

}  // namespace

// The live row has to be settled first, since LiveId() and MusicId() read it in all the lookups
// that follow.
LiveData::LiveData(MstPtr<Tarsk::LiveMst> liveMst) : m_LiveMst(OrEmpty(std::move(liveMst))) {
  m_MusicMst = OrEmpty(MusicMstTable::Get(m_LiveMst->MasterMusicId()));
  m_EventLiveMst = FindEventLive(LiveId());
  if (m_EventLiveMst) m_EventMst = EventMstTable::Get(m_EventLiveMst->MasterEventId());
  // A live featured by an available event row starts unlocked; others wait for SetUnlock.
  m_IsUnlocked = m_EventLiveMst != nullptr;
  for (const auto& row : LimitedLiveMstTable::Items()) {
    const auto& ids = row->MasterLiveIdList();
    if (std::find(ids.begin(), ids.end(), LiveId()) != ids.end()) m_IsLimitedLive = true;
  }
  m_LiveConditionMstList = LiveConditionMstTable::GetMstListForLive(LiveId());
  m_LiveRuleMstList = LiveRuleMstTable::GetMstListForLive(LiveId());
  CreateLevelDataTable();
}

// Rebuilding drops the clear counts, scores and flags stored per level, but the live-wide bests
// stay, so the player's results have to be applied again afterwards.
void LiveData::CreateLevelDataTable() {
  m_LevelDataTable.clear();
  const auto rows = MusicLevelMstTable::GetMstListForMusic(MusicId());
  for (const auto& row : *rows) {
    if (Find(row->Level()) != nullptr) {
      Engine::Log::Error("Music " + std::to_string(MusicId()) + " has a second row of level " +
                         std::to_string(static_cast<std::int32_t>(row->Level())) + "; it is left out");
      continue;
    }
    LevelData level;
    level.MusicLevelMst = row;
    m_LevelDataTable.emplace_back(row->Level(), std::move(level));
  }
}

const LiveData::LevelData* LiveData::Find(LIVE_LEVEL level) const {
  for (const auto& [key, data] : m_LevelDataTable)
    if (key == level) return &data;
  return nullptr;
}

const LiveData::LevelData& LiveData::Level(LIVE_LEVEL level) const {
  const LevelData* data = Find(level);
  if (data == nullptr)
    throw System::KeyNotFoundException("Live " + std::to_string(LiveId()) + " has no level " +
                                       std::to_string(static_cast<std::int32_t>(level)));
  return *data;
}

// Availability is tested first, so the predicate never sees a level whose row is unavailable.
template <class F>
bool LiveData::AnyAvailable(F&& predicate) const {
  return std::any_of(m_LevelDataTable.begin(), m_LevelDataTable.end(), [&](const auto& entry) {
    return IGameMstExtensions::IsAvailable(*entry.second.MusicLevelMst) && predicate(entry.second);
  });
}

void LiveData::SetPlayerLiveClearCount(LIVE_LEVEL level, std::int32_t clearCount) { Level(level).ClearCount = clearCount; }

void LiveData::SetPlayerLiveHighScore(LIVE_LEVEL level, std::int32_t highScore) {
  // Looked up before anything is written, so an unknown level throws with the live-wide bests
  // untouched.
  LevelData& data = Level(level);
  data.HighScore = highScore;
  // On an equal score the greater level takes the credit, whichever was applied first.
  if (highScore == m_HighestScore) {
    m_HighestScoreLiveLevel = std::max(m_HighestScoreLiveLevel, level);
  } else if (highScore > m_HighestScore) {
    m_HighestScore = highScore;
    m_HighestScoreLiveLevel = level;
  }
  data.Rank = IsClear(level) ? GetScoreRank(data.HighScore) : SCORE_RANK::D;
  // A missing or zero coefficient gives rate 0. Otherwise the division drops the fraction: a score
  // of 12345 with coefficient 100 gives 123. The live keeps the highest rate of its levels.
  const std::int32_t coefficient = ConstMstTable::GetInt(ConstId::HIGH_SCORE_RATE_COEFFICIENT, 0);
  // INT_MIN / -1 is the one quotient that does not fit.
  const std::int32_t rate =
      coefficient == 0 || (coefficient == -1 && highScore == std::numeric_limits<std::int32_t>::min()) ? 0 : highScore / coefficient;
  m_HighScoreRate = std::max(m_HighScoreRate, rate);
}

void LiveData::SetPayerLiveMaxCombo(LIVE_LEVEL level, std::int32_t maxCombo) {
  Level(level).MaxCombo = maxCombo;
  m_HighestMaxCombo = std::max(m_HighestMaxCombo, maxCombo);
}

void LiveData::SetPlayerLiveAutoEnable(LIVE_LEVEL level, bool isAutoEnable) { Level(level).IsAutoEnable = isAutoEnable; }

void LiveData::SetPlayerLiveComboS(LIVE_LEVEL level) {
  LevelData& data = Level(level);
  const auto combo = LiveMissionComboMstTable::Get(MusicId());
  // The index of the S value is 3, so a list of another length is not read and the flag keeps its
  // value.
  if (!combo || combo->ValueList().size() != 4) return;
  data.IsComboS = static_cast<std::int64_t>(m_HighestMaxCombo) >= combo->ValueList()[IndexOfComboS];
}

void LiveData::AddClearMission(std::span<const std::uint32_t> ids) {
  // Every id is remembered, even one without a mission row, which the loop then skips.
  m_ClearLiveMissionIdHash.insert(ids.begin(), ids.end());
  for (const std::uint32_t id : ids) {
    const auto mission = LiveMissionMstTable::Get(id);
    if (!mission) continue;
    // Find rather than Level: a mission for a level this live lacks must not throw. A SCORE
    // mission still counts then, because its rank belongs to the whole live.
    LevelData* data = Find(mission->Level());
    switch (mission->Type()) {
      case LIVE_MISSION_TYPE::PERFECT_FULL_COMBO:
        if (data != nullptr) data->IsPerfectFullCombo = true;
        break;
      case LIVE_MISSION_TYPE::FULL_COMBO:
        if (data != nullptr) data->IsFullCombo = true;
        break;
      case LIVE_MISSION_TYPE::SCORE:
        m_ClearScoreRank = std::max(m_ClearScoreRank, ScoreRankExtensions::GetScoreRank(mission->Value()));
        break;
      default: break;
    }
  }
}

void LiveData::UpdateEventMst() {
  m_EventLiveMst = FindEventLive(LiveId());
  // When no event row is found, the last event row is kept, so EventType() still answers while
  // IsEventLive() turns false. The unlock flag is not touched either.
  if (m_EventLiveMst) {
    if (auto event = EventMstTable::Get(m_EventLiveMst->MasterEventId())) m_EventMst = std::move(event);
  }
}

Fenlow::GameTime LiveData::ReleaseDateTime() const {
  const auto label = IGameMstExtensions::GetReleaseLabelMst(*m_LiveMst);
  return label ? label->OpenedAt() : Fenlow::GameTime::CreateLocal(0);
}

bool LiveData::IsAvailable() const {
  // The live row and its music row must both be available.
  return IGameMstExtensions::IsAvailable(*m_LiveMst) && IGameMstExtensions::IsAvailable(*m_MusicMst);
}

void LiveData::SetIsNew(std::span<LiveData* const> lives) {
  const std::int64_t nowUnixTime = Fenlow::GameTime::NowUnixTime();
  std::vector<std::int64_t> times;
  times.reserve(lives.size());
  // Release times come from the whole list, including lives that are cleared or unavailable and so
  // cannot be marked themselves.
  for (const LiveData* live : lives) times.push_back(live->ReleaseDateTime().UnixTime());
  std::vector<LiveData*> candidates;
  for (LiveData* live : lives) {
    if (!live->IsAvailable() || live->GetTotalClearCount() != 0) {
      live->m_IsNew = false;
    } else {
      candidates.push_back(live);
    }
  }
  if (times.empty()) return;
  std::int64_t newTime = times.front();
  // Picks the release nearest to now, before or after it: at 1000, releases of 400, 900 and 1300
  // give 900. On equal distance the one earlier in the list stays. All candidates sharing that
  // time are marked.
  for (const std::int64_t time : times)
    if (std::llabs(time - nowUnixTime) < std::llabs(newTime - nowUnixTime)) newTime = time;
  for (LiveData* live : candidates)
    if (live->ReleaseDateTime().UnixTime() == newTime) live->m_IsNew = true;
}

bool LiveData::IsClear(LIVE_LEVEL level) const {
  return level == LIVE_LEVEL::NONE ? GetTotalClearCount() > 0 : GetClearCount(level) > 0;
}

SCORE_RANK LiveData::GetScoreRank(std::int32_t score) const {
  const Tarsk::LiveMst& live = *m_LiveMst;
  return RankOf(score, {live.ScoreC(), live.ScoreB(), live.ScoreA(), live.ScoreS()});
}

SCORE_RANK LiveData::GetMultiScoreRank(std::int32_t score) const {
  const Tarsk::LiveMst& live = *m_LiveMst;
  return RankOf(score, {live.MultiScoreC(), live.MultiScoreB(), live.MultiScoreA(), live.MultiScoreS()});
}

std::int32_t LiveData::GetTotalClearCount() const {
  std::int32_t total = 0;
  // Levels with an unavailable row count too, unlike in the queries that go through AnyAvailable.
  for (const auto& entry : m_LevelDataTable) total = System::WrapAdd(total, entry.second.ClearCount);
  return total;
}

std::int32_t LiveData::GetClearCount(LIVE_LEVEL level) const {
  const LevelData* data = Find(level);
  return data != nullptr ? data->ClearCount : 0;
}

std::vector<LIVE_LEVEL> LiveData::GetMusicLevelList() const {
  std::vector<LIVE_LEVEL> levels;
  for (const auto& [level, data] : m_LevelDataTable)
    if (IGameMstExtensions::IsAvailable(*data.MusicLevelMst)) levels.push_back(level);
  return levels;
}

MstPtr<MusicLevelMst> LiveData::GetMusicLevelMst(LIVE_LEVEL level) const {
  const LevelData* data = Find(level);
  // An absent level and an unavailable row both give null, which GetMusicLevel turns into 0.
  return data != nullptr && IGameMstExtensions::IsAvailable(*data->MusicLevelMst) ? data->MusicLevelMst : nullptr;
}

std::int32_t LiveData::GetMusicLevel(LIVE_LEVEL level) const {
  const auto row = GetMusicLevelMst(level);
  return row ? row->LevelNumber() : 0;
}

SCORE_RANK LiveData::GetHighScoreRank(LIVE_LEVEL level) const {
  if (level != LIVE_LEVEL::NONE) return Level(level).Rank;
  SCORE_RANK best = SCORE_RANK::D;
  // The predicate returns false each time so that the search never stops early and the maximum
  // covers every available level.
  AnyAvailable([&](const LevelData& data) {
    best = std::max(best, data.Rank);
    return false;
  });
  return best;
}

bool LiveData::IsFullCombo(LIVE_LEVEL level) const {
  const LevelData* data = Find(level);
  return data != nullptr && data->IsFullCombo;
}

bool LiveData::IsPerfectFullCombo(LIVE_LEVEL level) const {
  const LevelData* data = Find(level);
  return data != nullptr && data->IsPerfectFullCombo;
}

bool LiveData::IsComboS(LIVE_LEVEL level) const {
  // NONE asks whether any available level has the flag; a named level is read without the
  // availability test.
  if (level == LIVE_LEVEL::NONE) return AnyAvailable([](const LevelData& data) { return data.IsComboS; });
  const LevelData* data = Find(level);
  return data != nullptr && data->IsComboS;
}

bool LiveData::IsClearS() const {
  bool any = false;
  std::int32_t needed = 0;
  for (const auto& row : LiveMissionMstTable::Items()) {
    if (row->Type() != LIVE_MISSION_TYPE::CLEAR_COUNT) continue;
    any = true;
    // A value that is not a number asks for nothing.
    needed = std::max(needed, Fenlow::StringExtensions::ToIntOrNull(row->Value()).value_or(0));
  }
  return any && GetTotalClearCount() >= needed;
}

std::string LiveData::CreateLiveRuleText() const { return JoinDetails(m_LiveRuleMstList); }
std::string LiveData::CreateLiveConditionText() const { return JoinDetails(m_LiveConditionMstList); }

// The shop price lookup reads m_MusicMst, which is initialized first because it is declared first;
// swapping the two members would break this.
MusicData::MusicData(MstPtr<Tarsk::MusicMst> musicMst)
    : m_MusicMst(OrEmpty(std::move(musicMst))), m_MusicShopPriceMst(MusicShopPriceMstTable::Get(m_MusicMst->Id())) {
  for (const auto& row : LiveMstTable::Items()) {
    if (row->MasterMusicId() == m_MusicMst->Id()) {
      // The first live row in table order becomes the default, so later lives of the same song are
      // ignored.
      m_DefaultLiveMst = row;
      break;
    }
  }
}

}  // namespace Tarsk
