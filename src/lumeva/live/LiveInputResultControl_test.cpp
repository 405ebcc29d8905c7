/*
 * Checks window edges, remaps and record keeping on hand-built markers without a clock or lane
 * queues. The parameterised suites call GetInputResultType alone, which records nothing, while the
 * later tests register markers with SetupMarkerData and read the counters back. Marker base times
 * are left at their default, so an elapsed time reads directly as the distance from a perfect hit.
 * The shared rows supply both the normal and the slider widths.
 */
#include "lumeva/live/LiveInputResultControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace Lumeva::Scenes::Live::MarkerSystem {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;
using Control = LiveInputResultControl;

// The shipped judgement rows.
const std::vector<Control::Window> kRows = {{R::PERFECT, 0.04f, 0.06f},
                                            {R::GREAT, 0.08f, 0.1f},
                                            {R::GOOD, 0.12f, 0.14f},
                                            {R::BAD, 0.16f, 0.18f},
                                            {R::MISS, 0.2f, 0.22f}};

// The smallest float step towards 1, used to land just past an inclusive edge.
float After(float v) { return std::nextafter(v, 1.0f); }

// Holds one single marker, a straight hold and a slide. The links point at sibling members, so a
// copied instance would still refer to the original; each test builds its own.
struct Markers {
  MarkerData single, head, tail, slideHead, slideTail;
  Markers() {
    single.UniqueId = 1;
    single.MissTime = 0.16f;
    head.UniqueId = 2, head.ChildUniqueId = 3, head.ChildMarkerData = &tail, head.MissTime = 0.16f;
    tail.UniqueId = 3, tail.ParentUniqueId = 2, tail.ParentMarkerData = &head, tail.MissTime = 0.16f;
    slideHead.UniqueId = 4, slideHead.ChildUniqueId = 5, slideHead.ChildMarkerData = &slideTail;
    slideTail.UniqueId = 5, slideTail.ParentUniqueId = 4, slideTail.ParentMarkerData = &slideHead;
    // A lane different from the head's sets the slide apart from the straight hold above.
    slideTail.LaneNumber = 3;
    // Matches the slider BAD width, as 0.16 does for the others, so the absolute limit and the
    // window close together.
    slideHead.MissTime = slideTail.MissTime = 0.18f;
  }
  std::vector<MarkerData*> All() { return {&single, &head, &tail, &slideHead, &slideTail}; }
};

struct WindowCase {
  float elapsed;
  bool slider;
  R result;
  bool fast;
};

class JudgementWindows : public ::testing::TestWithParam<WindowCase> {};

// Uses no rules, skill or star assist, so the expected value is the raw window result.
TEST_P(JudgementWindows, EdgesGiveTheirRow) {
  Control c;
  c.Init(kRows, {}, false);
  Markers m;
  const auto& p = GetParam();
  auto [result, fast] = c.GetInputResultType(p.slider ? m.slideHead : m.single, p.elapsed);
  EXPECT_EQ(result, p.result) << p.elapsed;
  EXPECT_EQ(fast, p.fast) << p.elapsed;
}

// Each width is tried at its edge or just beyond: 0.04 is still PERFECT while the next float is
// GREAT. Negative times must give the same row but report fast, and exactly 0 is not fast.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgementWindows,
    ::testing::Values(WindowCase{0.0f, false, R::PERFECT, false}, WindowCase{0.04f, false, R::PERFECT, false},
                      WindowCase{-0.04f, false, R::PERFECT, true}, WindowCase{After(0.04f), false, R::GREAT, false},
                      WindowCase{0.08f, false, R::GREAT, false}, WindowCase{-0.12f, false, R::GOOD, true},
                      WindowCase{0.16f, false, R::BAD, false}, WindowCase{-0.16f, false, R::BAD, true},
                      WindowCase{After(0.16f), false, R::MISS, false}, WindowCase{-0.17f, false, R::MISS, true},
                      WindowCase{0.06f, true, R::PERFECT, false}, WindowCase{0.1f, true, R::GREAT, false},
                      WindowCase{0.18f, true, R::BAD, false}, WindowCase{After(0.18f), true, R::MISS, false}));

