/*
 * Checks the boost multipliers and the amounts computed from them, on a table that holds a single
 * step. Each test writes that step as CSV with chosen manual and auto ratios, loads it through the
 * real table and calls the row's methods. The cases cover truncation, the choice of column,
 * multiplier 0 and results outside 32 bits.
 */
#include "tarsk/mst/music/LiveBoostMstTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "EngineFixture.h"
#include "system/Exceptions.h"
#include "tarsk/masterdata/MstTestSupport.h"

namespace Tarsk {
namespace {

class LiveBoostMstTableTest : public ::Testing::EngineTest {
 protected:
  // One step whose manual ratios are `manual` and auto ratios `automatic`, for all three kinds.
  static MstPtr<LiveBoostMst> Step(std::int32_t manual, std::int32_t automatic) {
    const std::string m = std::to_string(manual);
    const std::string a = std::to_string(automatic);
    const std::string csv =
        "value,lp,icon,event_point_ratio,reward_ratio,exp_ratio,event_point_ratio_auto,reward_ratio_auto,"
        "exp_ratio_auto\n2,20,3," + m + "," + m + "," + m + "," + a + "," + a + "," + a + "\n";
    // EXPECT is used because the fatal ASSERT macros need a function returning void; a failed load
    // then shows up as a null step, which the tests assert against.
    EXPECT_TRUE(MstTesting::WriteAndLoad<LiveBoostMstTable>(csv));
    // The key is the `value` column, which is 2 in the row above.
    return LiveBoostMstTable::Get(2);
  }
};

TEST_F(LiveBoostMstTableTest, MultipliersAreWholeAndTakeTheColumnOfTheMode) {
  struct Case {
    std::int32_t manual, automatic;
    std::int32_t manualMultiplier, autoMultiplier;
  };
  // The ratios lie on and around multiples of 10000, and the two modes differ in every case, so
  // reading the wrong column fails.
  const Case cases[] = {
      {10000, 20000, 1, 2}, {15000, 25000, 1, 2}, {19999, 9999, 1, 0}, {30000, 0, 3, 0}, {-25000, 40000, -2, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.manual) + "/" + std::to_string(c.automatic));
    auto step = Step(c.manual, c.automatic);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->Lp(), 20);
    EXPECT_EQ(step->Icon(), 3);
    EXPECT_EQ(step->GetEventPointRatio(false), c.manualMultiplier);
    EXPECT_EQ(step->GetRewardRatio(false), c.manualMultiplier);
    EXPECT_EQ(step->GetExpRatio(false), c.manualMultiplier);
    EXPECT_EQ(step->GetEventPointRatio(true), c.autoMultiplier);
    EXPECT_EQ(step->GetRewardRatio(true), c.autoMultiplier);
    EXPECT_EQ(step->GetExpRatio(true), c.autoMultiplier);
  }
}

TEST_F(LiveBoostMstTableTest, BoostedAndOriginalAmounts) {
  auto step = Step(30000, 20000);
  ASSERT_NE(step, nullptr);
  EXPECT_EQ(step->CalculateBoostedExp(5, false), 15);
  EXPECT_EQ(step->CalculateOriginalExp(15, false), 5);
  EXPECT_EQ(step->CalculateOriginalRewardAmount(7, true), 3);
  // Truncation is toward zero: -7 over 2 gives -3, where rounding down would give -4.
  EXPECT_EQ(step->CalculateOriginalRewardAmount(-7, true), -3);
  EXPECT_EQ(step->CalculateBoostedRewardAmount(7, true), 14);
  EXPECT_EQ(step->CalculateBoostedEventPoint(100, false), 300);
  // 301 over 3 leaves a remainder of 1, which is dropped.
  EXPECT_EQ(step->CalculateOriginalEventPoint(301, false), 100);
}

TEST_F(LiveBoostMstTableTest, ZeroMultiplierGivesZeroBothWays) {
  // Both ratios are below the divisor, so both multipliers are 0 and the division must be skipped.
  auto step = Step(9999, 0);
  ASSERT_NE(step, nullptr);
  for (bool isAuto : {false, true}) {
    EXPECT_EQ(step->CalculateBoostedEventPoint(50, isAuto), 0);
    EXPECT_EQ(step->CalculateOriginalEventPoint(50, isAuto), 0);
    EXPECT_EQ(step->CalculateOriginalRewardAmount(50, isAuto), 0);
    EXPECT_EQ(step->CalculateOriginalExp(50, isAuto), 0);
  }
}

TEST_F(LiveBoostMstTableTest, AmountsBeyondThirtyTwoBitsSaturateInsteadOfWrappingOrThrowing) {
  auto step = Step(20000, -10000);  // multiplier 2 by hand, -1 in auto play
  ASSERT_NE(step, nullptr);
  // INT_MAX / 2 is 1073741823, and twice that is 2147483646, the last product that still fits; one
  // more gives 2147483648 and is clamped.
  EXPECT_EQ(step->CalculateBoostedExp(INT_MAX / 2, false), INT_MAX - 1);
  EXPECT_EQ(step->CalculateBoostedExp(INT_MAX / 2 + 1, false), INT_MAX);
  EXPECT_EQ(step->CalculateBoostedEventPoint(INT_MIN / 2 - 1, false), INT_MIN);
  EXPECT_EQ(step->CalculateBoostedRewardAmount(INT_MAX, false), INT_MAX);
  EXPECT_EQ(step->CalculateBoostedExp(INT_MIN, true), INT_MAX);
  // -INT_MAX is one above INT_MIN, so this result is exact and not clamped.
  EXPECT_EQ(step->CalculateBoostedExp(INT_MAX, true), -INT_MAX);
  EXPECT_EQ(step->CalculateOriginalExp(INT_MIN, true), INT_MAX);
  EXPECT_EQ(step->CalculateOriginalEventPoint(INT_MIN, false), INT_MIN / 2);
}

}  // namespace
}  // namespace Tarsk
