/*
 * Drives the live manager through protocol pushes and prepared server answers and checks what the
 * lives, the snapshot and the save data hold afterwards. The fixture loads small master tables,
 * holds the clock and gives the player known points, experience and stamina, so expected values
 * can be worked out by hand. Answers arrive only while RunUntil or Settle runs; checks placed
 * between a Send call and that wait therefore show what the call did by itself.
 */
#include "tarsk/data/managers/MngLiveData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/managers/testing/ManagerTables.h"
#include "tarsk/data/managers/testing/ManagerTest.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/LiveDataPort.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "tarsk/mst/music/LiveMstTable.h"

namespace Tarsk {
namespace {

using ManagerTesting::kNow;
using ManagerTesting::ManagerTest;

// Stands in for the player's belongings. Only points can be set; the other amounts read as zero.
struct Points final : IHeldAmounts {
  std::map<POINT_TYPE, std::int64_t> points;
  std::int64_t TotalGemAmount() const override { return 0; }
  std::int64_t ChargeGemAmount() const override { return 0; }
  std::int64_t GetCardSubAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetItemAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetPointAmount(POINT_TYPE type) const override {
    // Uses find because operator[] would insert an entry and cannot be called in a const method. A
    // type that was not set counts as zero.
    const auto it = points.find(type);
    return it == points.end() ? 0 : it->second;
  }
  std::int64_t GetEventPointAmount(std::uint32_t) const override { return 0; }
};

// Builds one pushed record. The level travels as a number, for example 2 for HARD, and the combo
// and update time are fixed because no test here looks at them.
ProtocolData::Live Record(std::uint32_t liveId, LIVE_LEVEL level, std::int32_t clears, std::int32_t highScore,
                          std::uint8_t autoEnable = 0) {
  ProtocolData::Live live;
  live.master_live_id = liveId;
  live.level = static_cast<std::int32_t>(level);
  live.clear_count = clears;
  live.high_score = highScore;
  live.max_combo = 100;
  live.auto_enable = autoEnable;
  live.updated_time = kNow - 10;
  return live;
}

class LiveManagerTest : public ManagerTest {
 protected:
  // Stamina grows with time, so the clock must stand still for an exact value such as 42 to be
  // expected.
  LiveManagerTest() : ManagerTest(GameClock::Held) {}
  void SetUp() override {
    ManagerTest::SetUp();
    ASSERT_TRUE(ManagerTesting::LoadLiveTables());
    // Rank 2 begins at 100 exp, so the 150 exp pushed below puts the player at rank 2. The start
    // test finds that 2 in the snapshot.
    ASSERT_TRUE(MstTesting::WriteAndLoad<UserRankMstTable>("rank,exp,max_lp\n1,0,50\n2,100,60\n"));
    held = std::make_shared<Points>();
    // These are the amounts held before a live. The gains expected in the tests are the answer's
    // totals minus these numbers.
    held->points = {{POINT_TYPE::COIN, 100}, {POINT_TYPE::SEAL, 5}};
    HeldAmounts::Set(held);
    MngUserData::SetAchievementRankReporter([](std::int32_t) {});
    // The tables have to be loaded by now, because CreateWithMst builds the lives from them.
    MngLiveData::Init();
    MngLiveData::CreateWithMst();
    MngStaminaData::Init();
    ProtocolData::User user;
    user.exp = 150;
    Protocol::OnUpdateUserNotify().Invoke(user);
    // The record is 600 old and a point comes back every 300, so the 40 stored here reads as 42 at
    // the held time.
    ProtocolData::Stamina stamina{40, kNow - 600};
    Protocol::OnUpdateStaminaNotify().Invoke(stamina);
  }
  // Kept so that a test can change the held points after HeldAmounts has been given the object.
  std::shared_ptr<Points> held;
};

TEST_F(LiveManagerTest, PushedRecordsReachTheLivesOfTheTableOnly) {
  const auto live = MngLiveData::GetLiveData(1);
  ASSERT_TRUE(live);
  ASSERT_EQ(MngLiveData::LiveDataList().size(), 4u);
  // The fourth live has id 5, so a position in the list must not be used as a live id.
  EXPECT_EQ(MngLiveData::LiveDataList()[3]->LiveId(), 5u);
  // The unusable rows come first on purpose: they must be skipped one by one, without stopping the
  // valid last row from being applied.
  Protocol::OnUpdateLiveListNotify().Invoke({Record(0, LIVE_LEVEL::NORMAL, 1, 1), Record(99, LIVE_LEVEL::NORMAL, 1, 1),
                                             Record(1, LIVE_LEVEL::EXPERT, 1, 1),  // a level the live lacks
                                             Record(1, LIVE_LEVEL::HARD, 2, 35000, 2)});
  EXPECT_EQ(live->GetClearCount(LIVE_LEVEL::HARD), 2);
  EXPECT_EQ(live->GetHighScore(LIVE_LEVEL::HARD), 35000);
  EXPECT_TRUE(live->IsAutoEnable(LIVE_LEVEL::HARD)) << "auto_enable 2 counts as enabled";
  // The HARD record must not spill over into another level of the same live.
  EXPECT_EQ(live->GetClearCount(LIVE_LEVEL::NORMAL), 0);

  // The second entry names a live outside the table and must do no harm.
  Protocol::OnUpdateLiveMissionListNotify().Invoke({{1, {4, 5}}, {99, {6}}});
  EXPECT_TRUE(live->ClearLiveMissionIdList().contains(5));

  // The data model reaches the same objects through its ports once they are installed.
  EXPECT_EQ(LiveDataPort::GetLiveData(1), nullptr);
  MngLiveData::InstallPorts();
  // Compares addresses: the port hands out the manager's own object, not a copy that would miss
  // later updates.
  EXPECT_EQ(LiveDataPort::GetLiveData(1), live.get());

  // Before the table is seeded (reset, offline mode) a push changes nothing.
  MngLiveData::Init();
  Protocol::OnUpdateLiveListNotify().Invoke({Record(1, LIVE_LEVEL::HARD, 9, 1)});
  EXPECT_TRUE(MngLiveData::LiveDataList().empty());
  EXPECT_EQ(live->GetClearCount(LIVE_LEVEL::HARD), 2) << "a held object no longer receives updates";
}

// A record refreshes the new marks over every live of the manager: the available, uncleared
// lives released nearest to now are new, whichever live the record was for; a cleared one is not.
TEST_F(LiveManagerTest, ARecordRefreshesTheNewMarksOfEveryLive) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
      "id,opened_at,closed_at\n"
      "1,2000/01/01 00:00:00,\n"
      "2,2025/12/20 00:00:00,\n"
      "9,2030/01/01 00:00:00,\n"));
  // Live 1 takes the label opened in 2000 and live 2 the one opened in December 2025, so live 2 is
  // the one released nearest to now.
  ASSERT_TRUE(MstTesting::WriteAndLoad<LiveMstTable>(
      "id,master_music_id,score_c,score_b,score_a,score_s,master_release_label_id\n"
      "1,1,10000,20000,30000,40000,1\n"
      "2,1,10000,20000,30000,40000,2\n"));
  // The fixture built its lives from the earlier tables. They have to be rebuilt to see the new
  // rows, and the pointers must be fetched after that.
  MngLiveData::Init();
  MngLiveData::CreateWithMst();
  const auto old = MngLiveData::GetLiveData(1);
  const auto recent = MngLiveData::GetLiveData(2);
  ASSERT_TRUE(old && recent);
  // Zero clears keep live 1 uncleared, so only its old release date can stop it from being new.
  Protocol::OnUpdateLiveListNotify().Invoke({Record(1, LIVE_LEVEL::NORMAL, 0, 0)});
  EXPECT_FALSE(old->IsNew());
  EXPECT_TRUE(recent->IsNew()) << "the live released nearest to now is new without a record of its own";
  Protocol::OnUpdateLiveListNotify().Invoke({Record(2, LIVE_LEVEL::NORMAL, 1, 100)});
  EXPECT_FALSE(recent->IsNew()) << "a cleared live is not new";
  // Once the newest live is cleared, the mark does not pass on to the next older one.
  EXPECT_FALSE(old->IsNew());
}

