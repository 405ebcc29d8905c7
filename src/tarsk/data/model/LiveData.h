#pragma once
// One live (a song's set of charts) as the player sees it: its master rows, the event that
// features it, and the player's record per difficulty with the live-wide bests.

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/SCORE_RANK.h"
#include "tarsk/mst/events/EventTables.h"
#include "tarsk/mst/music/LiveConditionMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRuleMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"

namespace Tarsk {

class LiveData {
 public:
  static constexpr int IndexOfComboS = 3;

  struct LevelData {
    MstPtr<Tarsk::MusicLevelMst> MusicLevelMst;
    std::int32_t ClearCount = 0;
    std::int32_t HighScore = 0;
    std::int32_t MaxCombo = 0;
    SCORE_RANK Rank = SCORE_RANK::D;
    bool IsFullCombo = false;
    bool IsPerfectFullCombo = false;
    bool IsClimax = false;
    bool IsAutoEnable = false;
    bool IsComboS = false;

    LIVE_LEVEL LiveLevel() const { return MusicLevelMst->Level(); }
    std::int32_t MusicLevel() const { return MusicLevelMst->LevelNumber(); }
  };

  // A missing music row reads as an empty row.
  explicit LiveData(MstPtr<Tarsk::LiveMst> liveMst);

  // Rebuilds the per-level records from the music's level rows, in their order. A second
  // row of the same level (the level table already keeps only the first) is reported on the
  // error log and left out.
  void CreateLevelDataTable();

  // The setters and GetHighScore, IsAutoEnable and GetNoteDataFileName name a level the
  // live has; another level throws KeyNotFoundException and changes nothing.
  void SetPlayerLiveClearCount(LIVE_LEVEL level, std::int32_t clearCount);
  // Apply the clear count first: the rank is D while the level is not cleared.
  void SetPlayerLiveHighScore(LIVE_LEVEL level, std::int32_t highScore);
  void SetPayerLiveMaxCombo(LIVE_LEVEL level, std::int32_t maxCombo);
  void SetPlayerLiveAutoEnable(LIVE_LEVEL level, bool isAutoEnable);
  void SetPlayerLiveComboS(LIVE_LEVEL level);
  void SetUpdatedTime(std::int32_t updatedTime) { m_UpdatedTime = updatedTime; }
  void SetUnlock() { m_IsUnlocked = true; }
  void AddClearMission(std::span<const std::uint32_t> clearLiveMissionIdList);
  void UpdateEventMst();

  // New marks over every live of a list, at the game clock's time.
  static void SetIsNew(std::span<LiveData* const> lives);

  // Queries.
  bool IsClear(LIVE_LEVEL level) const;
  SCORE_RANK GetScoreRank(std::int32_t score) const;
  SCORE_RANK GetMultiScoreRank(std::int32_t multiScore) const;
  std::int32_t GetTotalClearCount() const;
  std::int32_t GetClearCount(LIVE_LEVEL level) const;
  std::int32_t GetHighScore(LIVE_LEVEL level) const { return Level(level).HighScore; }
  bool IsAutoEnable(LIVE_LEVEL level) const { return Level(level).IsAutoEnable; }
  const std::string& GetNoteDataFileName(LIVE_LEVEL level) const { return Level(level).MusicLevelMst->NoteDataFileName(); }
  std::vector<LIVE_LEVEL> GetMusicLevelList() const;
  std::int32_t GetMusicLevel(LIVE_LEVEL level) const;
  MstPtr<Tarsk::MusicLevelMst> GetMusicLevelMst(LIVE_LEVEL level) const;
  // For NONE the best rank among the levels with an available row (D when there is none).
  SCORE_RANK GetHighScoreRank(LIVE_LEVEL level) const;
  bool IsFullCombo(LIVE_LEVEL level) const;
  bool IsPerfectFullCombo(LIVE_LEVEL level) const;
  bool IsComboS(LIVE_LEVEL level) const;
  bool IsClearS() const;
  std::string CreateLiveRuleText() const;
  std::string CreateLiveConditionText() const;

