// Loads every sample source table of this module's tables through the master-file path and
// checks that the sample game's ids refer to rows that exist.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/music/LimitedLiveMstTable.h"
#include "tarsk/mst/music/LiveBoostMstTable.h"
#include "tarsk/mst/music/LiveClearRewardMstTable.h"
#include "tarsk/mst/music/LiveComboMstTable.h"
#include "tarsk/mst/music/LiveConditionMstTable.h"
#include "tarsk/mst/music/LiveEffectValueMstTable.h"
#include "tarsk/mst/music/LiveInputResultMstTable.h"
#include "tarsk/mst/music/LiveLaneSkinMstTable.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"
#include "tarsk/mst/music/LiveMissionRewardMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/mst/music/LiveRecommendListMstTable.h"
#include "tarsk/mst/music/LiveRecommendMstTable.h"
#include "tarsk/mst/music/LiveRewardMstTable.h"
#include "tarsk/mst/music/LiveRewardSettingMstTable.h"
#include "tarsk/mst/music/LiveRuleMstTable.h"
#include "tarsk/mst/music/LiveTapEffectMstTable.h"
#include "tarsk/mst/music/LiveTapSeMstTable.h"
#include "tarsk/mst/music/MusicLevelMstTable.h"
#include "tarsk/mst/music/MusicMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"
#include "tarsk/mst/music/RhythmIconMstTable.h"

