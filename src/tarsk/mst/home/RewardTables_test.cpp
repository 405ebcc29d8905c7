/*
 * Runs one test over all five reward tables, which share their columns and their two-part key, and
 * reads a row back through the common reward interface.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/BeginnerMissionRewardMstTable.h"
#include "tarsk/mst/home/LocationRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/MissionRewardMstTable.h"
#include "tarsk/mst/home/UserRankRewardMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

// Every reward table: keyed by (id, number), its rows read as reward rows.
template <class Table>
class RewardTableTest : public ::Testing::EngineTest {};

using RewardTables = ::testing::Types<MissionRewardMstTable, UserRankRewardMstTable, BeginnerMissionRewardMstTable,
                                      LoginBonusRewardMstTable, LocationRewardMstTable>;
TYPED_TEST_SUITE(RewardTableTest, RewardTables);

TYPED_TEST(RewardTableTest, KeyIsSetAndNumber) {
  using Table = TypeParam;
  // The last row repeats the key (5, 2) of the second with other values, to show which of them is
  // kept.
  ASSERT_TRUE(WriteAndLoad<Table>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n"
      "5,1,GEM,GIFT,0,0,50,1\n"
      "5,2,CARD,DIRECT,1011,3,1,2\n"
      "5,3,ITEM,INTO_GIFT,7,0,4,1\n"
      "6,2,ITEM,GIFT,1,0,1,1\n"
      "5,2,GEM,GIFT,0,0,999,1\n"));
  // Five rows less the repeated key.
  EXPECT_EQ(Table::Count(), 4);
  EXPECT_TRUE(Table::Has(5, 2));
  EXPECT_TRUE(Table::NotHas(5, 4));
  // The parts of the key are not interchangeable: (5, 2) exists, (2, 5) does not.
  EXPECT_TRUE(Table::NotHas(2, 5));
  // Indexes count from 0 in file order, so the fourth row has index 3.
  EXPECT_EQ(Table::GetIndex(6, 2), 3);

  // An amount of 1 rather than 999 below tells the first row from the repeated one.
  const IRewardMst& reward = *Table::Get(5, 2);  // the first row of the key
  EXPECT_EQ(reward.Id(), 5u);
  EXPECT_EQ(reward.Number(), 2u);
  EXPECT_EQ(reward.Type(), REWARD_TYPE::CARD);
  EXPECT_EQ(reward.GiveType(), GIVE_TYPE::DIRECT);
  EXPECT_EQ(reward.Value(), 1011u);
  EXPECT_EQ(reward.Level(), 3);
  EXPECT_EQ(reward.Amount(), 1);
  EXPECT_EQ(reward.MasterReleaseLabelId(), 2u);
}

}  // namespace
}  // namespace Tarsk