  // Rows and values.
  const Tarsk::LiveMst& LiveMst() const { return *m_LiveMst; }
  const Tarsk::MusicMst& MusicMst() const { return *m_MusicMst; }
  const MstPtr<Tarsk::EventLiveMst>& EventLiveMst() const { return m_EventLiveMst; }
  const MstPtr<Tarsk::EventMst>& EventMst() const { return m_EventMst; }
  std::uint32_t LiveId() const { return m_LiveMst->Id(); }
  std::uint32_t MusicId() const { return m_LiveMst->MasterMusicId(); }
  CARD_TYPE CardType() const { return m_LiveMst->Type(); }
  std::int32_t Priority() const { return m_LiveMst->Priority(); }
  const std::string& MusicName() const { return m_MusicMst->Name(); }
  const std::string& MusicShortName() const { return m_MusicMst->ShortName(); }
  const std::string& MusicKanaName() const { return m_MusicMst->Kana(); }
  const std::string& DetailInfo() const { return m_MusicMst->DetailInfo(); }
  const std::string& DictionaryReference() const { return m_MusicMst->DictionaryReference(); }
  const std::string& DictionaryComment() const { return m_MusicMst->DictionaryComment(); }
  BAND_CATEGORY BandCategory() const { return m_MusicMst->BandCategory(); }
  const std::string& JacketImageName() const { return m_MusicMst->JacketImageName(); }
  OBTAIN_TYPE ObtainType() const { return m_MusicMst->ObtainType(); }
  std::uint32_t BgmId() const { return m_MusicMst->MasterBgmId(); }
  std::uint32_t PreviewBgmId() const { return m_MusicMst->PreviewMasterBgmId(); }
  // The rule and condition rows of this live, read at construction.
  const LiveConditionMstTable::MstList& LiveConditionMstList() const { return m_LiveConditionMstList; }
  const LiveRuleMstTable::MstList& LiveRuleMstList() const { return m_LiveRuleMstList; }
  bool IsAcLevelMusic() const { return m_MusicMst->IsAcLevelMusic() > 0; }
  Fenlow::GameTime ReleaseDateTime() const;
  float StartWait() const { return m_LiveMst->StartWait(); }
  std::int32_t MaxScore() const { return FiveQuarters(m_LiveMst->ScoreS()); }
  std::int32_t MaxMultiScore() const { return FiveQuarters(m_LiveMst->MultiScoreS()); }
  bool IsEventLive() const { return m_EventLiveMst != nullptr; }
  bool IsEventSong() const { return IsEventLive(); }
  EVENT_TYPE EventType() const { return m_EventMst ? m_EventMst->Type() : EVENT_TYPE::NONE; }
  bool IsAvailable() const;
  bool IsCampaign() const { return m_LiveMst->CampaignFlag() != 0; }
  bool IsLimitedLive() const { return m_IsLimitedLive; }
  const std::unordered_set<std::uint32_t>& ClearLiveMissionIdList() const { return m_ClearLiveMissionIdHash; }
  const std::vector<std::pair<LIVE_LEVEL, LevelData>>& LevelDataTable() const { return m_LevelDataTable; }

  bool IsUnlocked() const { return m_IsUnlocked; }
  bool IsNew() const { return m_IsNew; }
  void SetNew(bool value) { m_IsNew = value; }
  std::int32_t HighestScore() const { return m_HighestScore; }
  LIVE_LEVEL HighestScoreLiveLevel() const { return m_HighestScoreLiveLevel; }
  std::int32_t HighScoreRate() const { return m_HighScoreRate; }
  std::int32_t HighestMaxCombo() const { return m_HighestMaxCombo; }
  SCORE_RANK ClearScoreRank() const { return m_ClearScoreRank; }
  std::int32_t UpdatedTime() const { return m_UpdatedTime; }

