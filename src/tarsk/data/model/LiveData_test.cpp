/*
 * Checks how a live turns scores, clears, missions and combos into ranks and marks, and how groups
 * of lives get new marks and a high score rate list. The fixture loads small tables first, because
 * the lives built in the tests take their levels, borders and events from them. Player state is
 * then set on the built objects and read back through their getters. Some tests load a table again
 * partway through to see what follows the new rows and what stays.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "system/Exceptions.h"
#include "tarsk/data/model/HighScoreRate.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/music/LimitedLiveMstTable.h"
#include "tarsk/mst/music/LiveMissionComboMstTable.h"
#include "tarsk/mst/music/LiveMissionMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kBase = 1893456000;  // 2030-01-01 UTC

// Lives 1-3 of music 1 (NORMAL, HARD, MASTER); live 4 of music 2 whose HARD row repeats;
// live 5 is an event live; live 6 is limited. Labels 10, 20 and 21 open at days 10, 20, 20
// after kBase, label 30 at day 21.5.
class LiveDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
        "id,opened_at,closed_at\n"
        "1,2000/01/01 00:00:00,\n"
        "10,2030/01/11 00:00:00,\n"
        "20,2030/01/21 00:00:00,\n"
        "21,2030/01/21 00:00:00,\n"
        "30,2030/01/22 12:00:00,\n"));
    ASSERT_TRUE(WriteAndLoad<MusicMstTable>(
        "id,name,master_release_label_id\n"
        "1,Song,1\n"
        "2,Other Song,1\n"));
    // Only live 1 has a multi score border, and 40003 differs from its plain S border of 40000, so
    // a test can tell which of the two was used.
    ASSERT_TRUE(WriteAndLoad<LiveMstTable>(
        "id,master_music_id,score_c,score_b,score_a,score_s,multi_score_s,master_release_label_id\n"
        "1,1,10000,20000,30000,40000,40003,10\n"
        "2,1,10000,20000,30000,40000,0,20\n"
        "3,1,10000,20000,30000,40000,0,21\n"
        "4,2,10000,20000,30000,40000,0,1\n"
        "5,2,10000,20000,30000,40000,0,1\n"
        "6,2,10000,20000,30000,40000,0,1\n"));
    ASSERT_TRUE(WriteAndLoad<MusicLevelMstTable>(
        "master_music_id,level,level_number,note_data_file_name,master_release_label_id\n"
        "1,NORMAL,5,chart_1_1,1\n"
        "1,HARD,9,chart_1_2,1\n"
        "1,MASTER,14,chart_1_4,1\n"
        "2,HARD,8,first,1\n"
        "2,HARD,9,second,1\n"));
    // The largest CLEAR_COUNT value, 30, stands between 5 and 10, so taking the first or the last
    // row would not give the expected clear S border.
    ASSERT_TRUE(WriteAndLoad<LiveMissionMstTable>(
        "id,type,level,value\n"
        "1,SCORE,NONE,A\n"
        "2,FULL_COMBO,HARD,\n"
        "3,PERFECT_FULL_COMBO,MASTER,\n"
        "4,CLEAR_COUNT,NONE,5\n"
        "5,CLEAR_COUNT,NONE,30\n"
        "6,CLEAR_COUNT,NONE,10\n"));
    ASSERT_TRUE(WriteAndLoad<LiveMissionComboMstTable>(
        "master_music_id,value_list\n"
        "1,[10/20/30/40]\n"));
    ASSERT_TRUE(WriteAndLoad<LimitedLiveMstTable>("id,master_live_id_list\n1,[6]\n"));
    ASSERT_TRUE(WriteAndLoad<EventMstTable>("id,name,type\n7,Festival,STAR\n"));
    ASSERT_TRUE(WriteAndLoad<EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n7,5,1\n"));
    // With a coefficient of 1000, a score of 120000 is worth a rate of 120. The list maximum of 2
    // is smaller than the number of eligible lives in the rate test, so the cut is exercised.
    ASSERT_TRUE(WriteAndLoad<ConstMstTable>(
        "id,value\n"
        "HIGH_SCORE_RATE_COEFFICIENT,1000\n"
        "HIGH_SCORE_RATE_LIST_MAX,2\n"));
  }
  // Builds a new object on each call, so player state set on one live does not show on another of
  // the same id.
  static std::shared_ptr<LiveData> Live(std::uint32_t id) { return std::make_shared<LiveData>(LiveMstTable::Get(id)); }
};

TEST_F(LiveDataTest, ScoreRanksAndMaximumScores) {
  const auto live = Live(1);
  // The scores sit on or just under a border: 9999 misses C by one point and 10000 reaches it,
  // while 29999 and 39999 fall one short of A and S.
  const std::pair<std::int32_t, SCORE_RANK> cases[] = {
      {9999, SCORE_RANK::D}, {10000, SCORE_RANK::C}, {29999, SCORE_RANK::B}, {39999, SCORE_RANK::A}, {40000, SCORE_RANK::S}};
  for (const auto& [score, rank] : cases) EXPECT_EQ(live->GetScoreRank(score), rank) << score;
  // Both expected maximums lie 10000 above their own S border: 40000 gives 50000 and 40003 gives
  // 50003.
  EXPECT_EQ(live->MaxScore(), 50000);
  EXPECT_EQ(live->MaxMultiScore(), 50003);
  EXPECT_EQ(live->GetMultiScoreRank(40003), SCORE_RANK::S);
}

TEST_F(LiveDataTest, HighScoresRatesAndRanks) {
  const auto live = Live(1);
  // Not cleared yet: rank D.
  live->SetPlayerLiveHighScore(LIVE_LEVEL::HARD, 35000);
  // 35000 lies between the A and S borders, so only the missing clear explains the D.
  EXPECT_EQ(live->GetHighScoreRank(LIVE_LEVEL::HARD), SCORE_RANK::D);
  live->SetPlayerLiveClearCount(LIVE_LEVEL::HARD, 1);
  live->SetPlayerLiveHighScore(LIVE_LEVEL::HARD, 123456);
  EXPECT_EQ(live->GetHighScoreRank(LIVE_LEVEL::HARD), SCORE_RANK::S);
  // 123456 over the coefficient 1000 is 123.456, and the fraction is dropped.
  EXPECT_EQ(live->HighScoreRate(), 123);
  // The lower score replaces the one held for HARD, which is why its rank is D further down (2000
  // is under 10000). The best score of the whole live and its rate stay as they were.
  live->SetPlayerLiveHighScore(LIVE_LEVEL::HARD, 2000);
  EXPECT_EQ(live->HighScoreRate(), 123);
  EXPECT_EQ(live->HighestScore(), 123456);
  // An equal score on an easier level keeps the harder one.
  live->SetPlayerLiveHighScore(LIVE_LEVEL::NORMAL, 123456);
  EXPECT_EQ(live->HighestScoreLiveLevel(), LIVE_LEVEL::HARD);
  EXPECT_EQ(live->GetHighScoreRank(LIVE_LEVEL::HARD), SCORE_RANK::D);
  // NONE asks about the live as a whole. It gives D while the best level is HARD, which now holds
  // 2000, and S once MASTER is cleared and holds 123456.
  EXPECT_EQ(live->GetHighScoreRank(LIVE_LEVEL::NONE), SCORE_RANK::D);
  live->SetPlayerLiveClearCount(LIVE_LEVEL::MASTER, 1);
  live->SetPlayerLiveHighScore(LIVE_LEVEL::MASTER, 123456);
  EXPECT_EQ(live->HighestScoreLiveLevel(), LIVE_LEVEL::MASTER);
  EXPECT_EQ(live->GetHighScoreRank(LIVE_LEVEL::NONE), SCORE_RANK::S);
}

TEST_F(LiveDataTest, ALevelTheLiveLacksIsAnErrorOfThatCall) {
  const auto live = Live(1);
  // The live has no EXPERT row. Both setters and GetHighScore throw for it, while the getters
  // further down answer with 0 or false.
  EXPECT_THROW(live->SetPlayerLiveClearCount(LIVE_LEVEL::EXPERT, 1), System::KeyNotFoundException);
  EXPECT_THROW(live->SetPlayerLiveHighScore(LIVE_LEVEL::EXPERT, 50000), System::KeyNotFoundException);
  EXPECT_THROW(live->GetHighScore(LIVE_LEVEL::EXPERT), System::KeyNotFoundException);
  // The rejected 50000 must not have reached the best score of the live before the throw.
  EXPECT_EQ(live->HighestScore(), 0);
  EXPECT_EQ(live->GetClearCount(LIVE_LEVEL::EXPERT), 0);
  EXPECT_FALSE(live->IsFullCombo(LIVE_LEVEL::EXPERT));
  EXPECT_EQ(live->GetMusicLevel(LIVE_LEVEL::EXPERT), 0);
  EXPECT_EQ(live->GetNoteDataFileName(LIVE_LEVEL::MASTER), "chart_1_4");
  EXPECT_EQ(live->GetMusicLevelList(), (std::vector<LIVE_LEVEL>{LIVE_LEVEL::NORMAL, LIVE_LEVEL::HARD, LIVE_LEVEL::MASTER}));
}

TEST_F(LiveDataTest, DuplicateLevelRowsKeepTheFirst) {
  const auto live = Live(4);
  EXPECT_EQ(live->LevelDataTable().size(), 1u);
  EXPECT_EQ(live->GetNoteDataFileName(LIVE_LEVEL::HARD), "first");
  EXPECT_EQ(live->GetMusicLevel(LIVE_LEVEL::HARD), 8);
}

TEST_F(LiveDataTest, MissionsComboSAndClearS) {
  const auto live = Live(1);
  // 404 has no mission row. It adds no rank or combo mark, but it still counts among the four kept
  // ids.
  const std::uint32_t missions[] = {1, 2, 3, 404};
  live->AddClearMission(missions);
  EXPECT_EQ(live->ClearScoreRank(), SCORE_RANK::A);
  EXPECT_TRUE(live->IsFullCombo(LIVE_LEVEL::HARD));
  // Mission 2 names HARD, so its full combo does not spread to the other levels.
  EXPECT_FALSE(live->IsFullCombo(LIVE_LEVEL::NORMAL));
  EXPECT_TRUE(live->IsPerfectFullCombo(LIVE_LEVEL::MASTER));
  EXPECT_EQ(live->ClearLiveMissionIdList().size(), 4u);

  // The live-wide best combo against the fourth entry (40).
  live->SetPayerLiveMaxCombo(LIVE_LEVEL::MASTER, 45);
  // The later, lower combo must not pull the live's best down from 45, or the combo S below would
  // fail.
  live->SetPayerLiveMaxCombo(LIVE_LEVEL::NORMAL, 10);
  // NORMAL itself reached only 10, yet it gets the mark because the 45 made on MASTER passes 40.
  live->SetPlayerLiveComboS(LIVE_LEVEL::NORMAL);
  EXPECT_TRUE(live->IsComboS(LIVE_LEVEL::NORMAL));
  EXPECT_TRUE(live->IsComboS(LIVE_LEVEL::NONE));
  EXPECT_FALSE(live->IsComboS(LIVE_LEVEL::EXPERT));
  EXPECT_FALSE(live->IsComboS(LIVE_LEVEL::HARD));

  // Clears are added up over the levels: 29 on NORMAL falls one short of 30, and a single clear on
  // HARD completes it.
  live->SetPlayerLiveClearCount(LIVE_LEVEL::NORMAL, 29);
  EXPECT_FALSE(live->IsClearS());
  live->SetPlayerLiveClearCount(LIVE_LEVEL::HARD, 1);
  EXPECT_TRUE(live->IsClearS());
}

TEST_F(LiveDataTest, EventLivesAndLimitedLives) {
  const auto event = Live(5);
  EXPECT_TRUE(event->IsUnlocked());
  EXPECT_TRUE(event->IsEventLive());
  EXPECT_EQ(event->EventType(), EVENT_TYPE::STAR);
  // With the event row gone, UpdateEventMst ends the event live state, but the event type found
  // earlier is kept.
  ASSERT_TRUE(WriteAndLoad<EventLiveMstTable>("master_event_id,master_live_id,master_release_label_id\n"));
  event->UpdateEventMst();
  EXPECT_FALSE(event->IsEventLive());
  EXPECT_EQ(event->EventType(), EVENT_TYPE::STAR);
  EXPECT_FALSE(Live(1)->IsUnlocked());
  EXPECT_TRUE(Live(6)->IsLimitedLive());
  EXPECT_FALSE(Live(4)->IsLimitedLive());
}

TEST_F(LiveDataTest, NewMarksGoToTheNearestReleaseTime) {
  // The shared pointers own the lives and the vector holds plain pointers, so these locals must
  // outlive the SetIsNew calls.
  const auto day10 = Live(1), day20 = Live(2), day20b = Live(3);
  std::vector<LiveData*> lives = {day10.get(), day20.get(), day20b.get()};
  // At day 21 the releases are 11, 1 and 1 days away. The two lives at the same distance are both
  // marked, though their labels differ.
  Fenlow::GameTime::SetBaseTime(kBase + 21 * kDay);
  LiveData::SetIsNew(lives);
  EXPECT_FALSE(day10->IsNew());
  EXPECT_TRUE(day20->IsNew());
  EXPECT_TRUE(day20b->IsNew());

  // A cleared live is never new.
  day20b->SetPlayerLiveClearCount(LIVE_LEVEL::NORMAL, 1);
  LiveData::SetIsNew(lives);
  EXPECT_FALSE(day20b->IsNew());
  EXPECT_TRUE(day20->IsNew());
}

TEST_F(LiveDataTest, AnUnreleasedNearerLiveLeavesTheMarks) {
  // The reload replaces the fixture's lives, and live 7 opens at day 21.5.
  ASSERT_TRUE(WriteAndLoad<LiveMstTable>(
      "id,master_music_id,master_release_label_id\n"
      "1,1,10\n"
      "2,1,20\n"
      "7,1,30\n"));
  const auto day10 = Live(1), day20 = Live(2), later = Live(7);
  // Set beforehand so the test can tell marks left alone from marks cleared and worked out again.
  day10->SetNew(true);
  std::vector<LiveData*> lives = {day10.get(), day20.get(), later.get()};
  // At day 21 the release half a day later is the nearest; that live is not available yet.
  Fenlow::GameTime::SetBaseTime(kBase + 21 * kDay);
  // The distances are 11, 1 and 0.5 days. Live 7 wins but is not open, and the mark does not pass
  // on to live 2 as the next nearest.
  LiveData::SetIsNew(lives);
  EXPECT_TRUE(day10->IsNew());
  EXPECT_FALSE(day20->IsNew());
  EXPECT_FALSE(later->IsNew());
}

TEST_F(LiveDataTest, HighScoreRateListTakesTheBestLives) {
  std::vector<std::shared_ptr<const LiveData>> lives;
  // The score goes to the first level the live has, so the helper works for lives with different
  // levels. All changes come before the push, since the list holds the lives as const.
  const auto add = [&](std::uint32_t liveId, std::int32_t score, std::int32_t updated, bool unlock) {
    auto live = Live(liveId);
    if (unlock) live->SetUnlock();
    const LIVE_LEVEL level = live->LevelDataTable().front().first;
    live->SetPlayerLiveHighScore(level, score);
    live->SetUpdatedTime(updated);
    lives.push_back(live);
  };
  // The rates are 120, 150, 150, 900 and 900. The two highest are left out as locked and limited,
  // and live 1 falls to the limit of 2. Lives 3 and 2 tie at 150, so the later update time, 20
  // against 10, puts live 3 first.
  add(1, 120000, 5, true);
  add(2, 150000, 10, true);
  add(3, 150000, 20, true);
  add(4, 900000, 30, false);  // locked
  add(6, 900000, 30, true);   // limited
  const auto list = HighScoreRateUtils::CreateHighScoreRateDataList(lives);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].LiveData->LiveId(), 3u);
  EXPECT_EQ(list[1].LiveData->LiveId(), 2u);
  // The total covers the listed lives only: 150 + 150, without live 1's 120.
  EXPECT_EQ(HighScoreRateUtils::GetTotalHighScoreRate(lives), 300);

  // This table drops the coefficient row as well, and a limit of 0 must give an empty list and a
  // total of 0.
  ASSERT_TRUE(WriteAndLoad<ConstMstTable>("id,value\nHIGH_SCORE_RATE_LIST_MAX,0\n"));
  EXPECT_TRUE(HighScoreRateUtils::CreateHighScoreRateDataList(lives).empty());
  EXPECT_EQ(HighScoreRateUtils::GetTotalHighScoreRate(lives), 0);

  ProtocolData::HighScoreRateDetail detail;
  detail.master_live_id = 2;
  detail.level = static_cast<std::int32_t>(LIVE_LEVEL::HARD);
  detail.rate = 77;
  // The rate of a friend's entry comes straight from the record. The live built for it holds no
  // score, so 77 could not have been worked out from one.
  const auto friendEntry = HighScoreRateUtils::HighScoreRateData::CreateFriendacherPointData(detail);
  EXPECT_EQ(friendEntry.Rate, 77);
  EXPECT_EQ(friendEntry.LiveLevel, LIVE_LEVEL::HARD);
  EXPECT_EQ(friendEntry.LiveData->HighestScore(), 0);
  EXPECT_EQ(friendEntry.UpdatedTime, 0);
}

}  // namespace
}  // namespace Tarsk
