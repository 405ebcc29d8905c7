// The rules of the live's displays: the judgement queue, the combo styles, the digits, the
// gauges and the boards.

#include <gtest/gtest.h>

#include <cmath>

#include "lumeva/live/views/ComboUI.h"
#include "engine/SceneObject.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "lumeva/live/views/EnergyNumber.h"
#include "lumeva/live/views/InputResultUI.h"
#include "lumeva/live/views/LifeBoard.h"
#include "lumeva/live/views/LiveGauge.h"
#include "lumeva/live/views/ScoreBoard.h"
#include "lumeva/live/views/TextureSelectNumber.h"

namespace Lumeva::Scenes::Live {
namespace {

using Tarsk::INPUT_RESULT_TYPE;

TEST(InputResultQueueTest, JudgementsOfOneFrameStartOnePerKeepPeriodInOrder) {
  // With a keep period of 1 each Step releases one entry, so three judgements pushed together come
  // out over three Steps, first in, first out. The fourth Step finds the queue empty and returns
  // an empty optional.
  InputResultQueue one(1);
  one.Push({INPUT_RESULT_TYPE::PERFECT, false});
  one.Push({INPUT_RESULT_TYPE::GREAT, true});
  one.Push({INPUT_RESULT_TYPE::MISS, false});
  EXPECT_EQ(one.Step()->type, INPUT_RESULT_TYPE::PERFECT);
  const auto second = one.Step();
  ASSERT_TRUE(second);
  EXPECT_EQ(second->type, INPUT_RESULT_TYPE::GREAT);
  EXPECT_TRUE(second->fast);
  EXPECT_EQ(one.Step()->type, INPUT_RESULT_TYPE::MISS);
  EXPECT_FALSE(one.Step());

  // A keep period of 3 frames: starts on frames 1, 4 and 7; an idle queue starts at once.
  InputResultQueue three(3);
  for (int i = 0; i < 3; ++i) three.Push({INPUT_RESULT_TYPE::GOOD, false});
  std::vector<int> started;
  for (int frame = 1; frame <= 9; ++frame)
    if (three.Step()) started.push_back(frame);
  EXPECT_EQ(started, (std::vector<int>{1, 4, 7}));
  // The last start was on frame 7 and the loop ran to frame 9, so this Step is frame 10. The
  // three-frame period is over and the new entry does not wait.
  three.Push({INPUT_RESULT_TYPE::BAD, false});
  EXPECT_TRUE(three.Step());
}

TEST(InputResultQueueTest, AFullQueueDropsItsOldestWithoutGrowing) {
  InputResultQueue q(1);
  // Fills the queue to the brim with BAD, so the PERFECT that follows can get in only by pushing
  // one BAD out. The keep period of 1 matters for the drain below: with a longer one Step would
  // return nothing between entries and the loop would stop early.
  for (std::size_t i = 0; i < InputResultQueue::kCapacity; ++i) q.Push({INPUT_RESULT_TYPE::BAD, false});
  q.Push({INPUT_RESULT_TYPE::PERFECT, false});
  EXPECT_EQ(q.Size(), InputResultQueue::kCapacity);
  INPUT_RESULT_TYPE last = INPUT_RESULT_TYPE::NONE;
  while (auto e = q.Step()) last = e->type;
  EXPECT_EQ(last, INPUT_RESULT_TYPE::PERFECT);
}

class InputResultUITest : public ::Testing::UiTest {};

// The size option is a share of the label's first recorded scale, however often it is set.
TEST_F(InputResultUITest, ASizeIsAShareOfTheFirstRecordedScale) {
  auto* object = Engine::SceneObject::CreateUI("Judge");
  object->transform()->setLocalScale({2.0f, 2.0f, 1.0f});
  auto* label = object->AddComponent<InputResultUI>();
  // Repeating the call catches a size applied to the current scale: 50 percent of 2.0 is 1.0 each
  // time, where compounding would give 1.0, 0.5 and 0.25. The z scale shrinks as well, from 1.0 to
  // 0.5.
  for (int i = 0; i < 3; ++i) {
    label->SetSize(50.0f);
    EXPECT_FLOAT_EQ(object->transform()->localScale().x, 1.0f) << i;
    EXPECT_FLOAT_EQ(object->transform()->localScale().z, 0.5f) << i;
  }
  // 150 percent of the recorded 2.0 is 3.0; measured from the 1.0 left by the loop it would be
  // 1.5.
  label->SetSize(150.0f);
  EXPECT_FLOAT_EQ(object->transform()->localScale().y, 3.0f);
}

TEST(ComboNumberTest, StyleFollowsTheSizeOfTheCombo) {
  // The pairs sit on both sides of the steps, because each upper bound belongs to the lower style:
  // 50 is still style 1 and 51 is style 2, 600 is style 7 and 601 is style 8. Beyond that the
  // style stays at 8, and a negative combo counts as the smallest.
  const std::pair<int, int> cases[] = {{0, 1},   {50, 1},  {51, 2},  {100, 2}, {101, 3}, {200, 3},
                                       {201, 4}, {500, 6}, {600, 7}, {601, 8}, {9999, 8}, {-5, 1}};
  for (auto [combo, style] : cases) EXPECT_EQ(ComboNumber::Style(combo), style) << combo;
}

TEST(DigitLayoutTest, DigitsSeparatorsAndClamping) {
  // Digits are right-aligned: seven digits in nine slots leave slots 0 and 1 blank, so the leading
  // 1 lands in slot 2 and the final 7 in slot 8.
  const DigitLayout big = DigitLayout::Of(1234567, 9);
  EXPECT_EQ(big.shown, 7);
  EXPECT_FALSE(big.DigitShown(1));
  EXPECT_TRUE(big.DigitShown(2));
  EXPECT_EQ(big.digits[2], 1);
  EXPECT_EQ(big.digits[8], 7);
  // Separators are numbered from the right, so 1,234,567 uses numbers 0 and 1 and leaves 2 hidden.
  EXPECT_TRUE(big.SeparatorShown(0));
  EXPECT_TRUE(big.SeparatorShown(1));
  EXPECT_FALSE(big.SeparatorShown(2));

  // Zero still shows one digit, in the rightmost slot, unlike the energy number below, which shows
  // nothing.
  const DigitLayout zero = DigitLayout::Of(0, 9);
  EXPECT_EQ(zero.shown, 1);
  EXPECT_TRUE(zero.DigitShown(8));
  EXPECT_FALSE(zero.DigitShown(7));
  EXPECT_FALSE(zero.SeparatorShown(0));

  // Nine slots hold at most 999999999, so a larger value sticks there instead of losing its top
  // digits. A negative value becomes 0.
  EXPECT_EQ(DigitLayout::Of(5000000000LL, 9).value, 999999999);
  EXPECT_EQ(DigitLayout::Of(-3, 9).value, 0);
  // Exactly three digits need no separator; the fourth brings the first.
  EXPECT_FALSE(DigitLayout::Of(999, 9).SeparatorShown(0));
  EXPECT_TRUE(DigitLayout::Of(1000, 9).SeparatorShown(0));
}

TEST(EnergyNumberTest, ZeroShowsNothingAndTheTopDigitsThatDoNotFitAreDropped) {
  // Layout returns how many digits to show and writes them right-aligned. The array is reused from
  // call to call, so only the last slots, as many as the returned count, are meaningful: after 7
  // the count is 1 and just digits[2] is checked.
  std::array<int, 3> digits{};
  EXPECT_EQ(EnergyNumber::Layout(0, digits), 0u);
  EXPECT_EQ(EnergyNumber::Layout(-40, digits), 0u);
  EXPECT_EQ(EnergyNumber::Layout(12345, digits), 3u);
  EXPECT_EQ(digits, (std::array<int, 3>{3, 4, 5}));
  EXPECT_EQ(EnergyNumber::Layout(7, digits), 1u);
  EXPECT_EQ(digits[2], 7);
  EXPECT_EQ(EnergyNumber::Layout(1000, digits), 0u);  // 000 on three digits: nothing to show
  // Only leading zeros are dropped; the trailing zero of 50 still counts, giving two digits.
  EXPECT_EQ(EnergyNumber::Layout(50, digits), 2u);
}

TEST(LiveGaugeTest, FractionsClampAndAnEmptyMaximumEmpties) {
  // A maximum of 0 or less gives 0 before any division, so 5 of -1 is an empty gauge and not a
  // negative fraction.
  EXPECT_EQ(LiveGauge::Fraction(5, 0), 0.0f);
  EXPECT_EQ(LiveGauge::Fraction(5, -1), 0.0f);
  EXPECT_EQ(LiveGauge::Fraction(3, 2), 1.0f);
  EXPECT_EQ(LiveGauge::Fraction(-3, 2), 0.0f);
  EXPECT_FLOAT_EQ(LiveGauge::Fraction(1, 4), 0.25f);
}

class LiveGaugeObjectTest : public ::Testing::UiTest {};

// The tween on the gauge's object finds the gauge itself and moves it as the tween engine
// samples it; every fill goes to "_Fill" of the picture's own material copy (the shared
// material is left alone) and to the picture's fill; the copy goes with the gauge.
TEST_F(LiveGaugeObjectTest, TheTweenFindsItsGaugeWhichFillsItsOwnMaterialCopy) {
  auto* object = Engine::SceneObject::CreateUI("Gauge");
  auto* picture = object->AddComponent<Engine::Image>();
  auto* shared = Engine::Material::Create("GaugeMaterial");
  picture->setMaterial(shared);
  auto* gauge = object->AddComponent<LiveGauge>();
  gauge->SetPicture(picture);
  auto* tween = object->AddComponent<LiveGaugeTween>();
  // Both ends are clamped when set: -1 becomes 0 and 2 becomes 1.
  tween->SetFrom(-1.0f);
  tween->SetTo(2.0f);
  EXPECT_EQ(tween->From(), 0.0f);
  EXPECT_EQ(tween->To(), 1.0f);
  tween->SetFrom(0.2f);
  tween->SetTo(0.6f);
  // Halfway from 0.2 to 0.6 is 0.2 + 0.5 * 0.4 = 0.4, which must reach the gauge, the material
  // copy and the picture alike.
  tween->setFactor(0.5f);
  tween->Sample();
  EXPECT_FLOAT_EQ(gauge->FillAmount(), 0.4f);
  // Holding the copy through a Ref lets the test see later that it was destroyed, since the Ref
  // then reads as empty.
  Engine::Ref<Engine::Material> own = gauge->MaterialInstance();
  ASSERT_TRUE(own);
  EXPECT_NE(own.Get(), shared);
  EXPECT_EQ(picture->material(), own.Get());
  EXPECT_FLOAT_EQ(own->GetFloat("_Fill"), 0.4f);
  EXPECT_EQ(shared->GetFloat("_Fill"), 0.0f);
  EXPECT_FLOAT_EQ(picture->fillAmount(), 0.4f);
  gauge->SetFillAmount(5, 0);
  EXPECT_EQ(own->GetFloat("_Fill"), 0.0f);
  gauge->SetFillAmount(3, 2);
  EXPECT_EQ(own->GetFloat("_Fill"), 1.0f);
  tween->SetBeginFromCurrentValue();
  EXPECT_EQ(tween->From(), 1.0f);
  EXPECT_EQ(gauge->MaterialInstance(), own.Get());  // one copy for every write
  // Removing the gauge takes its copy off the picture at once, but the copy itself goes through
  // the ordinary Destroy, so a frame is run before it is expected to be gone.
  Engine::Object::DestroyImmediate(gauge);
  EXPECT_EQ(picture->material(), nullptr);
  Frames(1);
  EXPECT_FALSE(own);
  tween->setFactor(1.0f);
  tween->Sample();  // no gauge left: nothing to move, nothing to crash
  EXPECT_EQ(tween->Value(), 0.0f);
}

TEST(ScoreGaugeSegmentsTest, FillsBySegmentUpToTheMaximum) {
  ScoreGaugeSegments s;
  s.Initialize({10000, 20000, 30000, 40000});
  // Four thresholds lead to a top base of 50000, the score at which the gauge is full.
  EXPECT_EQ(s.Base()[5], 50000);
  // Equal scores do not add equal fill: the first 5000 points give 0.2, while going from 40000 to
  // 45000 adds 0.05. Within the last segment, 45000 is halfway between 0.9 and 1.0, so 0.95. Past
  // the top the fill stays at 1.
  const struct {
    int total, segment;
    float fill;
  } cases[] = {{0, 0, 0.0f},       {5000, 0, 0.2f},     {15000, 1, 0.5f},   {25000, 2, 0.675f},
               {40000, 4, 0.9f},   {45000, 4, 0.95f},   {50000, 5, 1.0f},   {70000, 5, 1.0f}};
  for (const auto& c : cases) {
    EXPECT_EQ(s.Segment(c.total), c.segment) << c.total;
    EXPECT_NEAR(s.Fill(c.total), c.fill, 1e-5f) << c.total;
  }
}

TEST(ScoreGaugeSegmentsTest, ThresholdsOfNoWidthNeverDivideByZero) {
  ScoreGaugeSegments s;
  // With all thresholds at 0 the segments have no width, so a plain (total - start) / width would
  // be 0 / 0 or a division of a nonzero number by 0. A total of 0 has already reached the top here
  // and reads as full.
  s.Initialize({0, 0, 0, 0});
  for (int total : {-1, 0, 1, 100}) {
    const float fill = s.Fill(total);
    EXPECT_TRUE(std::isfinite(fill)) << total;
    EXPECT_GE(fill, 0.0f);
    EXPECT_LE(fill, 1.0f);
  }
  EXPECT_EQ(s.Fill(0), 1.0f);
}

TEST(LifeGaugesTest, BaseOverCrisisAndAnEmptyBase) {
  // Life above the base is split: the base gauge stops at 1 and the excess, 500 of 1000, goes to
  // the over gauge as 0.5. The icon moves from the base gauge to the over gauge with it.
  const LifeGauges over = LifeGauges::Of(1500, 1000);
  EXPECT_EQ(over.base, 1.0f);
  EXPECT_FLOAT_EQ(over.over, 0.5f);
  EXPECT_FLOAT_EQ(over.crisis, 0.5f);
  EXPECT_TRUE(over.overIcon);
  EXPECT_FALSE(over.baseIcon);

  // For a base of 1000 the crisis display begins below 250: 249 shows it and exactly 250 does not.
  const LifeGauges low = LifeGauges::Of(249, 1000);
  EXPECT_TRUE(low.crisisShown);
  EXPECT_FLOAT_EQ(low.base, 0.249f);
  EXPECT_EQ(low.over, 0.0f);
  EXPECT_TRUE(low.baseIcon);
  EXPECT_FALSE(LifeGauges::Of(250, 1000).crisisShown);

  // An empty base must not produce an infinity or NaN, and the over gauge still stays within 1.
  const LifeGauges none = LifeGauges::Of(10, 0);
  EXPECT_TRUE(std::isfinite(none.base) && std::isfinite(none.over));
  EXPECT_LE(none.over, 1.0f);
  EXPECT_EQ(LifeGauges::Of(-20, 1000).base, 0.0f);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
