/*
 * Checks level clamping, the scaling of row values, the card filter of a skill, the ordering of
 * UnionValue and the finished skill text. The first tests and the UnionValue test need no tables.
 * The two fixtures load the card tables before each test, and SkillTextTest adds its own text rows
 * because the colour formats come from there. Expected numbers therefore depend on the rows that
 * LoadCardTables supplies.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/SkillData.h"
#include "tarsk/data/model/SkillUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/data/model/UnionValue.h"
#include "tarsk/data/model/testing/ModelTables.h"

namespace Tarsk {
namespace {

TEST(SkillDataTest, PerLevelArraysAreReadAtTheClampedIndex) {
  const std::vector<std::uint32_t> values = {10, 20, 30};
  // Level 0 gives index -1, which clamps to 0 and reads 10. Level 99 gives index 98, which clamps
  // to 2 and reads 30.
  const std::pair<std::int32_t, std::uint32_t> cases[] = {{-5, 10}, {0, 10}, {1, 10}, {2, 20}, {3, 30}, {99, 30}};
  for (const auto& [level, expected] : cases) EXPECT_EQ(SkillData::ValueAt(values, level), expected) << level;
  EXPECT_EQ(SkillData::ValueAt({}, 3), 0u);
}

TEST(SkillDataTest, SetLevelClampsToOneAndTheMaximum) {
  // The null row is deliberate: clamping needs no row, and the checks at the end read values
  // through it.
  SkillData skill(nullptr);
  // Each triple is level, maximum and expected level. In the last one the maximum 0 lies below 1,
  // so the lower bound wins.
  const std::array<std::array<std::int32_t, 3>, 4> cases = {{{0, 5, 1}, {7, 5, 5}, {3, 5, 3}, {4, 0, 1}}};
  for (const auto& [level, max, expected] : cases) {
    skill.SetLevel(level, max);
    EXPECT_EQ(skill.Level(), expected) << level << "/" << max;
  }
  // A skill without a row reads zeros.
  EXPECT_EQ(skill.GetTrigger(), 0);
  EXPECT_FLOAT_EQ(skill.GetDuration(), 0.0f);
}

class SkillRowTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A failed fatal assertion in SetUp makes GoogleTest skip the test body, so no test runs on
    // missing tables.
    ASSERT_TRUE(ModelTesting::LoadCardTables());
  }
  // Sets nothing but the master id; the other record fields keep their defaults.
  static CardData Card(std::uint32_t cardId) {
    ProtocolData::Card record;
    record.master_card_id = cardId;
    return CardData(record);
  }
};

TEST_F(SkillRowTest, ValuesScaleFromThousandths) {
  SkillData skill(NewSkillMstTable::Get(1));
  // Levels 0 and 1 both read the first entry, 40000 thousandths, and level 9 falls back to the
  // last one.
  EXPECT_FLOAT_EQ(skill.GetProbabilityWithLevel(0), 40.0f);
  EXPECT_FLOAT_EQ(skill.GetProbabilityWithLevel(1), 40.0f);
  EXPECT_FLOAT_EQ(skill.GetProbabilityWithLevel(9), 60.0f);
  EXPECT_FLOAT_EQ(skill.GetDuration(), 5.0f);
  EXPECT_EQ(skill.GetTrigger(), 30);
  EXPECT_FLOAT_EQ(skill.GetPowUpPercent(2), 6.0f);
  // This line and the next read the same entry, 7000, once in thousandths and once whole.
  EXPECT_FLOAT_EQ(skill.GetStatusUpPercentWithLevel(3), 7.0f);
  EXPECT_EQ(skill.GetScoreUp(3), 7000);
  EXPECT_FALSE(skill.IsOneShot());
  EXPECT_TRUE(SkillData(NewSkillMstTable::Get(4)).IsOneShot());
  EXPECT_EQ(SkillData(NewSkillMstTable::Get(4)).GetLifeHeal(), 0);
}

TEST_F(SkillRowTest, CheckParamUpFollowsGroupAndSchoolGrade) {
  struct Case {
    std::uint32_t skillId, cardId;
    bool applies;
  };
  const Case cases[] = {
      {1, 3, true},   // no filter
      {2, 1, true},   // group 5: character 11 is in it
      {2, 3, false},  // character 12 is not
      {3, 3, true},   // grade 2
      {3, 1, false},  // grade 1
  };
  // Streams the skill and card ids, so a failure names its row, for example "2/3".
  for (const Case& c : cases)
    EXPECT_EQ(SkillData(NewSkillMstTable::Get(c.skillId)).CheckParamUp(Card(c.cardId)), c.applies) << c.skillId << "/" << c.cardId;
}

TEST(UnionValueTest, ClampAndOrder) {
  // Below the range the fraction drops to 0, and above it the fraction becomes 1. A whole part
  // equal to the maximum counts as inside, so (10, 0.3) stays as it is.
  EXPECT_EQ(UnionValue(0, 0.7f).Clamp(1, 10), UnionValue(1, 0.0f));
  EXPECT_EQ(UnionValue(12, 0.3f).Clamp(1, 10), UnionValue(10, 1.0f));
  EXPECT_EQ(UnionValue(10, 0.3f).Clamp(1, 10), UnionValue(10, 0.3f));
  EXPECT_TRUE(UnionValue(3, 0.5f) < UnionValue(3, 0.6f));
  // The whole part decides first and the fraction only breaks ties, so (3, 0.9) sorts before (4,
  // 0.0).
  EXPECT_TRUE(UnionValue(3, 0.9f) < UnionValue(4, 0.0f));
  EXPECT_TRUE(UnionValue(4, 0.0f) > UnionValue(3, 0.9f));
  EXPECT_FALSE(UnionValue(3, 0.5f) < UnionValue(3, 0.5f));
  EXPECT_TRUE(UnionValue(3, 0.5f) == UnionValue(3, 0.5f));
  EXPECT_TRUE(UnionValue::One() > UnionValue::Zero());
}

}  // namespace
}  // namespace Tarsk

namespace Tarsk {
namespace {

class SkillTextTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    // The red format is filled twice. The first pass puts in the material and turns the doubled
    // braces into a plain placeholder, giving "<r=mat>{0}</r>"; the second pass puts in the value.
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en\n"
        "Common_GreenText,<g>{0}</g>,<g>{0}</g>\n"
        "Common_RedText,<r={0}>{{0}}</r>,<r={0}>{{0}}</r>\n"
        "Common_Material,mat,mat\n"));
  }
  static CardData Card(std::uint32_t cardId, std::int32_t skillExp) {
    ProtocolData::Card record;
    record.master_card_id = cardId;
    record.skill_exp = skillExp;
    return CardData(record);
  }
};

TEST_F(SkillTextTest, RisingLevelsWrapEveryArgument) {
  const CardData card = Card(1, 0);
  const std::string_view base = "{0}|{1}|{2}|{3}";
  // Equal levels do not count as rising, so the values of level 2 appear without colour.
  EXPECT_EQ(SkillUtils::GetSkillText(card, base, 2, 2, {}, {}, false), "30|50|5|6");
  // Shows the values of level 3, and wraps the trigger and the duration too, although they equal
  // those of level 2 above.
  EXPECT_EQ(SkillUtils::GetSkillText(card, base, 1, 3, {}, {}, false), "<g>30</g>|<g>60</g>|<g>5</g>|<g>7</g>");
  // The levels are equal, so the wrapping here comes from forceMaterial alone.
  EXPECT_EQ(SkillUtils::GetSkillText(card, base, 1, 1, "Common_RedText", "Common_Material", true),
            "<r=mat>30</r>|<r=mat>40</r>|<r=mat>5</r>|<r=mat>5</r>");
  // A SECOND trigger in seconds with one decimal; empty duration and effect stay empty but
  // are still wrapped when rising.
  const CardData second = Card(7, 0);
  // A probability of zero prints as "0", while a duration of zero leaves its place empty.
  EXPECT_EQ(SkillUtils::GetSkillText(second, base, 1, 1, {}, {}, false), "7.5|0||10");
  EXPECT_EQ(SkillUtils::GetSkillText(Card(4, 0), base, 0, 1, {}, {}, false), "<g>30</g>|<g>0</g>|<g></g>|<g>20</g>");
  EXPECT_EQ(SkillUtils::GetSkillDetailText(Card(2, 0), 1, 2), "");
}

}  // namespace
}  // namespace Tarsk