TEST_F(LiveManagerTest, UnlockedMusicUnlocksItsLivesButNeverEventLivesAndDecidesTheDataErrorTest) {
  EXPECT_TRUE(MngLiveData::IsCheckDataError());
  // The ids in this push are music ids. Music 3 belongs to live 5, an event live, so the push must
  // not end the data error.
  Protocol::OnUpdateMusicListNotify().Invoke({3});
  ASSERT_TRUE(MngLiveData::GetLiveData(5)->IsEventLive());
  EXPECT_TRUE(MngLiveData::IsCheckDataError()) << "event lives do not count";
  // Music 1 has two lives, and a single id unlocks both.
  Protocol::OnUpdateMusicListNotify().Invoke({1});
  EXPECT_TRUE(MngLiveData::GetLiveData(1)->IsUnlocked());
  EXPECT_TRUE(MngLiveData::GetLiveData(2)->IsUnlocked());
  EXPECT_FALSE(MngLiveData::IsCheckDataError());
  EXPECT_TRUE(MngLiveData::IsExistLiveDataOfLevel(1, LIVE_LEVEL::HARD));
  EXPECT_FALSE(MngLiveData::IsExistLiveDataOfLevel(1, LIVE_LEVEL::EXPERT));
  // An id without a live gives false, just as a missing level does.
  EXPECT_FALSE(MngLiveData::IsExistLiveDataOfLevel(42, LIVE_LEVEL::NORMAL));
}

