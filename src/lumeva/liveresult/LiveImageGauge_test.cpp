/*
 * Checks three calculations of the result screen with tables of inputs and expected values: the
 * gauge fill, a note count's share of the full combo, and the experience left to the next rank.
 * The first two are static calls on plain numbers. The third reads the user rank table, so its
 * fixture loads a small one before the test body runs.
 */
#include "lumeva/liveresult/LiveImageGauge.h"

#include <gtest/gtest.h>

#include <cmath>

#include "lumeva/liveresult/LiveResultView.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/UserRankMstTable.h"
#include "EngineFixture.h"

namespace {

using Lumeva::LiveImageGauge;
using Lumeva::LiveResultView;

TEST(LiveImageGaugeTest, FillFollowsTheRankBordersAndNeverLeavesZeroToOne) {
  // Between two borders the fill is interpolated: 3500 is halfway from 3000 to 4000, so 0.75 + 0.5
  // x 0.15 = 0.825.
  const LiveImageGauge::Borders live = {0, 1000, 2000, 3000, 4000, 5000};
  // Unset rows: every border 0 (the maximum score 0 as well); two borders that meet; borders out of order.
  const LiveImageGauge::Borders zero = {0, 0, 0, 0, 0, 0};
  // On a shared border the upper rate wins: 999 is still in the first segment (0.3996), while 1000
  // jumps to 0.6.
  const LiveImageGauge::Borders meeting = {0, 1000, 1000, 3000, 3000, 5000};
  // 3500 has passed 3000, 2000 and 1000, so it lies between 1000 and 4000: 0.75 + 2500/3000 x 0.15
  // = 0.875.
  const LiveImageGauge::Borders backwards = {0, 3000, 2000, 1000, 4000, 4000};
  struct Case {
    const LiveImageGauge::Borders* borders;
    std::int32_t score;
    float fill;
  } cases[] = {
      {&live, 0, 0.0f},      {&live, 500, 0.2f},      {&live, 1000, 0.4f},  // a border fills to its own rate
      {&live, 3500, 0.825f}, {&live, 4000, 0.9f},     {&live, 5000, 1.0f},  {&live, 9000, 1.0f},
      {&live, -50, 0.0f},    {&zero, 0, 1.0f},        {&zero, -1, 0.0f},    {&zero, 100, 1.0f},
      {&meeting, 999, 0.3996f}, {&meeting, 1000, 0.6f}, {&meeting, 3000, 0.9f}, {&meeting, 4000, 0.95f},
      {&backwards, 2500, 0.3333f}, {&backwards, 3500, 0.875f}, {&backwards, 4000, 1.0f},
  };
  for (const Case& c : cases) {
    const float fill = LiveImageGauge::Fill(*c.borders, c.score);
    EXPECT_TRUE(std::isfinite(fill)) << c.score;
    EXPECT_NEAR(fill, c.fill, 1e-4f) << c.score;
  }
}

TEST(LiveResultShareTest, SharesOfTheLevelsNotesAreRoundedToHundredthsAndZeroWithoutNotes) {
  struct Case {
    std::int32_t count, fullCombo;
    const char* text;
  } cases[] = {
      {5, 8, "62.50"}, {57, 100, "57.00"}, {1, 3, "33.33"}, {200, 200, "100.00"}, {1, 2000, "0.05"},
      {2, 3, "66.67"}, {1, 7, "14.29"}, {1, 6, "16.67"}, {1, 40000, "0.00"}, {1, 20000, "0.01"},  // to the nearest
      {0, 200, "0.00"}, {3, 0, "0.00"},  // a level without notes: no share, no division by zero
      {0, 0, "0.00"},  {-4, 10, "0.00"},
  };
  // Shares are whole hundredths of a percent: 1 of 20000 is half a hundredth and rounds up to
  // 0.01, 1 of 40000 is a quarter and rounds to 0.00.
  for (const Case& c : cases)
    EXPECT_EQ(LiveResultView::FormatShare(LiveResultView::ShareBasisPoints(c.count, c.fullCombo)), c.text)
        << c.count << "/" << c.fullCombo;
}

class ExpToNextRankTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The exp column is the running total at which a rank starts, so rank 2 is 250 - 100 = 150
    // points wide.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::UserRankMstTable>("rank,exp,max_lp\n1,0,50\n2,100,60\n3,250,70\n"));
  }
};

TEST_F(ExpToNextRankTest, PointsIntoTheRankFromTheRankRate) {
  struct Case {
    Tarsk::UnionValue rate;
    bool shown;
    std::int32_t got, width, remaining;
  } cases[] = {
      {{1, 0.3f}, true, 30, 100, 70},
      // (1 - 0.7) x 100 is 29.99998 in single precision: still 30 points missing.
      {{1, 0.7f}, true, 70, 100, 30},
      {{2, 0.0f}, true, 0, 150, 150},
      {{2, 1.0f}, true, 150, 150, 0},
      {{3, 0.5f}, false, 0, 0, 0},  // the highest rank has no width
      {{0, 0.5f}, false, 0, 0, 0},
      {{9, 0.5f}, false, 0, 0, 0},  // no row
  };
  for (const Case& c : cases) {
    LiveResultView::ExpTexts texts;
    ASSERT_EQ(LiveResultView::ExpToNextRank(c.rate, texts), c.shown) << c.rate.integer << " " << c.rate.fraction;
    // The zeros in the rows that are not shown are only fillers, so the texts are not compared.
    if (!c.shown) continue;
    EXPECT_EQ(texts.got, c.got) << c.rate.fraction;
    EXPECT_EQ(texts.width, c.width);
    EXPECT_EQ(texts.remaining, c.remaining) << c.rate.fraction;
  }
}

}  // namespace
