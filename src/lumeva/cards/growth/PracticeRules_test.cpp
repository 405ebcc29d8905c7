/*
 * Checks the practice rules with small hand-made rows and curves, so each expected number can be
 * worked out on paper. The recommend and maximum-use tests compare whole count vectors or single
 * counts, and the gauge tests drive GaugeCount frame by frame through Init, Step and Skip. The
 * last tests cover the long-press repeat, the material setting and the evolve stars. Loops that
 * wait for the gauge have a frame limit, so a count that never ends fails the test instead of
 * hanging it.
 */
#include "lumeva/cards/growth/PracticeRules.h"

#include <gtest/gtest.h>

#include <limits>

#include "lumeva/cards/growth/LongPressRepeat.h"
#include "lumeva/cards/growth/TrainingRules.h"

namespace {

using namespace Lumeva::Growth;

// The value doubles as item id and fills both value and baseValue. RecommendCounts works with
// baseValue and ChosenExp with value, so the two gains can be compared only because they are equal
// here.
PracticeItem Row(std::int64_t held, std::int64_t value, std::int64_t price = 0, bool other = false) {
  PracticeItem row;
  row.itemId = static_cast<std::uint32_t>(value);
  row.held = held;
  row.value = row.baseValue = value;
  row.price = price;
  row.otherChara = other;
  return row;
}

TEST(PracticeRecommend, ChoosesFromTheLastRowAndTopsUpOnlyWhenTheRowsBelowCannotCover) {
  struct Case {
    const char* what;
    std::vector<PracticeItem> items;
    std::int64_t need, coins;
    std::vector<std::int64_t> counts;
  };
  // In the third case 110 coins buy one large item for 100 and ten small ones for 10, which brings
  // 200 of the 250: the choice may fall short when coins run out.
  const std::vector<Case> cases = {
      {"the rows below hold 40 of the 50 left: one more of the large", {Row(4, 10), Row(3, 100)}, 250, 1'000'000, {0, 3}},
      {"the rows below hold the 50 left", {Row(5, 10), Row(3, 100)}, 250, 1'000'000, {5, 2}},
      {"coins for one large item only", {Row(10, 10, 1), Row(3, 100, 100)}, 250, 110, {10, 1}},
      {"no coins for anything", {Row(10, 10, 5), Row(3, 100, 100)}, 250, 0, {0, 0}},
      {"nothing needed", {Row(10, 10)}, 0, 100, {0}},
      {"a card past its target", {Row(10, 10)}, -30, 100, {0}},
  };
  for (const auto& c : cases) {
    const auto [counts, gained] = RecommendCounts(PracticeKind::Level, c.items, c.need, c.coins);
    EXPECT_EQ(counts, c.counts) << c.what;
    EXPECT_EQ(gained, ChosenExp(c.items, counts)) << c.what;
  }
}

// Two of row 1 leave 50 missing. With row 0 in the stock, its 100 would cover that and the result
// would be 2, so the expected 3 shows that the row is left out.
TEST(PracticeRecommend, SkillPracticeLeavesItemsForAnotherCharacterOutOfTheChoiceAndTheStock) {
  // Row 0 is for another character: its 100 do not count as stock, so row 1 rounds up.
  const std::vector<PracticeItem> items = {Row(10, 10, 0, true), Row(3, 100)};
  const auto [counts, gained] = RecommendCounts(PracticeKind::Skill, items, 250, 1'000'000);
  EXPECT_EQ(counts, (std::vector<std::int64_t>{0, 3}));
  EXPECT_EQ(gained, 300);
}

TEST(PracticeRecommend, LargeStacksOfLargeItemsDoNotWrap) {
  const std::int64_t big = std::numeric_limits<std::int32_t>::max();
  const std::vector<PracticeItem> items = {Row(big, 100000, 1000)};
  EXPECT_EQ(ChosenExp(items, {big}), big * 100000);
  EXPECT_EQ(ChosenCoins(items, {big}), big * 1000);
  const auto [counts, gained] = RecommendCounts(PracticeKind::Level, items, big * 50000, std::numeric_limits<std::int64_t>::max());
  // The need is half of what the stack brings. `big` is odd, so big / 2 items leave 50000 missing,
  // and with no earlier row to cover it one more is taken.
  EXPECT_EQ(counts.front(), big / 2 + 1);
  EXPECT_GE(gained, big * 50000);
}

// The price of 1000 on both rows would matter if coins counted; MaxUseCount has no coin parameter,
// so only target, own exp and held amount set the result.
TEST(PracticeMaxUse, FillsTheRestWithThisRowAndIgnoresCoins) {
  const std::vector<PracticeItem> items = {Row(10, 10, 1000), Row(5, 100, 1000)};
  EXPECT_EQ(MaxUseCount(items, {0, 0}, 1, 250, 0), 3);        // 250 / 100 rounded up
  EXPECT_EQ(MaxUseCount(items, {0, 0}, 1, 2500, 0), 5);       // at most the held amount
  EXPECT_EQ(MaxUseCount(items, {10, 0}, 1, 250, 150), 0);     // the other rows reach it already
  EXPECT_EQ(MaxUseCount(items, {3, 1}, 0, 250, 0), 10);       // its own count is not counted; 15 wanted, 10 held
  EXPECT_EQ(MaxUseCount(items, {0, 0}, 7, 250, 0), 0);        // no such row
}

// At 650 the row for level 4 (600) is reached and the one for level 5 (1000) ends the search. With
// 0 exp at level 2 the row for level 1 is in reach, but it must not pull the level down.
TEST(PracticeLevels, LevelAfterStopsAtTheMaximumAndAtTheFirstRowOutOfReach) {
  const Curve curve = {{1, 0}, {2, 100}, {3, 300}, {4, 600}, {5, 1000}};
  EXPECT_EQ(LevelAfter(curve, 1, 5, 99), 1);
  EXPECT_EQ(LevelAfter(curve, 1, 5, 100), 2);  // exactly a level's exp: that level
  EXPECT_EQ(LevelAfter(curve, 1, 5, 650), 4);
  EXPECT_EQ(LevelAfter(curve, 1, 3, 5000), 3);  // the card's maximum
  EXPECT_EQ(LevelAfter(curve, 2, 5, 0), 2);     // never below the level it has
}

TEST(PracticeGauge, EachLevelTakesOneSegmentAndTheLastEndsWhereTheGainRunsOut) {
  const Curve curve = {{1, 0}, {2, 100}, {3, 300}, {4, 600}};
  GaugeCount gauge;
  // From 50 exp at level 1 with 300: up to 100 (level 2), up to 300 (level 3), then 50 into level 3.
  gauge.Init(curve, 4, 1, 50, 300, 0.5f);
  EXPECT_FALSE(gauge.IsEnded());
  EXPECT_EQ(gauge.Step(0.25f), 0);
  // Half of the segment time has passed, so half of the way from 50 to 100 is shown.
  EXPECT_EQ(gauge.CurrentExp(), 75);
  EXPECT_EQ(gauge.Step(0.25f), 1);
  EXPECT_EQ(gauge.State().level, 2);
  // The full 0.5 s are needed again, as every segment starts its own clock: 100 to 300 takes as
  // long as 50 to 100 did.
  EXPECT_EQ(gauge.Step(0.5f), 1);
  EXPECT_EQ(gauge.State().level, 3);
  EXPECT_FALSE(gauge.IsEnded());
  EXPECT_EQ(gauge.Step(0.5f), 0);
  EXPECT_TRUE(gauge.IsEnded());
  // The gain of 300 splits into 50, 200 and 50, so the count stops at 50 + 300 = 350, which is 50
  // into the 300 that level 3 spans.
  EXPECT_EQ(gauge.CurrentExp(), 350);
  EXPECT_EQ(gauge.State().addExp, 50);
  EXPECT_EQ(gauge.State().levelSpan, 300);
  EXPECT_EQ(gauge.Step(1.0f), 0);  // ended: nothing more
}

TEST(PracticeGauge, AGainToTheMaximumStopsThereAndAGainOfNothingEndsAtOnce) {
  const Curve curve = {{1, 0}, {2, 100}, {3, 300}};
  GaugeCount gauge;
  // Only 300 of the 10'000 fit below the maximum; the surplus must neither move the exp past 300
  // nor keep the count running.
  gauge.Init(curve, 3, 1, 0, 10'000, 0.5f);
  int ups = 0, frames = 0;
  while (!gauge.IsEnded() && frames++ < 100) ups += gauge.Step(0.1f);
  EXPECT_TRUE(gauge.IsEnded());
  EXPECT_EQ(ups, 2);
  EXPECT_EQ(gauge.State().level, 3);
  EXPECT_EQ(gauge.CurrentExp(), 300);

  // The same object is used again, so this also shows that Init clears the state of the finished
  // count.
  gauge.Init(curve, 3, 1, 0, 0, 0.5f);
  EXPECT_TRUE(gauge.IsEnded());
}

// Skip only sets a flag, and the next Step does the jump. The count stops at 100, the end of level
// 1's segment, although the gain of 250 would reach level 2.
TEST(PracticeGauge, SkipJumpsToTheEndOfTheLevelsSegmentAndEnds) {
  const Curve curve = {{1, 0}, {2, 100}, {3, 300}};
  GaugeCount gauge;
  gauge.Init(curve, 3, 1, 0, 250, 0.5f);
  gauge.Step(0.1f);
  gauge.Skip();
  gauge.Step(0.016f);
  EXPECT_TRUE(gauge.IsEnded());
  EXPECT_EQ(gauge.CurrentExp(), 100);
}

// Reaching 100 exp leads straight to level 3, the highest level with that exp. Level 4 has no row,
// so the remaining gain of 400 is dropped there and the count ends.
TEST(PracticeGauge, ACurveWithAZeroSpanOrAMissingRowStillEnds) {
  // Level 2 and 3 share an exp; level 4 is missing below the maximum of 5.
  const Curve curve = {{1, 0}, {2, 100}, {3, 100}, {5, 900}};
  GaugeCount gauge;
  gauge.Init(curve, 5, 1, 0, 500, 0.5f);
  int frames = 0;
  while (!gauge.IsEnded() && frames++ < 1000) gauge.Step(0.1f);
  EXPECT_TRUE(gauge.IsEnded());
  EXPECT_LT(frames, 1000);
}

TEST(LongPressRepeat, OneRepeatAtATimeAndNoStepAfterTheRelease) {
  LongPressRepeat repeat;
  int plus = 0, minus = 0;
  repeat.Start([&] { ++plus; });
  repeat.Start([&] { ++minus; });  // a second long press replaces the first
  // Two intervals of 0.1 s fit into 0.25 s, and the remaining 0.05 s are kept. The 0.02 s that
  // follow do not complete a third, so `minus` stays at 2.
  EXPECT_EQ(repeat.Tick(0.25f), 2);
  EXPECT_EQ(plus, 0);
  EXPECT_EQ(minus, 2);
  repeat.Tick(0.02f);
  repeat.Stop();  // released halfway through a wait
  EXPECT_EQ(repeat.Tick(1.0f), 0);
  EXPECT_EQ(minus, 2);
  EXPECT_FALSE(repeat.IsRunning());
  // A step that reaches its limit may stop the repeat itself.
  repeat.Start([&] {
    // One Tick of a second has time for far more than three steps, so the loop must notice the
    // stop between two steps of the same call.
    if (++plus == 3) repeat.Stop();
  });
  repeat.Tick(1.0f);
  EXPECT_EQ(plus, 3);
}

// Follows one setting with a need of 10 through its buttons: rows 0 and 2 share the total, while
// row 1 stands for a material that is not held.
TEST(MaterialSetting, CountsStayWithinTheHeldAmountsAndTheTotalNeeded) {
  using Lumeva::Training::MaterialSetting;
  using Lumeva::Training::TrainingItemData;
  // A held amount of 0 is passed as a null item, not as an item with amount 0.
  auto item = [](std::int32_t held, std::int32_t chosen) {
    Tarsk::ProtocolData::Item stack;
    stack.amount = held;
    TrainingItemData d(nullptr, held > 0 ? std::make_shared<Tarsk::ItemData>(stack) : nullptr);
    d.SetSelectNum(chosen);
    return d;
  };
  MaterialSetting s;
  s.Setup(10, {item(5, 2), item(0, 0), item(20, 0)});
  s.Maximum(0);
  EXPECT_EQ(s.Items()[0].SelectNum(), 5);  // adds 3: the held amount
  EXPECT_FALSE(s.MinusAllowed(1));
  EXPECT_FALSE(s.PlusAllowed(1));  // not held: every button off
  s.Maximum(2);
  EXPECT_EQ(s.Items()[2].SelectNum(), 5);  // the rest of the 10
  EXPECT_EQ(s.Total(), 10);
  EXPECT_FALSE(s.PlusAllowed(0));
  EXPECT_FALSE(s.PlusAllowed(2));
  // The total is already 10, so another plus on row 2 must change nothing, although 15 more are
  // held.
  s.PlusOne(2);
  EXPECT_EQ(s.Total(), 10);
  s.MinusOne(2);
  s.Minimum(0);
  // Row 2 went from 5 to 4 and row 0 to 0.
  EXPECT_EQ(s.Total(), 4);
  s.Reset();
  EXPECT_EQ(s.Total(), 0);
  // Here the need of 3 is the limit, not the 5 held.
  s.Setup(3, {item(5, 0)});
  s.Maximum(0);
  EXPECT_EQ(s.Items()[0].SelectNum(), 3);
}

// Two of the three images are shown for rarity 2: the first, for the step taken, at full alpha
// with the evolved sprite, the second at half alpha without one.
TEST(EvolveMethodSelect, StarsShowTheRarityAndTheStepsTaken) {
  // SR (2) at evolve count 1 with three star images.
  const auto stars = Lumeva::Training::RarityStars(2, 1, 3);
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_TRUE(stars[0].shown);
  EXPECT_EQ(stars[0].evolvedSprite, 0);
  EXPECT_FLOAT_EQ(stars[0].alpha, 1.0f);
  EXPECT_TRUE(stars[1].shown);
  EXPECT_EQ(stars[1].evolvedSprite, -1);
  EXPECT_FLOAT_EQ(stars[1].alpha, 0.5f);
  EXPECT_FALSE(stars[2].shown);
  // Without a card neither evolve method may be enabled.
  EXPECT_FALSE(Lumeva::Training::EvolveMethods(nullptr).cardEnabled);
  EXPECT_FALSE(Lumeva::Training::EvolveMethods(nullptr).itemEnabled);
}

}  // namespace