TEST_F(LiveManagerTest, AStartTakesTheBeforeHalfAndTheEndFillsTheAfterHalfBeforeTheCallerRuns) {
  Protocol::OnUpdateMusicListNotify().Invoke({1});
  Protocol::OnUpdateLiveListNotify().Invoke({Record(1, LIVE_LEVEL::HARD, 1, 35000)});
  bool started = false;
  // The third argument is sent as live_boost and the fourth as deck_slot, as the expected body
  // below shows; the two flags are sent as 0 or 1.
  MngLiveData::SendLiveStart(1, LIVE_LEVEL::HARD, 2, 3, true, 0, 77, false, [&] { started = true; },
                             [](RESULT_CODE) { FAIL(); });
  // No answer has been handled yet, so the values below come from the call itself. The reference
  // is used again after the end and then shows the finished snapshot.
  const auto& result = MngLiveData::ResultData();
  EXPECT_EQ(result.RankRateBeforeLive.integer, 2);
  EXPECT_EQ(result.HighScoreBeforeLive, 35000);
  EXPECT_EQ(result.TeacherPointBeforeLive, 35);
  EXPECT_EQ(result.TotalTeacherPointBeforeLive, 35);
  // At this point the two entries are the held coins and seals, not yet gains.
  ASSERT_EQ(result.RewardPointList.size(), 2u);
  ASSERT_TRUE(RunUntil([&] { return started; }));
  EXPECT_EQ(LastBody(),
            R"({"master_live_id":1,"level":2,"deck_slot":3,"live_boost":2,"auto_play":1,"master_event_id":0,)"
            R"("guest_user_id":77,"is_omakase":0})");

  // Another answer reported cleared missions during the live; the end answer reports none.
  Protocol::OnClearMissionListNotify().Invoke({31, 32});
  // Point amounts in an answer are totals, not gains. Coins go from 100 to 130, seals are left
  // out, and type 3 was not among the held points, which gives the three cases checked below.
  Answer("live_end", R"({"stamina":{"stamina":5,"last_updated_time":)" + std::to_string(kNow) +
                         R"(},"reward_list":[{"type":1,"value":0,"amount":3}],)"
                         R"("point_list":[{"type":1,"amount":130},{"type":3,"amount":4}],)"
                         R"("clear_master_live_mission_ids":[2],"event_ranking_data":{"event_point_rank":12},)"
                         R"("character_list":[{"master_character_id":11,"exp":50,"before_exp":20}],"total_score":777})");
  ProtocolData::LiveScore score;
  score.score = 41000;
  // Two empty entries are enough to show that the nested list reaches the snapshot together with
  // the score.
  score.skill_log_list.resize(2);
  bool ended = false;
  // Starts at a value that stamina does not take, so a callback that never ran cannot look like a
  // reading of zero.
  std::int32_t staminaSeen = -1;
  std::vector<std::uint32_t> historySeen;
  // Stamina and history are read inside the callback, because reading them afterwards would not
  // prove that they were updated before it ran.
  MngLiveData::SendLiveEnd(1, LIVE_LEVEL::HARD, score, 20, 0, 2, [&] {
    ended = true;
    staminaSeen = MngStaminaData::Stamina();
    historySeen = MngSaveData::LiveSaveData().HistoryLiveIdList();
  });
  // Checked before the answer is handled; its stamina record would bring the value down to 5.
  EXPECT_EQ(result.StaminaBeforeLive, 42) << "40 two intervals ago";
  ASSERT_TRUE(RunUntil([&] { return ended; }));
  EXPECT_EQ(staminaSeen, 5) << "the answer's stamina record arrived before the completion";
  EXPECT_EQ(historySeen, std::vector<std::uint32_t>{1});
  EXPECT_EQ(result.UseStaminaLive, 20u);
  EXPECT_EQ(result.UseLiveBoostValue, 2);
  EXPECT_EQ(result.Score.score, 41000);
  EXPECT_EQ(result.Score.skill_log_list.size(), 2u);
  ASSERT_EQ(result.RewardList.size(), 1u);
  ASSERT_EQ(result.RewardPointList.size(), 3u);
  EXPECT_EQ(result.RewardPointList[0].amount, 30) << "coins gained";
  EXPECT_EQ(result.RewardPointList[1].amount, 0) << "seals the answer does not list gained nothing";
  EXPECT_EQ(result.RewardPointList[2].amount, 4) << "a type only the answer lists comes in whole";
  // The end answer names no cleared missions, so these ids can only come from the push sent during
  // the live.
  EXPECT_EQ(result.ClearMissionIdList, (std::vector<std::uint32_t>{31, 32}));
  EXPECT_EQ(result.ClearLiveMissionIdList, std::vector<std::uint32_t>{2});
  EXPECT_EQ(result.EventPointRank, 12u);
  EXPECT_EQ(result.CharacterList.size(), 1u);
  EXPECT_EQ(result.StarEventLiveScore, 777u);
  // The ids were moved, not copied. If they stayed, the next live would report them again.
  EXPECT_TRUE(MngLiveData::ResultClearMissionIdList().empty());
  // The cleared live mission goes to the live itself as well as to the snapshot.
  EXPECT_TRUE(MngLiveData::GetLiveData(1)->ClearLiveMissionIdList().contains(2));
}

