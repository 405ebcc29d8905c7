/*
 * Feeds hand-picked judgements to the score, combo and life controls of a live and compares their
 * totals with values worked out by hand. A fresh control gets the shared judgement rows through
 * Init before its first judgement. The controls are tested apart from each other: the score tests
 * pass the combo rate in as a plain number instead of reading it from a combo control.
 */
#include "lumeva/live/StatusControls.h"

#include <gtest/gtest.h>

#include <limits>

namespace Lumeva::Scenes::Live::StatusSystem {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;

// The shipped judgement rows: score, damage, midpoint damage, bomb damage, combo.
JudgementRows Rows() {
  // The last column decides the combo: 1 lets it grow and 0 ends it, so GOOD still counts and BAD
  // does not.
  return IndexJudgementRows({{R::PERFECT, 1.0f, 0, 0, 0, 1},
                             {R::GREAT, 0.88f, 0, 0, 0, 1},
                             {R::GOOD, 0.8f, 0, 0, 0, 1},
                             {R::BAD, 0.4f, 50, 25, 100, 0},
                             {R::MISS, 0.0f, 100, 50, 200, 0}});
}

// One AddScore call and the points it must give. The combo, sameType and sameGroup rates are
// bonuses over 1, marker is a plain factor, and skill is points added on top.
struct ScoreCase {
  std::int32_t totalParam;  // base = ceil(param * 0.0125)
  R type;
  float combo, sameType, sameGroup, marker, skill, coeff;
  std::int32_t added;
};

class Score : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(Score, AddsTheRoundedUpValue) {
  const auto& p = GetParam();
  LiveScoreControl s;
  s.Init(Rows(), p.coeff);
  s.SetBaseScore(p.totalParam, 20, 500);
  // The argument order differs from the field order of ScoreCase: skill comes third here, before
  // sameType.
  EXPECT_EQ(s.AddScore(p.type, p.combo, p.skill, p.sameType, p.sameGroup, p.marker, false), p.added);
  EXPECT_EQ(s.Score(), p.added);
}

// The first case multiplies up: 100 * 1.1 * 1.1 * 1.1 * 1.25 = 166.375, rounded up to 167. In the
// GOOD case the marker factor halves the judged 80 but leaves the skill's 10 whole. Infinity and
// NaN need a defined result because converting them straight to an integer is undefined in C++.
INSTANTIATE_TEST_SUITE_P(
    Cases, Score,
    ::testing::Values(ScoreCase{8000, R::PERFECT, 0.1f, 0.1f, 0.1f, 1.25f, 0.0f, 1.0f, 167},  // 166.375
                      ScoreCase{9840, R::GREAT, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 109},     // 108.24
                      ScoreCase{8000, R::MISS, 0.2f, 0.1f, 0.1f, 1.0f, 0.0f, 1.2f, 0},
                      ScoreCase{7990, R::GOOD, 0.0f, 0.0f, 0.0f, 0.5f, 10.0f, 1.0f, 50},      // base 100: 40 + 10
                      ScoreCase{8000, R::PERFECT, 0.0f, 0.0f, 0.0f, 1.0f,
                                std::numeric_limits<float>::infinity(), 1.0f, std::numeric_limits<std::int32_t>::max()},
                      ScoreCase{8000, R::PERFECT, 0.0f, 0.0f, 0.0f, 1.0f,
                                std::numeric_limits<float>::quiet_NaN(), 1.0f, 0}));

TEST(ScoreTotals, SaturateAndFollowTheRoom) {
  LiveScoreControl s;
  s.Init(Rows(), 1.0f);
  s.SetBaseScore(8000, 20, 10);  // base 100
  // One such gain still fits in an int32 but two do not, so the second must stop at the maximum
  // instead of wrapping.
  s.AddScore(R::PERFECT, 0, 2147483000.0f, 0, 0, 1, false);
  s.AddScore(R::PERFECT, 0, 2147483000.0f, 0, 0, 1, false);
  EXPECT_EQ(s.Score(), std::numeric_limits<std::int32_t>::max());
  LiveScoreControl m;
  m.Init(Rows(), 1.0f);
  m.SetBaseScore(8000, 20, 10);
  for (int i = 0; i < 30; ++i) m.AddScore(R::PERFECT, 0, 0, 0, 0, 1, false);  // 3000
  // The room's score replaces the running total: the 3000 scored so far is not added to it, only
  // the later gain of 500 is.
  m.SetMultiScore(10000);
  EXPECT_EQ(m.MultiTotalScore(), 10000);
  m.AddScore(R::PERFECT, 0, 400, 0, 0, 1, false);  // 500
  EXPECT_EQ(m.MultiTotalScore(), 10500);
  m.SetBaseUpScore(16000);
  EXPECT_EQ(m.BaseScorePerNote(), 200);
  m.ResetBaseUpScore();
  EXPECT_EQ(m.BaseScorePerNote(), 100);
}

TEST(Combo, TiersChangeBeforeTheJudgementScores) {
  LiveComboControl c;
  // The tiers are given out of order, so Init has to sort them. The 50th and the 100th judgements
  // must show the new rate as soon as AddCombo returns.
  c.Init(Rows(), {{100, 0.1f}, {0, 0.0f}, {50, 0.05f}});
  for (int i = 1; i <= 49; ++i) c.AddCombo(R::PERFECT);
  EXPECT_FLOAT_EQ(c.ScoreUpRate(), 0.0f);
  c.AddCombo(R::GREAT);
  EXPECT_FLOAT_EQ(c.ScoreUpRate(), 0.05f);
  for (int i = 51; i <= 100; ++i) c.AddCombo(R::GOOD);
  EXPECT_FLOAT_EQ(c.ScoreUpRate(), 0.1f);
  for (int i = 0; i < 10; ++i) c.AddCombo(R::PERFECT);  // the last tier stays
  EXPECT_EQ(c.TierIndex(), 2u);
}

// Tables whose thresholds one judgement passes twice over (rows sharing a combo number):
// the live still moves one place up the tier list per judgement.
TEST(Combo, OneJudgementMovesUpOneTierAtMost) {
  struct Case {
    const char* name;
    std::vector<LiveComboControl::Tier> tiers;
    std::vector<std::size_t> indexAfter;  // tier index after judgements 1, 2, 3, ...
  };
  // A tier waits for the next larger combo number, not for that of the following row. In
  // SharedMiddleNumber, combo 2 moves to index 1, combo 3 to index 2 and combo 4 to index 3. In
  // SharedLastNumberIsTheEnd the first row with number 1 has no larger number after it, so index 2
  // is not reached.
  const Case cases[] = {
      {"SharedFirstNumber", {{0, 0.0f}, {0, 0.1f}, {1, 0.2f}}, {1, 2, 2}},
      {"SharedMiddleNumber", {{0, 0.0f}, {2, 0.1f}, {2, 0.2f}, {3, 0.3f}}, {0, 1, 2, 3, 3}},
      {"SharedLastNumberIsTheEnd", {{0, 0.0f}, {1, 0.1f}, {1, 0.2f}}, {1, 1, 1}},
      {"Ascending", {{0, 0.0f}, {1, 0.1f}, {2, 0.2f}}, {1, 2, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LiveComboControl combo;
    combo.Init(Rows(), c.tiers);
    const auto data = LiveComboControl::MakeComboData(c.tiers);
    for (std::size_t i = 0; i < c.indexAfter.size(); ++i) {
      const std::size_t before = combo.TierIndex();
      combo.AddCombo(R::PERFECT);
      EXPECT_LE(combo.TierIndex(), before + 1) << "judgement " << i + 1;
      EXPECT_EQ(combo.TierIndex(), c.indexAfter[i]) << "judgement " << i + 1;
      EXPECT_FLOAT_EQ(combo.ScoreUpRate(), data[combo.TierIndex()].ScoreUpRate);
    }
  }
  const auto data = LiveComboControl::MakeComboData({{50, 0.05f}, {0, 0.0f}, {0, 0.01f}, {100, 0.1f}});
  ASSERT_EQ(data.size(), 4u);
  EXPECT_EQ(data[0].NextComboNum, 50);
  EXPECT_EQ(data[1].NextComboNum, 50);
  EXPECT_FLOAT_EQ(data[1].ScoreUpRate, 0.01f);  // stable among equal numbers
  EXPECT_EQ(data[2].NextComboNum, 100);
  EXPECT_TRUE(data[3].IsMaxCombo());
}

TEST(Combo, DisabledJudgementBreaksOnlyARunningCombo) {
  LiveComboControl c;
  c.Init(Rows(), {{0, 0.0f}, {50, 0.05f}});
  c.AddCombo(R::MISS);
  EXPECT_EQ(c.Combo(), 0);
  EXPECT_EQ(c.TotalCombo(), 0);
  for (int i = 0; i < 60; ++i) c.AddCombo(R::PERFECT);
  // The break clears the running combo and returns the rate to the first tier, while the maximum
  // and the total keep their 60.
  c.AddCombo(R::BAD);
  EXPECT_EQ(c.Combo(), 0);
  EXPECT_EQ(c.MaxCombo(), 60);
  EXPECT_EQ(c.TotalCombo(), 60);
  EXPECT_FLOAT_EQ(c.ScoreUpRate(), 0.0f);
  EXPECT_THROW(c.Init(Rows(), {}), std::invalid_argument);
}

class Life : public ::testing::Test {
 protected:
  MarkerData tap, middle, bomb;
  void SetUp() override {
    // Having both a parent and a child is what makes a marker take the midpoint damage; tap keeps
    // the defaults and takes the plain damage.
    middle.ParentUniqueId = 1;
    middle.ChildUniqueId = 3;
    bomb.MarkerType = MarkerType::Skill;
  }
};

TEST_F(Life, DamageByMarkerKindAndLossOnce) {
  LiveLifeControl l;
  int lost = 0;
  l.OnLost = [&] { ++lost; };
  // All four flags are off here. The multi case below sets the first two, the rehearsal the third
  // and the star case the fourth.
  l.Init(Rows(), 400, false, false, false, false);
  l.CheckLife(tap, R::PERFECT);
  EXPECT_EQ(l.Life(), 400);
  l.CheckLife(middle, R::MISS);  // 50
  l.CheckLife(bomb, R::BAD);     // 100
  l.CheckLife(tap, R::MISS);     // 100
  EXPECT_EQ(l.Life(), 150);
  l.CheckLife(bomb, R::MISS);  // 200 at 150: 0
  EXPECT_EQ(l.Life(), 0);
  l.CheckLife(tap, R::MISS);
  EXPECT_EQ(lost, 1);
  l.AddLife(100);  // single player: healing from 0 is allowed here
  EXPECT_EQ(l.Life(), 100);
}

TEST_F(Life, RehearsalKeepsOneAndMultiShowsPenalty) {
  LiveLifeControl rehearsal;
  int lost = 0;
  rehearsal.OnLost = [&] { ++lost; };
  rehearsal.Init(Rows(), 200, false, false, true, false);
  rehearsal.CheckLife(bomb, R::MISS);
  EXPECT_EQ(rehearsal.Life(), 1);
  EXPECT_EQ(lost, 0);
  LiveLifeControl multi;
  multi.Init(Rows(), 100, true, true, false, false);
  multi.CheckLife(tap, R::MISS);
  EXPECT_EQ(multi.Life(), 0);
  EXPECT_TRUE(multi.PenaltyShown());
  multi.AddLife(500);
  EXPECT_EQ(multi.Life(), 0);
  EXPECT_EQ(multi.RecoverCount(), 0);  // no recovery effect either
}

TEST_F(Life, HealingCapsAtTwiceTheStartAndAlertFollowsTheThreshold) {
  LiveLifeControl l;
  l.Init(Rows(), 1000, false, false, false, false);
  // The cap is 2 * 1000: the first heal gives 1700, and the second would give 2300 but is cut to
  // 2000.
  l.AddLife(700);
  l.AddLife(600);
  l.AddLife(0);
  EXPECT_EQ(l.Life(), 2000);
  EXPECT_EQ(l.RecoverCount(), 2);  // a heal at the cap still shows its effect; one of 0 none
  LiveLifeControl a;
  // The last argument is the alert threshold: 495 is below 500 and alerts, exactly 500 does not.
  a.Init(Rows(), 520, false, false, false, false, 500);
  a.CheckLife(middle, R::BAD);  // 25: 495
  EXPECT_TRUE(a.IsAlert());
  a.AddLife(5);
  EXPECT_FALSE(a.IsAlert());
  LiveLifeControl star;
  star.Init(Rows(), 1000, false, false, false, true);
  // Losing 100 and healing 100 would also end at 1000, so the recovery count of 0 is what shows
  // that neither call had an effect.
  star.CheckLife(tap, R::MISS);
  star.AddLife(100);
  EXPECT_EQ(star.Life(), 1000);
  EXPECT_EQ(star.RecoverCount(), 0);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live::StatusSystem