namespace Tarsk {
namespace {

// Carries a pack of table types as an empty value, so that a function template can deduce the pack
// from an ordinary argument.
template <class... Tables>
struct TableList {};

using MusicTables =
    TableList<MusicMstTable, MusicLevelMstTable, MusicShopPriceMstTable, RhythmIconMstTable, LimitedLiveMstTable,
              LiveBoostMstTable, LiveInputResultMstTable, LiveComboMstTable, LiveConditionMstTable, LiveRuleMstTable,
              LiveLaneSkinMstTable, LiveTapEffectMstTable, LiveTapSeMstTable, LiveEffectValueMstTable,
              LiveRewardMstTable, LiveRewardSettingMstTable, LiveClearRewardMstTable, LiveMissionMstTable,
              LiveMissionComboMstTable, LiveMissionRewardMstTable, LiveRankingRewardMstTable, LiveRecommendMstTable,
              LiveRecommendListMstTable>;

// The argument is unnamed because only its type matters: passing MusicTables{} deduces Tables, and
// the whole pack then goes to a single Load call.
template <class... Tables>
void LoadSamples(TableList<Tables...>) {
  // Only label 1 is passed here. LiveMstTable is left out of MusicTables because SetUp loads it
  // separately with kLabels.
  SampleTesting::Load<Tables...>({1});
}

class MusicSampleDataTest : public ::Testing::EngineTest {
 protected:
  // The base fixture is set up before the tables are loaded, and both loads finish before a test
  // body runs, so the tests can query the tables at once.
  void SetUp() override {
    EngineTest::SetUp();
    LoadSamples(MusicTables{});
    // The events' own lives open with their events.
    SampleTesting::Load<LiveMstTable>(SampleTesting::kLabels);
  }
};

// Looks closely at songs 1 to 5, although the table holds 12. The ASSERT lines end the test where
// the following lines would otherwise use a null row or index past the end of a short list.
TEST_F(MusicSampleDataTest, FiveSongsWithFourLevelsAndTheirCharts) {
  const LIVE_LEVEL levels[] = {LIVE_LEVEL::NORMAL, LIVE_LEVEL::HARD, LIVE_LEVEL::EXPERT, LIVE_LEVEL::MASTER};
  // An exact count, so adding or dropping a song in the sample source makes this line fail.
  ASSERT_EQ(MusicMstTable::Count(), 12);
  for (std::uint32_t song = 1; song <= 5; ++song) {
    SCOPED_TRACE(song);
    auto music = MusicMstTable::Get(song);
    ASSERT_NE(music, nullptr);
    EXPECT_GT(music->ReleaseDateTime().UnixTime(), 0);
    EXPECT_TRUE(music->MasterGroupId() == 1 || music->MasterGroupId() == 2);
    auto list = MusicLevelMstTable::GetMstListForMusic(song);
    ASSERT_EQ(list->size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
      const auto& level = (*list)[i];
      EXPECT_EQ(level->Level(), levels[i]);
      // The chart name ends in the numeric value of the level, not in the loop index, so
      // renumbering LIVE_LEVEL would break the match with the stored names.
      const auto n = static_cast<std::int32_t>(levels[i]);
      EXPECT_EQ(level->NoteDataFileName(), "chart_" + std::to_string(song) + "_" + std::to_string(n));
      EXPECT_GT(level->FullCombo(), 0);
      EXPECT_GT(level->ScoreCoeff(), 0.0f);
    }
    auto combo = LiveMissionComboMstTable::Get(song);
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->ValueList().size(), 4u);
    // is_sorted accepts equal neighbours: 50, 50, 80 would pass, while 80, 50 would not.
    EXPECT_TRUE(std::is_sorted(combo->ValueList().begin(), combo->ValueList().end()));
  }
  // Checked from price to song only, so a song without a shop price is accepted.
  for (const auto& price : MusicShopPriceMstTable::Items()) EXPECT_TRUE(MusicMstTable::Has(price->MasterMusicId()));
}

// Every song has its free live, song * 10 + 1, which plays at each of the song's levels; the
// other lives are the events' own (event * 1000 + song).
TEST_F(MusicSampleDataTest, EverySongHasOneFreeLive) {
  // First direction, from song to live. A song whose free live is missing ends the test, since the
  // row is used right after.
  for (const auto& music : MusicMstTable::Items()) {
    SCOPED_TRACE(music->Id());
    // Song 3 gives 3 * 10 + 1 = 31, and song 12 gives 121.
    auto live = LiveMstTable::Get(music->Id() * 10 + 1);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->MasterMusicId(), music->Id());
    EXPECT_EQ(live->MasterReleaseLabelId(), 1u);
    const auto levels = MusicLevelMstTable::GetMstListForMusic(music->Id());
    ASSERT_TRUE(levels);
    // Two levels are enough here; exactly four are required only of songs 1 to 5 in the test
    // above.
    EXPECT_GE(levels->size(), 2u);
  }
  // Second direction, from live to song: each loaded live must fit one of the two id patterns, so
  // a stray id fails even when the first loop never asked for it.
  for (const auto& live : LiveMstTable::Items()) {
    SCOPED_TRACE(live->Id());
    // The two ranges cannot meet with this data: 12 songs put the free lives at 121 or below,
    // while the lives of event 1 start at 1001. Live 2003 must play song 3, as 2003 % 1000 = 3.
    if (live->Id() < 1000) {
      EXPECT_EQ(live->Id(), live->MasterMusicId() * 10 + 1);
    } else {
      EXPECT_EQ(live->Id() % 1000, live->MasterMusicId());
    }
  }
}