 private:
  static std::int32_t FiveQuarters(std::int32_t value) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(value) * 5 / 4);
  }
  const LevelData* Find(LIVE_LEVEL level) const;
  LevelData* Find(LIVE_LEVEL level) { return const_cast<LevelData*>(std::as_const(*this).Find(level)); }
  const LevelData& Level(LIVE_LEVEL level) const;
  LevelData& Level(LIVE_LEVEL level) { return const_cast<LevelData&>(std::as_const(*this).Level(level)); }
  // Levels whose row is available.
  template <class F>
  bool AnyAvailable(F&& predicate) const;

  MstPtr<Tarsk::LiveMst> m_LiveMst;
  MstPtr<Tarsk::MusicMst> m_MusicMst;
  MstPtr<Tarsk::EventLiveMst> m_EventLiveMst;
  MstPtr<Tarsk::EventMst> m_EventMst;
  bool m_IsLimitedLive = false;
  LiveConditionMstTable::MstList m_LiveConditionMstList;
  LiveRuleMstTable::MstList m_LiveRuleMstList;
  std::unordered_set<std::uint32_t> m_ClearLiveMissionIdHash;
  std::vector<std::pair<LIVE_LEVEL, LevelData>> m_LevelDataTable;
  bool m_IsUnlocked = false;
  std::int32_t m_HighestScore = 0;
  LIVE_LEVEL m_HighestScoreLiveLevel = LIVE_LEVEL::NONE;
  std::int32_t m_HighScoreRate = 0;
  std::int32_t m_HighestMaxCombo = 0;
  SCORE_RANK m_ClearScoreRank = SCORE_RANK::D;
  std::int32_t m_UpdatedTime = 0;
  bool m_IsNew = false;
};

// One song for the music shop and the restart screens.
class MusicData {
 public:
  explicit MusicData(MstPtr<Tarsk::MusicMst> musicMst);
  void SetUnlock() { m_IsUnlocked = true; }

  const Tarsk::MusicMst& MusicMst() const { return *m_MusicMst; }
  std::uint32_t MusicId() const { return m_MusicMst->Id(); }
  const std::string& MusicName() const { return m_MusicMst->Name(); }
  const std::string& Artist() const { return m_MusicMst->Artist(); }
  BAND_CATEGORY BandCategory() const { return m_MusicMst->BandCategory(); }
  const std::string& JacketImageName() const { return m_MusicMst->JacketImageName(); }
  std::uint32_t BgmId() const { return m_MusicMst->MasterBgmId(); }
  std::uint32_t PreviewBgmId() const { return m_MusicMst->PreviewMasterBgmId(); }
  OBTAIN_TYPE ObtainType() const { return m_MusicMst->ObtainType(); }
  // None when the music has no shop price row or no live.
  const MstPtr<Tarsk::MusicShopPriceMst>& MusicShopPriceMst() const { return m_MusicShopPriceMst; }
  const MstPtr<Tarsk::LiveMst>& DefaultLiveMst() const { return m_DefaultLiveMst; }
  const Fenlow::GameTime& ReleaseDateTime() const { return m_MusicMst->ReleaseDateTime(); }
  bool IsUnlocked() const { return m_IsUnlocked; }
  std::uint32_t DefaultLiveId() const { return m_DefaultLiveMst ? m_DefaultLiveMst->Id() : 0; }
  std::int32_t Priority() const { return m_MusicShopPriceMst ? m_MusicShopPriceMst->Priority() : 0; }

 private:
  MstPtr<Tarsk::MusicMst> m_MusicMst;
  MstPtr<Tarsk::MusicShopPriceMst> m_MusicShopPriceMst;
  MstPtr<Tarsk::LiveMst> m_DefaultLiveMst;
  bool m_IsUnlocked = false;
};

}  // namespace Tarsk