TEST(Judgement, TapAfterMissTimeIsMissEvenInsideAWindow) {
  Control c;
  c.Init(kRows, {}, false);
  Markers m;
  m.single.MissTime = 0.1f;
  // A distance of 0.11 would fit the 0.12 GOOD window, but it lies past the shortened miss time of
  // 0.1.
  EXPECT_EQ(c.GetInputResultType(m.single, 0.11f).first, R::MISS);
  // A lane tap timing of 0.05 s is a player who taps 0.05 s late: the touch is taken back by it.
  c.SetLaneTapOffset(0, 0.05f);
  // 0.05 - 0.05 = 0, a perfect hit.
  EXPECT_EQ(c.GetInputResultType(m.single, 0.05f).first, R::PERFECT);
  // 0.16 - 0.05 = 0.11, past the miss time again, which shows that the offset applies to that
  // check too.
  EXPECT_EQ(c.GetInputResultType(m.single, 0.16f).first, R::MISS);
  // -0.05 - 0.05 = -0.1, so an early touch moves further from the base time and drops to GOOD.
  EXPECT_EQ(c.GetInputResultType(m.single, -0.05f).first, R::GOOD);
  EXPECT_TRUE(c.GetInputResultType(m.single, -0.05f).second);
  // Nine is the first index past the last lane.
  EXPECT_THROW(c.SetLaneTapOffset(9, 0.0f), std::out_of_range);
}

// The last four fields are the results expected for a touch that falls in the window of that name.
struct RuleCase {
  const char* name;
  std::vector<Control::Rule> rules;
  std::vector<R> skill;  // result-up list, empty for none
  bool starAssist;
  R perfect, great, good, bad;
};

class JudgementRemaps : public ::testing::TestWithParam<RuleCase> {};

// The times 0, 0.06, 0.1 and 0.14 fall in the PERFECT, GREAT, GOOD and BAD windows in turn. The
// last, 0.5, is beyond them all and must remain MISS in every case, star assist included.
TEST_P(JudgementRemaps, MapResults) {
  const auto& p = GetParam();
  Control c;
  c.Init(kRows, p.rules, p.starAssist);
  // Called after Init, which would otherwise reset the remap.
  if (!p.skill.empty()) c.SetSkillResultUp(p.skill);
  Markers m;
  EXPECT_EQ(c.GetInputResultType(m.single, 0.0f).first, p.perfect) << p.name;
  EXPECT_EQ(c.GetInputResultType(m.single, 0.06f).first, p.great) << p.name;
  EXPECT_EQ(c.GetInputResultType(m.single, 0.1f).first, p.good) << p.name;
  EXPECT_EQ(c.GetInputResultType(m.single, 0.14f).first, p.bad) << p.name;
  EXPECT_EQ(c.GetInputResultType(m.single, 0.5f).first, R::MISS) << p.name;
}

// The position is the raw result and the value its replacement, so only slot 3, GOOD, changes.
const std::vector<R> kGoodToGreat = {R::NONE, R::PERFECT, R::GREAT, R::GREAT, R::BAD, R::MISS};

