/*
 * Exercises the beginner-mission bingo model against small master tables written afresh for each
 * test. A test builds a sheet or a whole bingo, feeds it (bingo id, progress) pairs through
 * SetProgress, and reads back what is derived from them: bingo counts, the reward in process,
 * reach cells and the sheet in process. Progress builds up over calls, so the order of the
 * SetProgress calls inside a test matters.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/BeginnerMissionBingoData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/BeginnerMissionRewardSettingMstTable.h"

namespace Tarsk {
namespace {

// Beginner bingo 1: three sheets (levels 1-3) of nine cells. Missions 1-27 need progress 1;
// mission 100 is a live-score mission of live 7 at level 3 (cell 1 of level 1 of bingo 2).
class BingoTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string missions = "id,title,condition_type,condition_values,condition_number,master_mission_reward_id\n";
    std::string cells = "id,level,number,master_mission_id\n";
    for (int level = 1; level <= 3; ++level)
      for (int n = 1; n <= 9; ++n) {
        // Numbers missions through all sheets, so level 2 cell 3 gets (2 - 1) * 9 + 3 = 12.
        // Cleared() relies on the same numbering.
        const int mission = (level - 1) * 9 + n;
        missions += std::to_string(mission) + ",M" + std::to_string(mission) + ",USER_RANK,[],1,50\n";
        cells += "1," + std::to_string(level) + "," + std::to_string(n) + "," + std::to_string(mission) + "\n";
      }
    // Reward id 0 has no row in the reward table below, which is why this cell's reward list is
    // expected to be empty.
    missions += "100,Score,LIVE_SCORE,[7/3],5000,0\n";
    cells += "2,1,1,100\n";
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>(missions));
    ASSERT_TRUE(MstTesting::WriteAndLoad<BeginnerMissionMstTable>(cells));
    // Id 50 has two rows, told apart by number, so each of missions 1-27 yields two rewards.
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionRewardMstTable>(
        "id,number,type,value,amount\n50,1,ITEM,3,1\n50,2,GEM,0,10\n51,1,ITEM,4,1\n"));
    // Number 0 is the completion reward. Only level 1 also has rewards for single bingos, 901 to
    // 903 for the first three.
    ASSERT_TRUE(MstTesting::WriteAndLoad<BeginnerMissionRewardSettingMstTable>(
        "master_beginner_mission_id,level,number,master_beginner_mission_reward_id\n"
        "1,1,0,900\n1,1,1,901\n1,1,2,902\n1,1,3,903\n1,2,0,910\n1,3,0,920\n"));
  }

  static std::vector<BingoProgress> Cleared(std::uint32_t level, std::initializer_list<std::uint32_t> cells) {
    std::vector<BingoProgress> list;
    // Turns a cell number into its bingo id: cell 1 of level 2 becomes 1 + 18 - 9 = 10. Progress 1
    // is just enough to clear a generated mission.
    for (std::uint32_t c : cells) list.emplace_back(c + level * 9 - 9, 1);
    return list;
  }
};

TEST_F(BingoTest, LinesRewardsAndClearedState) {
  BeginnerMissionBingoSheetData sheet(1, 1);
  ASSERT_EQ(sheet.BingoCellDataList().size(), 9u);
  EXPECT_EQ(sheet.BingoRewardSettingMstOnAccomplish->TargetMasterBingoRewardId(), 900u);
  EXPECT_EQ(sheet.BingoCellDataList()[0]->RewardMstListOnAccomplish().size(), 2u);

  // One diagonal makes one bingo, so the sheet moves on to reward number 2, which is row 902.
  sheet.SetProgress(Cleared(1, {1, 5, 9}));
  EXPECT_EQ(sheet.CountBingo(), 1);
  EXPECT_EQ(sheet.InProcessEventBingoRewardNumber, 2);
  EXPECT_EQ(sheet.InProcessBingoRewardSettingMst->TargetMasterBingoRewardId(), 902u);
  EXPECT_FALSE(sheet.IsCleared);

  // Cells 5 and 9 are not listed again but stay cleared from the call before, so the 1-5-9 line
  // still counts.
  sheet.SetProgress(Cleared(1, {1, 2, 3}));  // 1-2-3 and 1-5-9
  EXPECT_EQ(sheet.CountBingo(), 2);
  EXPECT_EQ(sheet.InProcessEventBingoRewardNumber, 3);
  EXPECT_EQ(sheet.InProcessBingoRewardSettingMst->TargetMasterBingoRewardId(), 903u);

  // This fills the sheet and all eight lines. The settings list holds only numbers 0 to 3, so no
  // reward is left in process.
  sheet.SetProgress(Cleared(1, {4, 6, 7, 8}));
  EXPECT_EQ(sheet.CountBingo(), 8);
  EXPECT_TRUE(sheet.IsCleared);
  EXPECT_EQ(sheet.InProcessBingoRewardSettingMst, nullptr);  // past the list
  EXPECT_EQ(sheet.CountAccomplishedCell(), 9);
}

TEST_F(BingoTest, ProgressOfAnotherSheetChangesNothing) {
  BeginnerMissionBingoSheetData sheet(1, 1);
  sheet.SetProgress(Cleared(2, {1, 2, 3}));  // bingo ids 10-12 lie on level 2
  EXPECT_EQ(sheet.CountAccomplishedCell(), 0);
  EXPECT_EQ(sheet.CountBingo(), 0);
}

TEST_F(BingoTest, IsBingoTestsTheFirstListedCell) {
  BeginnerMissionBingoSheetData sheet(1, 1);
  const struct {
    std::vector<std::uint32_t> cells;
    bool bingo;
  } cases[] = {
      {{5, 1, 9}, true}, {{5, 1, 2}, false}, {{1, 1, 2, 3}, true}, {{1, 1, 2}, false}, {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(sheet.IsBingo(c.cells), c.bingo) << ::testing::PrintToString(c.cells);
}

TEST_F(BingoTest, ReachCells) {
  const struct {
    std::initializer_list<std::uint32_t> cleared;
    std::set<std::uint32_t> reach;
  } cases[] = {
      {{1, 2}, {3}},
      {{1, 2, 4}, {3, 7}},
      {{5}, {}},
      {{1, 5}, {9}},
  };
  for (const auto& c : cases) {
    // A new sheet for each case, because cells cleared by an earlier case would otherwise stay
    // cleared.
    BeginnerMissionBingoSheetData sheet(1, 1);
    sheet.SetProgress(Cleared(1, c.cleared));
    EXPECT_EQ(sheet.CreateReachCellNumberList(), c.reach);
  }
}

TEST_F(BingoTest, SheetInProcessFollowsClearedLevels) {
  BeginnerMissionBingoData bingo(1);
  ASSERT_EQ(bingo.BingoSheetDataList().size(), 3u);
  EXPECT_EQ(bingo.MaxSheetLevel(), 3u);
  EXPECT_EQ(bingo.InProcessSheetLevel, 1u);
  EXPECT_EQ(bingo.BingoRewardSettingMstOnAccomplish()->TargetMasterBingoRewardId(), 900u);

  std::vector<BingoProgress> all;
  // Ids 1-18 cover levels 1 and 2 completely, which leaves level 3 as the first uncleared sheet.
  for (std::uint32_t id = 1; id <= 18; ++id) all.emplace_back(id, 1);
  bingo.SetProgress(all);
  EXPECT_EQ(bingo.InProcessSheetLevel, 3u);
  EXPECT_FALSE(bingo.IsCleared);

  BeginnerMissionBingoData before(bingo);  // a snapshot keeps its own state
  for (std::uint32_t id = 19; id <= 27; ++id) all.emplace_back(id, 1);
  bingo.SetProgress(all);
  EXPECT_TRUE(bingo.IsCleared);
  EXPECT_EQ(bingo.InProcessSheetLevel, 3u);
  EXPECT_EQ(bingo.InProcessSheetData, bingo.BingoSheetDataList().back());
  EXPECT_FALSE(before.IsCleared);
  EXPECT_EQ(before.InProcessSheetLevel, 3u);
  EXPECT_EQ(before.BingoSheetDataList()[1]->CountBingo(), 8);
}

TEST_F(BingoTest, EmptyBingoAndSheetsAreSafe) {
  BeginnerMissionBingoData none(99);
  EXPECT_TRUE(none.BingoSheetDataList().empty());
  EXPECT_EQ(none.InProcessSheetData, nullptr);
  EXPECT_EQ(none.InProcessSheetLevel, 0u);
  EXPECT_EQ(none.BingoRewardSettingMstOnAccomplish(), nullptr);
  none.SetProgress(Cleared(1, {1}));
  // With no sheets there is none left uncleared, so the bingo counts as cleared once progress is
  // set.
  EXPECT_TRUE(none.IsCleared);
  EXPECT_EQ(none.InProcessSheetData, nullptr);

  // A sheet without cells behaves the other way round from a bingo without sheets: it is not
  // cleared.
  BeginnerMissionBingoSheetData empty(1, 7);  // no cells, no reward settings
  empty.SetProgress(Cleared(7, {1, 2, 3}));
  EXPECT_FALSE(empty.IsCleared);
  EXPECT_EQ(empty.CountBingo(), 0);
  EXPECT_TRUE(empty.CreateReachCellNumberList().empty());
  EXPECT_EQ(empty.BingoRewardSettingMstOnAccomplish->TargetMasterBingoRewardId(), 0u);  // blank row
}

TEST_F(BingoTest, LiveMissionCellsNameTheirLive) {
  BeginnerMissionBingoSheetData sheet(2, 1);
  ASSERT_EQ(sheet.BingoCellDataList().size(), 1u);
  const auto& cell = *sheet.BingoCellDataList()[0];
  // Live and level come from the condition value [7/3], and the needed progress of 5000 from the
  // condition number.
  EXPECT_EQ(cell.LiveId(), 7u);
  EXPECT_EQ(cell.LiveLevel(), LIVE_LEVEL::EXPERT);
  EXPECT_EQ(cell.TotalProgress(), 5000);
  EXPECT_TRUE(cell.RewardMstListOnAccomplish().empty());
}

TEST_F(BingoTest, RewardOrderPutsCompletionLast) {
  std::vector<MstPtr<BeginnerMissionRewardSettingMst>> rows;
  for (const auto& r : BeginnerMissionRewardSettingMstTable::Items())
    if (r->Level() == 1 && r->Number() <= 2) rows.push_back(r);
  std::reverse(rows.begin(), rows.end());  // 2, 1, 0
  std::swap(rows[0], rows[2]);             // 0, 1, 2
  // The start order 0, 2, 1 matches neither plain numeric order nor the expected 1, 2, 0, so the
  // comparer has to do the work.
  std::swap(rows[1], rows[2]);             // 0, 2, 1
  std::stable_sort(rows.begin(), rows.end(), BingoRewardComparer{});
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->Number(), 1u);
  EXPECT_EQ(rows[1]->Number(), 2u);
  EXPECT_EQ(rows[2]->Number(), 0u);
}

}  // namespace
}  // namespace Tarsk