// Follows the ids stored in the music tables and requires that each one checked here leads to a
// row, so a sample edit that removes a row still in use is noticed.
TEST_F(MusicSampleDataTest, LivesReferToExistingRows) {
  // The settings name rewards by id alone, so the ids are gathered once into a set and each
  // reference becomes a plain lookup.
  std::set<std::uint32_t> rewardSets;
  for (const auto& reward : LiveRewardMstTable::Items()) rewardSets.insert(reward->Id());
  for (const auto& live : LiveMstTable::Items()) {
    SCOPED_TRACE(live->Id());
    EXPECT_TRUE(MusicMstTable::Has(live->MasterMusicId()));
    EXPECT_TRUE(LiveEffectValueMstTable::Has(live->LiveEffectValueId()));
    EXPECT_LT(live->ScoreC(), live->ScoreB());
    EXPECT_LT(live->ScoreA(), live->ScoreS());
    // A live's setting id needs a FREE row for each of these four ranks; a gap at one rank ends
    // the test before the null row is used.
    for (SCORE_RANK rank : {SCORE_RANK::C, SCORE_RANK::B, SCORE_RANK::A, SCORE_RANK::S}) {
      auto setting = LiveRewardSettingMstTable::Get(live->MasterLiveRewardSettingId(), LIVE_MODE::FREE, rank);
      ASSERT_NE(setting, nullptr);
      EXPECT_TRUE(rewardSets.count(setting->EnsuredMasterLiveRewardId()));
      // Both id lists may be empty, as the loops then check nothing, whereas the ensured reward id
      // must exist at each rank.
      for (auto id : setting->MasterLiveRewardIdList()) EXPECT_TRUE(rewardSets.count(id));
      for (auto id : setting->RareMasterLiveRewardIdList()) EXPECT_TRUE(rewardSets.count(id));
    }
  }
  for (const auto& clear : LiveClearRewardMstTable::Items()) EXPECT_TRUE(LiveMstTable::Has(clear->MasterLiveId()));
  for (const auto& limited : LimitedLiveMstTable::Items()) {
    // Needed beside the loop, which would pass an empty list without checking anything.
    EXPECT_FALSE(limited->MasterLiveIdList().empty());
    for (auto id : limited->MasterLiveIdList()) EXPECT_TRUE(LiveMstTable::Has(id));
  }
  for (const auto& condition : LiveConditionMstTable::Items()) EXPECT_TRUE(LiveMstTable::Has(condition->MasterLiveId()));
  for (const auto& rule : LiveRuleMstTable::Items()) EXPECT_TRUE(LiveMstTable::Has(rule->MasterLiveId()));
  for (const auto& member : LiveRecommendListMstTable::Items()) {
    EXPECT_TRUE(LiveRecommendMstTable::Has(member->MasterLiveRecommendId()));
    EXPECT_TRUE(LiveMstTable::Has(member->MasterLiveId()));
  }
}

TEST_F(MusicSampleDataTest, JudgementRowsMissionsAndDefaultSkins) {
  // Starting at zero forces the first judgement's windows to be positive; after that each must be
  // strictly wider than the one before.
  float window = 0.0f;
  float sliderWindow = 0.0f;
  // The order of this list is the rule under test, from the narrowest window (PERFECT) to the
  // widest (MISS).
  for (auto type : {INPUT_RESULT_TYPE::PERFECT, INPUT_RESULT_TYPE::GREAT, INPUT_RESULT_TYPE::GOOD,
                    INPUT_RESULT_TYPE::BAD, INPUT_RESULT_TYPE::MISS}) {
    auto row = LiveInputResultMstTable::Get(type);
    ASSERT_NE(row, nullptr);
    EXPECT_GT(row->OffsetTimeSec(), window);
    EXPECT_GT(row->OffsetTimeSecSlider(), sliderWindow);
    window = row->OffsetTimeSec();
    sliderWindow = row->OffsetTimeSecSlider();
  }
  EXPECT_TRUE(LiveComboMstTable::Has(0));
  EXPECT_TRUE(LiveBoostMstTable::Has(1));

  for (const auto& mission : LiveMissionMstTable::Items()) {
    SCOPED_TRACE(mission->Id());
    // Looked up with 1 as the second key part, so a reward id that has rows only under other
    // values there fails.
    EXPECT_TRUE(LiveMissionRewardMstTable::Has(mission->MasterLiveMissionRewardId(), 1));
  }
  // Bound to the interface type, so the checks below go through IRewardMst and not through the
  // row's own type.
  const IRewardMst& reward = *LiveMissionRewardMstTable::Items()[0];
  EXPECT_EQ(reward.Id(), 1u);
  EXPECT_EQ(reward.GiveType(), GIVE_TYPE::GIFT);
  EXPECT_GT(reward.Amount(), 0);

  // Row 1 has to exist in each of these four tables.
  EXPECT_TRUE(LiveLaneSkinMstTable::Has(1));
  EXPECT_TRUE(LiveTapEffectMstTable::Has(1));
  EXPECT_TRUE(LiveTapSeMstTable::Has(1));
  EXPECT_TRUE(RhythmIconMstTable::Has(1));
}

}  // namespace
}  // namespace Tarsk
