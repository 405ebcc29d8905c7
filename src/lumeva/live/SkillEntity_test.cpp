/*
 * Drives the skill trigger with a fixed draw in place of chance, so each outcome follows from the
 * numbers given. The tests cover the counters and thresholds that make a skill ready, then the
 * draw that decides whether it fires.
 */
#include "lumeva/live/SkillEntity.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace Lumeva::Scenes::Live {
namespace {

using Tarsk::SKILL_MAIN_TRIGGER_TYPE;

// A skill at level 1: trigger value, probability in thousandths of a percent, duration in ms.
std::shared_ptr<const Tarsk::SkillData> Skill(SKILL_MAIN_TRIGGER_TYPE trigger, std::uint32_t value,
                                              std::uint32_t probability) {
  // Each per-level list has one entry, so only level 1 has values. The duration of 5000 ms is what
  // puts the end time 5 s after the start.
  auto row = std::make_shared<const Tarsk::NewSkillMst>(
      1u, std::string("s"), std::string(), trigger, std::vector<std::uint32_t>{value},
      std::vector<std::uint32_t>{probability}, std::vector<std::uint32_t>{5000u}, Tarsk::SKILL_SUB_TARGET_TYPE{}, 0u,
      0u, Tarsk::SKILL_MAIN_EFFECT_TYPE{}, std::vector<std::uint32_t>{0u}, 1u);
  return std::make_shared<const Tarsk::SkillData>(row);
}

// Ignores the requested range and returns the same number each time.
SkillEntity::RandomRange Fixed(std::int32_t r) {
  return [r](std::int32_t, std::int32_t) { return r; };
}

// Readiness is a flag, not a queue: calls 10 and 20 both hit the trigger, yet one play uses it up.
TEST(SkillEntity, RhythmIconEveryTenthCallAndCountsWhileReady) {
  SkillEntity e(Skill(SKILL_MAIN_TRIGGER_TYPE::RHYTHM_ICON, 10, 100000), false, Fixed(0));
  for (int i = 1; i <= 9; ++i) e.CheckRthyhmIconCount();
  EXPECT_FALSE(e.IsReady());
  e.CheckRthyhmIconCount();
  EXPECT_TRUE(e.IsReady());
  for (int i = 0; i < 10; ++i) e.CheckRthyhmIconCount();  // still ready, still counting
  EXPECT_TRUE(e.PlaySkill(3.0f));
  EXPECT_FLOAT_EQ(e.StartTime(), 3.0f);
  EXPECT_FLOAT_EQ(e.EndTime(), 8.0f);
  EXPECT_FALSE(e.PlaySkill(4.0f));  // no longer ready
}

TEST(SkillEntity, OtherTriggers) {
  SkillEntity combo(Skill(SKILL_MAIN_TRIGGER_TYPE::COMBO, 25, 100000), false, Fixed(0));
  combo.CheckComboCount(0);
  combo.CheckComboCount(24);
  EXPECT_FALSE(combo.IsReady());
  // Jumping from 24 to 50 works because the combo passed in is tested as a multiple of 25; no
  // crossing is tracked.
  combo.CheckComboCount(50);
  EXPECT_TRUE(combo.IsReady());
  SkillEntity time(Skill(SKILL_MAIN_TRIGGER_TYPE::SECOND, 2000, 100000), false, Fixed(0));
  // The comparison is strict: exactly 2.0 s is not yet past the 2000 ms interval.
  time.CheckTime(2.0f);
  EXPECT_FALSE(time.IsReady());
  time.CheckTime(2.5f);
  EXPECT_TRUE(time.IsReady());
  SkillEntity zero(Skill(SKILL_MAIN_TRIGGER_TYPE::PERFECT_TAP, 0, 100000), false, Fixed(0));
  for (int i = 0; i < 5; ++i) zero.CheckPerfectTapCount();
  EXPECT_FALSE(zero.IsReady());  // a zero trigger never divides
}

TEST(SkillEntity, DrawAgainstProbability) {
  struct Case {
    std::uint32_t probability;
    std::int32_t draw;
    bool fires;
  };
  // A draw equal to the chance fires, so even a chance of 0 fires on a draw of 0.
  for (const Case& c : {Case{100000, 99999, true}, Case{0, 0, true}, Case{0, 1, false}, Case{50000, 50000, true},
                        Case{50000, 50001, false},
                        // A row of 0.7 % reads 0.7 in float and is a chance of 700, not 699.
                        Case{700, 700, true}, Case{700, 701, false}}) {
    SkillEntity e(Skill(SKILL_MAIN_TRIGGER_TYPE::PERFECT_TAP, 1, c.probability), false, Fixed(c.draw));
    // With a trigger of 1 the first call makes the skill ready.
    e.CheckPerfectTapCount();
    EXPECT_EQ(e.PlaySkill(1.0f), c.fires) << c.probability << "/" << c.draw;
  }
  EXPECT_THROW(SkillEntity(nullptr, false, Fixed(0)), std::invalid_argument);
  EXPECT_THROW(SkillEntity(Skill(SKILL_MAIN_TRIGGER_TYPE::COMBO, 1, 1), false, {}), std::invalid_argument);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