TEST_F(LiveManagerTest, AFailedEndCallsNothingBackAndLeavesTheSnapshot) {
  // This start has to succeed, so that the snapshot holds the 100 coins which the failed end must
  // leave alone.
  MngLiveData::SendLiveStart(1, LIVE_LEVEL::NORMAL, 1, 1, false, 0, 0, false, [] {}, [](RESULT_CODE) {});
  ASSERT_TRUE(Settle(1));
  Fail("live_end");
  int completions = 0;
  MngLiveData::SendLiveEnd(1, LIVE_LEVEL::NORMAL, {}, 10, 0, 1, [&] { ++completions; });
  // A failed end runs no callback to wait for, so the test waits by the number of calls sent so
  // far, which is two.
  ASSERT_TRUE(Settle(2));
  EXPECT_EQ(completions, 0);
  // Still the amount held at the start. A processed end would have replaced it with a gain.
  EXPECT_EQ(MngLiveData::ResultData().RewardPointList[0].amount, 100);
  EXPECT_TRUE(MngSaveData::LiveSaveData().HistoryLiveIdList().empty());

  Fail("live_start");
  std::vector<RESULT_CODE> errors;
  MngLiveData::SendLiveStart(1, LIVE_LEVEL::NORMAL, 1, 1, false, 0, 0, false, [&] { ++completions; },
                             [&](RESULT_CODE code) { errors.push_back(code); });
  // Unlike the end above, a failed start does report back, so the test can wait for the error
  // itself.
  ASSERT_TRUE(RunUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<RESULT_CODE>{RESULT_CODE::ERROR_USER_STAMINA_SHORTAGE});
  EXPECT_EQ(completions, 0);
}