// The pairs of cases pin down precedence. With rule {1, 2}, GOOD normally becomes MISS, yet the
// skill list turns it into GREAT because its table is used instead. An identity list leaves the
// rule in force, and star assist lifts GREAT to PERFECT but not the rule's misses.
INSTANTIATE_TEST_SUITE_P(
    Cases, JudgementRemaps,
    ::testing::Values(
        RuleCase{"none", {}, {}, false, R::PERFECT, R::GREAT, R::GOOD, R::BAD},
        RuleCase{"eq 1 2", {{1, {1, 2}, 1}}, {}, false, R::PERFECT, R::GREAT, R::MISS, R::MISS},
        RuleCase{"ge empty", {{1, {}, 2}}, {}, false, R::MISS, R::MISS, R::MISS, R::MISS},
        RuleCase{"ge 5", {{1, {5}, 2}}, {}, false, R::PERFECT, R::GREAT, R::GOOD, R::BAD},
        RuleCase{"ge 2", {{1, {2}, 2}}, {}, false, R::PERFECT, R::GREAT, R::MISS, R::MISS},
        RuleCase{"le ignored", {{1, {1}, 3}}, {}, false, R::PERFECT, R::GREAT, R::GOOD, R::BAD},
        RuleCase{"other rule type", {{2, {1}, 1}}, {}, false, R::PERFECT, R::GREAT, R::GOOD, R::BAD},
        RuleCase{"skill replaces rule", {{1, {1, 2}, 1}}, kGoodToGreat, false, R::PERFECT, R::GREAT, R::GREAT, R::BAD},
        RuleCase{"identity skill keeps rule", {{1, {1, 2}, 1}}, {R::NONE, R::PERFECT, R::GREAT, R::GOOD, R::BAD, R::MISS},
                 false, R::PERFECT, R::GREAT, R::MISS, R::MISS},
        RuleCase{"star assist", {}, {}, true, R::PERFECT, R::PERFECT, R::PERFECT, R::PERFECT},
        RuleCase{"star assist keeps rule miss", {{1, {1, 2}, 1}}, {}, true, R::PERFECT, R::PERFECT, R::MISS, R::MISS}),
    [](const auto& info) {
      // Test names may hold only letters, digits and underscores, so "eq 1 2" becomes "eq_1_2".
      std::string n = info.param.name;
      for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

TEST(Judgement, MissingBadRowIsRejected) {
  Control c;
  EXPECT_THROW(c.Init(std::vector<Control::Window>{{R::PERFECT, 0.04f, 0.06f}}, {}, false), std::invalid_argument);
}

TEST(Judgement, AutoPlayIsPerfectWithoutTimingMark) {
  Control c;
  c.Init(kRows, {}, false);
  Markers m;
  c.SetupMarkerData(m.All());
  c.AutoConditionChecker = [] { return true; };
  int notified = 0;
  c.NotifyInputResult = [&](MarkerData*, R r) {
    EXPECT_EQ(r, R::PERFECT);
    ++notified;
  };
  // One second late would be a miss by timing; auto play answers first.
  c.CheckInputResult(m.single, 1.0f);
  EXPECT_EQ(notified, 1);
  EXPECT_EQ(c.GetInputResultCount(R::PERFECT), 1);
  // PERFECT writes no timing mark, however late the touch was.
  EXPECT_EQ(c.GetFastSlowCount(true) + c.GetFastSlowCount(false), 0);
}

// Head and tail both write to key 3, the tail's id.
TEST(Judgement, HoldCountsOnceUnderTheTailWithTheWorseResult) {
  Control c;
  c.Init(kRows, {}, false);
  Markers m;
  c.SetupMarkerData(m.All());
  // Registered keys: single, tail, slide head, slide tail (the straight hold's head is not).
  EXPECT_EQ(c.GetInputResultCount(R::NONE), 4);
  c.CheckInputResult(m.head, -0.1f);  // GOOD, fast
  c.CheckInputResult(m.tail, 0.0f);   // PERFECT
  // The tail's later PERFECT does not lift the stored GOOD.
  EXPECT_EQ(c.GetInputResultCount(R::GOOD), 1);
  EXPECT_EQ(c.GetInputResultCount(R::PERFECT), 0);
  EXPECT_EQ(c.GetFastSlowCount(true), 1);
  // A single marker missed by time counts as slow; an early release as fast.
  c.InputResult(m.single, R::MISS, false);
  c.InputResult(m.slideTail, R::MISS, true);
  EXPECT_EQ(c.GetInputResultCount(R::MISS), 2);
  EXPECT_EQ(c.GetFastSlowCount(false), 1);
  // The two fast marks are the hold's key, left by its head, and the slide tail.
  EXPECT_EQ(c.GetFastSlowCount(true), 2);
}

// The remap turns a hit at distance 0 into GREAT. As 0 is not below zero it is not fast, so the
// non-PERFECT result is marked slow.
TEST(Judgement, OnTimeNonPerfectCountsSlow) {
  Control c;
  c.Init(kRows, {}, false);
  c.SetSkillResultUp({R::NONE, R::GREAT, R::GREAT, R::GOOD, R::BAD, R::MISS});
  Markers m;
  c.SetupMarkerData(m.All());
  c.CheckInputResult(m.single, 0.0f);
  EXPECT_EQ(c.GetInputResultCount(R::GREAT), 1);
  EXPECT_EQ(c.GetFastSlowCount(false), 1);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live::MarkerSystem
