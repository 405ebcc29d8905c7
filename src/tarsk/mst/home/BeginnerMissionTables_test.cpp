/*
 * Tests the beginner-mission cells and reward settings by loading small tables from text and
 * reading them back through the table classes. The first test covers the cell numbering and
 * repeated keys, the second the row order and the view through the bingo interface.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/BeginnerMissionMstTable.h"
#include "tarsk/mst/home/BeginnerMissionRewardSettingMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class BeginnerMissionTest : public ::Testing::EngineTest {};

TEST_F(BeginnerMissionTest, BingoIdNumbersCellsAcrossSheets) {
  ASSERT_TRUE(WriteAndLoad<BeginnerMissionMstTable>(
      "id,level,number,master_mission_id,master_release_label_id\n"
      "1,1,1,401,1\n"
      "1,1,9,409,1\n"
      "1,2,1,410,1\n"
      "1,3,9,427,1\n"
      "1,0,1,400,1\n"
      "1,2,1,999,1\n"));
  // Level and number serve both as the lookup key and as the input of the expected cell number.
  struct Case {
    std::uint32_t level, number, bingoId;
  };
  // Level 3, number 9 gives 9 + 27 - 9 = 27. Level 0, number 1 gives 1 + 0 - 9, which wraps to
  // 2^32 - 8 = 4294967288.
  const Case cases[] = {{1, 1, 1}, {1, 9, 9}, {2, 1, 10}, {3, 9, 27}, {0, 1, 4294967288u}};
  for (const Case& c : cases) {
    auto row = BeginnerMissionMstTable::Get(1, c.level, c.number);
    ASSERT_NE(row, nullptr) << c.level << "/" << c.number;
    EXPECT_EQ(row->BingoId(), c.bingoId) << c.level << "/" << c.number;
  }
  EXPECT_EQ(BeginnerMissionMstTable::Get(1, 2, 1)->MasterMissionId(), 410u);  // the first of a key wins
  // Six rows were written, but the last repeats the key (1, 2, 1) and is not counted.
  EXPECT_EQ(BeginnerMissionMstTable::Count(), 5);
}

TEST_F(BeginnerMissionTest, RewardSettingIsABeginnerBingoSettingInFileOrder) {
  ASSERT_TRUE(WriteAndLoad<BeginnerMissionRewardSettingMstTable>(
      "master_beginner_mission_id,level,number,master_beginner_mission_reward_id,master_release_label_id\n"
      "1,1,1,101,1\n"
      "1,1,0,100,1\n"
      "1,1,2,102,7\n"));
  std::vector<std::uint32_t> numbers;
  for (const auto& row : BeginnerMissionRewardSettingMstTable::Items()) numbers.push_back(row->Number());
  EXPECT_EQ(numbers, (std::vector<std::uint32_t>{1, 0, 2}));  // the position decides, not the number

  // Reading through the interface checks that the getters made by the row macro really override
  // the virtual ones, and that the generic names lead to the right columns.
  const IBingoRewardSettingMst& setting = *BeginnerMissionRewardSettingMstTable::Get(1, 1, 2);
  EXPECT_EQ(setting.BingoType(), Lumeva::Bingo::BINGO_TYPE::BEGINNER_MISSION);
  EXPECT_EQ(setting.TargetMasterId(), 1u);
  EXPECT_EQ(setting.Level(), 1u);
  EXPECT_EQ(setting.Number(), 2u);
  EXPECT_EQ(setting.TargetMasterBingoRewardId(), 102u);
  EXPECT_EQ(setting.MasterReleaseLabelId(), 7u);
}

}  // namespace
}  // namespace Tarsk