TEST_F(LiveManagerTest, ASkipTakesNoBeforeLiveRecordsAndCostsTheBoostRowOnlyOutsideEvents) {
  // The live has a record, so the high score of 0 below shows that a skip does not read it, rather
  // than that there was nothing to read.
  Protocol::OnUpdateLiveListNotify().Invoke({Record(1, LIVE_LEVEL::HARD, 1, 35000)});
  bool done = false;
  MngLiveData::SendLiveSkip(*MngLiveData::GetLiveData(1), 2, 2, 0, [&] { done = true; }, [](RESULT_CODE) {});
  const auto& result = MngLiveData::ResultData();
  EXPECT_EQ(result.RankRateBeforeLive.integer, 1);
  EXPECT_EQ(result.HighScoreBeforeLive, 0);
  // Set by the call itself: a boost of 2 costs 20 LP here, and the cost is known before the answer
  // arrives.
  EXPECT_EQ(result.UseStaminaLive, 20u);
  EXPECT_EQ(result.UseLiveBoostValue, 2);
  EXPECT_EQ(result.StaminaBeforeLive, 42);
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_EQ(LastBody(), R"({"master_live_id":1,"deck_slot":2,"live_boost":2,"master_event_id":0})");
  EXPECT_EQ(MngSaveData::LiveSaveData().HistoryLiveIdList(), std::vector<std::uint32_t>{1});

  // The earlier reference now shows this second skip. Its cost of 0 replaces the 20 of the first
  // one.
  MngLiveData::SendLiveSkip(*MngLiveData::GetLiveData(5), 2, 2, 7, [] {}, [](RESULT_CODE) {});
  EXPECT_EQ(result.UseStaminaLive, 0u) << "an event live costs no LP";
  ASSERT_TRUE(Settle(2));
}

TEST_F(LiveManagerTest, AMissRatioPenaltyPushesOnlyUserAndStaminaAndKeepsTheStartsSnapshot) {
  MngLiveData::SendMultiLiveStart(1, LIVE_LEVEL::NORMAL, 1, 1, 0, {5, 6}, "tok", false, [] {});
  ASSERT_TRUE(Settle(1));
  // The answer carries rewards and 900 coins although the penalty is set, so the test would notice
  // if they were taken over.
  Answer("multi_live_end", R"({"is_penalty_miss_ratio":1,"user":{"id":42,"name":"Late","exp":0},)"
                           R"("stamina":{"stamina":3,"last_updated_time":)" + std::to_string(kNow) +
                               R"(},"reward_list":[{"type":1,"amount":3}],"point_list":[{"type":1,"amount":900}]})");
  std::vector<MULTI_LIVE_END_STATUS> statuses;
  MngLiveData::SendMultiLiveEnd(1, LIVE_LEVEL::NORMAL, {}, {}, 1000, 2, "tok",
                                [&](MULTI_LIVE_END_STATUS status) { statuses.push_back(status); });
  ASSERT_TRUE(RunUntil([&] { return !statuses.empty(); }));
  EXPECT_EQ(statuses, std::vector<MULTI_LIVE_END_STATUS>{MULTI_LIVE_END_STATUS::MISS_RATIO_PENALTY_STATUS});
  EXPECT_EQ(MngUserData::UserName(), "Late");
  EXPECT_EQ(MngStaminaData::Stamina(), 3);
  const auto& result = MngLiveData::ResultData();
  EXPECT_TRUE(result.RewardList.empty());
  // The 100 coins held at the start. Had the answer's 900 been used, this would be 800.
  EXPECT_EQ(result.RewardPointList[0].amount, 100);
  EXPECT_EQ(result.MultiLiveEndStatus, MULTI_LIVE_END_STATUS::MISS_RATIO_PENALTY_STATUS);
  EXPECT_TRUE(MngSaveData::LiveSaveData().HistoryLiveIdList().empty()) << "a multiplayer live writes no history";

  // Without the penalty the handler pushes the answer's lists itself, then fills the snapshot.
  Answer("multi_live_end", R"({"is_penalty_miss_ratio":0,"live":{"master_live_id":1,"level":1,"clear_count":4},)"
                           R"("point_list":[{"type":1,"amount":160}],"clear_mission_ids":[9],)"
                           R"("reward_list":[{"type":1,"amount":3}]})");
  // No new start is needed: the penalty left the starting amounts in place, so 160 coins in this
  // answer make a gain of 60.
  MngLiveData::SendMultiLiveEnd(1, LIVE_LEVEL::NORMAL, {}, {}, 1000, 2, "tok",
                                [&](MULTI_LIVE_END_STATUS status) { statuses.push_back(status); });
  ASSERT_TRUE(RunUntil([&] { return statuses.size() == 2; }));
  EXPECT_EQ(statuses[1], MULTI_LIVE_END_STATUS::NONE);
  EXPECT_EQ(MngLiveData::GetLiveData(1)->GetClearCount(LIVE_LEVEL::NORMAL), 4);
  EXPECT_EQ(result.RewardList.size(), 1u);
  EXPECT_EQ(result.RewardPointList[0].amount, 60);
  EXPECT_EQ(result.ClearMissionIdList, std::vector<std::uint32_t>{9});
  // Mission 9 passed through the collected list on its way to the snapshot, and the list is empty
  // again afterwards.
  EXPECT_TRUE(MngLiveData::ResultClearMissionIdList().empty());
}

