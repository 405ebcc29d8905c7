// The stamina recovery's arithmetic: use counts, the gem split of a gem recovery and the texts.

#include <gtest/gtest.h>

#include "lumeva/shop/StaminaCharge.h"

namespace {

using namespace Lumeva::StaminaCharge;

TEST(StaminaCharge, TheUseCountFillsTheGapWithAtMostTheItemsOwned) {
  struct Case {
    std::int32_t missing, effect;
    std::int64_t owned, count;
  };
  const Case cases[] = {
      {25, 10, 5, 3},   // 25 missing at 10 each: 3 uses, the last one partly wasted
      {25, 10, 2, 2},   // but never more than owned
      {20, 10, 5, 2},   // no remainder, no extra use
      {25, 200, 9, 1},  // a full-recovery item (its effect is the maximum) always offers one use
      {25, 0, 9, 1},    // an effect of 0 counts as one use
      {25, 10, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(MaxUseCount(c.missing, c.effect, c.owned), c.count) << c.missing << "/" << c.effect;
}

TEST(StaminaCharge, FreeGemsArePaidFirstAndOnlyChangedAmountsAreMarked) {
  struct Case {
    std::int64_t free, paid, price, freeAfter, paidAfter;
    bool freeChanged, paidChanged;
  };
  const Case cases[] = {
      {30, 100, 50, 0, 80, true, true},
      {80, 100, 50, 30, 100, true, false},
      {0, 100, 50, 0, 50, false, true},
      {50, 0, 50, 0, 0, true, false},
  };
  for (const auto& c : cases) {
    const GemSplit split = SplitGemPrice(c.free, c.paid, c.price);
    EXPECT_EQ(split.freeAfter, c.freeAfter);
    EXPECT_EQ(split.paidAfter, c.paidAfter);
    EXPECT_EQ(split.FreeChanged(), c.freeChanged);
    EXPECT_EQ(split.PaidChanged(), c.paidChanged);
  }
}

TEST(StaminaCharge, StaminaAndCountdownTexts) {
  EXPECT_EQ(StaminaText(1200, 999), "999+");
  EXPECT_EQ(StaminaText(999, 999), "999");
  EXPECT_EQ(StaminaText(1200, 0), "1200");  // no constant row: no cap
  EXPECT_EQ(TimeToNextText(10, 20, 125), "2:05");
  EXPECT_EQ(TimeToNextText(10, 20, 3725), "62:05");  // minutes are not wrapped
  EXPECT_EQ(TimeToNextText(20, 20, 125), "--:--");
  EXPECT_EQ(TimeToNextText(30, 20, 0), "--:--");
}

}  // namespace
