/*
 * Checks how a card record and the loaded master tables combine into levels, statuses, HP, skill
 * values and evolution state. Record builds a small record, the fixture loads the tables before
 * each test, and the tests construct CardData from the record, feed a changed copy back through
 * SetCardData, or call the sample factories. The expected numbers come from the rows
 * LoadCardTables loads, so a change to those rows means working them out again here.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/CardUtils.h"
#include "tarsk/data/model/CharacterData.h"
#include "tarsk/data/model/testing/ModelTables.h"

namespace Tarsk {
namespace {

// The episode pair {2, 0} gives a normal episode that is unlocked but unread, which
// EpisodesAndCardUtils depends on.
ProtocolData::Card Record(std::uint32_t cardId, std::int32_t exp, std::int32_t skillExp = 0, std::uint64_t id = 1) {
  ProtocolData::Card card;
  card.id = id;
  card.master_card_id = cardId;
  card.exp = exp;
  card.skill_exp = skillExp;
  card.episode = {2, 0};
  return card;
}

class CardDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs against half-loaded
    // tables.
    ASSERT_TRUE(ModelTesting::LoadCardTables());
  }
};

// exp is the total; the local values count from the row of the current level. Card 1 with 250 exp:
// level 2 starts at 100 and level 3 at 300, so 150 of 200 is done, 50 remain and the rate is 0.75.
struct LevelCase {
  std::uint32_t cardId;
  std::int32_t exp;
  std::int32_t level, localExp, maxLocalExp, expToNext;
  float rate;
  std::int32_t smile, hp;
  bool isMax;
};

// At the top level the local maximum is 0, so expToNext becomes 0 minus the local exp and can be
// negative, while the rate stays 0. Card 4 stops at level 2, whose row starts at 100, so 999 exp
// leaves 899 local and -899 to go.
TEST_F(CardDataTest, LevelsStatusesAndHpFollowTheCurve) {
  const LevelCase cases[] = {
      // Level 1, ratio 10000: HP 101.
      {1, 0, 1, 0, 100, 100, 0.0f, 5000, 101, false},
      // Level 2 (a row whose exp equals the total is reached): 5000 * 1.5; HP 126.25 -> 126.
      {1, 100, 2, 0, 200, 200, 0.0f, 7500, 126, false},
      {1, 250, 2, 150, 200, 50, 0.75f, 7500, 126, false},
      // HP 2.5 and 3.5 round to the even integer.
      {2, 300, 3, 0, 0, 0, 0.0f, 10002, 2, true},
      {3, 300, 3, 0, 0, 0, 0.0f, 6666, 4, true},
      // Past the last row: current = next = maximum; HP 50.5 rounds to 50.
      {1, 999, 3, 699, 0, -699, 0.0f, 10000, 50, true},
      // Rarity SR caps the unevolved curve at level 2: 1234 pure * 1.5 = 1851.
      {4, 999, 2, 899, 0, -899, 0.0f, 1500, 50, true},
  };
  for (const LevelCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "card " << c.cardId << " exp " << c.exp);
    const CardData card(Record(c.cardId, c.exp));
    EXPECT_EQ(card.Level(), c.level);
    EXPECT_EQ(card.LocalExp(), c.localExp);
    EXPECT_EQ(card.MaxLocalExp(), c.maxLocalExp);
    EXPECT_EQ(card.ExpToNextLevel(), c.expToNext);
    EXPECT_FLOAT_EQ(card.LocalExpRate(), c.rate);
    EXPECT_EQ(card.LevelRate(), UnionValue(c.level, c.rate));
    EXPECT_EQ(card.Smile(), c.smile);
    EXPECT_EQ(card.Hp(), c.hp);
    EXPECT_EQ(card.IsMaxLevel(), c.isMax);
  }
  // Checked apart from the loop because the case table has no Pure column.
  EXPECT_EQ(CardData(Record(4, 999)).Pure(), 1851);
}

TEST_F(CardDataTest, EvolutionRaisesTheCapAndRecomputesLevelsWithoutNewExp) {
  CardData card(Record(4, 999));
  EXPECT_EQ(card.MaxLevel(), 2);
  EXPECT_EQ(card.EvolvableCount(), 1);
  EXPECT_EQ(card.NextEvolveCount(), 1);
  EXPECT_FALSE(card.IsMaxEvolved());
  EXPECT_EQ(card.EvolvePrice(), 500);

  // Starting from the card's own record keeps exp at 999, so the level change below can come only
  // from the added evolve entry.
  ProtocolData::Card evolved = card.Card();
  evolved.evolve = {{1, 1}};
  card.SetCardData(evolved);
  EXPECT_EQ(card.EvolveCount(), 1);
  EXPECT_TRUE(card.IsMaxEvolved());
  EXPECT_EQ(card.MaxLevel(), 3);
  // HP falls from 50 to 21 with this level, because the curve's HP ratio is 1.25 at level 2 and
  // 0.5 at level 3.
  EXPECT_EQ(card.Level(), 3);
  // Evolve row adds 1 HP: 0.5 * 40 + 1.
  EXPECT_EQ(card.Hp(), 21);
}

TEST_F(CardDataTest, SkillLevelFollowsSkillExpAndTheSkillKeepsIt) {
  // Skill level 3 starts at 30 skill exp, so 15 stays at level 2 and 500 lies past the last level.
  CardData card(Record(1, 0, 15));
  ASSERT_TRUE(card.SkillData().has_value());
  EXPECT_EQ(card.SkillLevel(), 2);
  EXPECT_EQ(card.SkillData()->Level(), 2);
  EXPECT_FLOAT_EQ(card.SkillData()->GetPowUpPercent(), 6.0f);
  ProtocolData::Card more = card.Card();
  more.skill_exp = 500;
  // SetCardData has to refresh the skill object too, or SkillLevel and SkillData()->Level() would
  // disagree.
  card.SetCardData(more);
  EXPECT_EQ(card.SkillLevel(), 3);
  EXPECT_TRUE(card.SkillIsMaxLevel());
  EXPECT_EQ(card.SkillData()->Level(), 3);
  EXPECT_FALSE(CardData(Record(2, 0)).SkillData().has_value());
}

TEST_F(CardDataTest, MultiPlaySampleWithoutItsLevelRowIsNoCard) {
  // Three ways to get no card: level 9 is not on the curve, card 1234 has no row, and the curve of
  // card 9 has no rows.
  EXPECT_EQ(CardData::CreateMultiPlaySampleCard(7, 1, 9, 0, false, 1), nullptr);
  EXPECT_EQ(CardData::CreateMultiPlaySampleCard(7, 1234, 1, 0, false, 1), nullptr);
  EXPECT_EQ(CardData::CreateSampleCardWithLevel(9, 1, 0, false, 1), nullptr);
  // Level 2 and skill level 3 are turned back into the exp at which they start, 100 and 30.
  const auto card = CardData::CreateMultiPlaySampleCard(7, 1, 2, 0, false, 3);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->UniqueId(), 7u);
  EXPECT_EQ(card->TotalExp(), 100);
  EXPECT_EQ(card->SkillTotalExp(), 30);
  EXPECT_EQ(card->Level(), 2);
  // A skill level the curve lacks gives skill exp 0.
  EXPECT_EQ(CardData::CreateMultiPlaySampleCard(7, 1, 2, 0, false, 8)->SkillTotalExp(), 0);
}

TEST_F(CardDataTest, SampleFactoriesAndMissingRows) {
  EXPECT_EQ(CardData::CreateSampleCard(404, 0, false, 0), nullptr);
  const auto sample = CardData::CreateSampleCard(1, 0, false, 86400);
  ASSERT_NE(sample, nullptr);
  EXPECT_TRUE(sample->IsSampleCard());
  EXPECT_EQ(sample->GetEpisodeStatus(CARD_EPISODE_TYPE::NORMAL), 0);
  // Evolve count 1 (no condition rows); the SR evolve row lifts the cap to level 3.
  const auto full = CardData::CreateFullStatusSampleCard(4);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->EvolveCount(), 1);
  // 300 is the start of level 3, which card 4 reaches only because its evolve count of 1 raises
  // the cap from 2.
  EXPECT_EQ(full->TotalExp(), 300);
  EXPECT_EQ(full->SkillTotalExp(), 30);
  EXPECT_TRUE(full->IsNormalEpisodeRead() == false && full->GetEpisodeStatus(CARD_EPISODE_TYPE::SPECIAL) == 1);

  // A record naming no card row reads as zeros instead of failing.
  const CardData missing(Record(404, 50));
  // The id is read from the card row, so it is 0 here although the record says 404.
  EXPECT_EQ(missing.CardId(), 0u);
  EXPECT_EQ(missing.Smile(), 0);
  EXPECT_EQ(missing.Hp(), 0);
  EXPECT_EQ(missing.BandCategory(), BAND_CATEGORY::OTHER);
  // A card whose curve has no rows.
  const CardData noCurve(Record(9, 50));
  // Without curve rows there is no level to take a ratio from, so level and statuses are 0.
  EXPECT_EQ(noCurve.Level(), 0);
  EXPECT_EQ(noCurve.Smile(), 0);
}

TEST_F(CardDataTest, EpisodesAndCardUtils) {
  const CardData card(Record(1, 0));
  EXPECT_TRUE(card.IsNormalEpisodeUnlocked());
  EXPECT_FALSE(card.IsNormalEpisodeRead());
  EXPECT_TRUE(card.IsEpisodeUnlockedAndUnRead());
  EXPECT_FALSE(card.CanUnlockAnyEpisode());
  // A value outside the known episode types reads as status 0.
  EXPECT_EQ(card.GetEpisodeStatus(static_cast<CARD_EPISODE_TYPE>(7)), 0);
  EXPECT_EQ(CardUtils::CalcTotalStatus(&card), 7000);
  EXPECT_EQ(CardUtils::CalcTotalStatus(nullptr), 0);
  EXPECT_EQ(CardUtils::GetEffectIndex(RARITY::UR), 2);
  EXPECT_EQ(CardUtils::GetEffectIndex(RARITY::SR), 1);
  EXPECT_EQ(CardUtils::GetEffectIndex(RARITY::R), 0);
  EXPECT_EQ(card.SignId(), 110u);

  const CharacterData character(CharacterMstTable::Get(11));
  EXPECT_EQ(character.CharacterName(), "Aoi");
  EXPECT_EQ(character.GroupId(), 5u);
  EXPECT_EQ(CharacterData(nullptr).CharacterId(), 0u);
}

}  // namespace
}  // namespace Tarsk