TEST_F(LiveManagerTest, HistoryMovesALiveToTheFrontAndKeepsTwentyIds) {
  // After 25 saves the list runs from 25 down to 6, because the ids 1 to 5 have dropped off the
  // end.
  for (std::uint32_t id = 1; id <= 25; ++id) MngLiveData::SaveLiveHistory(id);
  // Id 10 is still listed, so it only moves: the list becomes 10, 25, 24 and so on, and 6 stays
  // last.
  MngLiveData::SaveLiveHistory(10);
  // Loads the save data afresh, so the checks cover what was stored and not just what is in
  // memory.
  auto history = Data::SaveData::LiveSaveData::Load().HistoryLiveIdList();
  ASSERT_EQ(history.size(), 20u);
  EXPECT_EQ(history[0], 10u);
  EXPECT_EQ(history[1], 25u);
  EXPECT_EQ(std::count(history.begin(), history.end(), 10u), 1);
  EXPECT_EQ(history.back(), 6u);
}

TEST_F(LiveManagerTest, RecommendationsAreAvailableRowsByPriority) {
  std::vector<std::uint32_t> ids;
  for (const auto& row : MngLiveData::RecommendMstList()) ids.push_back(row->Id());
  // Row 2 comes before row 1, so the order follows priority and not the id.
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{2, 1, 3}));
  MngLiveData::SetRecommendId(3);
  EXPECT_EQ(MngLiveData::RecommendIndex(), 2);
  // Id 4 is not among the listed rows. The index must become -1 instead of keeping the 2 from
  // before.
  MngLiveData::SetRecommendId(4);
  EXPECT_EQ(MngLiveData::RecommendIndex(), -1);
  MngLiveData::ResetRecommendId();
  EXPECT_EQ(MngLiveData::RecommendId(), 0u);
  // Resetting gives index 0, the first row, and not the -1 that stands for an id that was not
  // found.
  EXPECT_EQ(MngLiveData::RecommendIndex(), 0);
}

TEST_F(LiveManagerTest, ClearRatesReplaceTheLastAnswersAndIgnoredCallsStillEndOnSuccess) {
  // One answer fills two lists, the clear rates and the event lives, and both must be ready when
  // the callback runs.
  Answer("live_clearrate", R"({"all_user_clear_rate":[{"master_live_id":1,"normal":"50%"}],)"
                           R"("event_live_list":[{"master_event_id":7,"master_live_id":5}]})");
  bool done = false;
  MngLiveData::SendAllUserClearRate([&] { done = true; }, [](RESULT_CODE) {});
  ASSERT_TRUE(RunUntil([&] { return done; }));
  ASSERT_EQ(MngLiveData::AllUserClearRateDataListList().size(), 1u);
  EXPECT_EQ(MngLiveData::AllUserClearRateDataListList()[0].normal(), "50%");
  ASSERT_EQ(MngLiveData::EventLiveItemDataList().size(), 1u);
  EXPECT_EQ(MngLiveData::EventLiveItemDataList()[0].eventLiveId(), 5u);

  Fail("live_ranking");
  int rankings = 0;
  MngLiveData::SendLiveRanking(1, [&](const std::vector<ProtocolData::LiveRanking>&) { ++rankings; });
  // The ranking is the second call of this test. Its failure is silent, so waiting on the callback
  // would never end.
  ASSERT_TRUE(Settle(2));
  EXPECT_EQ(rankings, 0);
}

}  // namespace
}  // namespace Tarsk
