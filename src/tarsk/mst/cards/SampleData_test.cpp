// The sample master data of content/mst: every table of this module loads through the real
// file path, and the rows refer to each other consistently.

#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"
#include "tarsk/masterdata/SampleTablesTesting.h"
#include "tarsk/mst/cards/AlbumCardMMstTable.h"
#include "tarsk/mst/cards/AlbumMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumMultiUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumSeriesThumbnailAssetMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitPairMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMemberTagMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitTypeMstTable.h"
#include "tarsk/mst/cards/CardCollectionRewardMstTable.h"
#include "tarsk/mst/cards/CardEvolveConditionMstTable.h"
#include "tarsk/mst/cards/CardEvolveMstTable.h"
#include "tarsk/mst/cards/CardGetMstTable.h"
#include "tarsk/mst/cards/CardLevelMstTable.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"
#include "tarsk/mst/cards/CardSkillLevelMstTable.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"
#include "tarsk/mst/cards/CharacterMstTable.h"
#include "tarsk/mst/cards/EvolveItemAmountMstTable.h"
#include "tarsk/mst/cards/EvolveItemConditionMstTable.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/cards/NewSkillMstTable.h"
#include "tarsk/mst/cards/SkillCenterEffectMstTable.h"
#include "tarsk/mst/cards/SkillCenterMstTable.h"

namespace Tarsk {
namespace {

// Loads the whole set of card and album tables before each test, because the tests follow ids from
// one table into another.
class SampleDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SampleTesting::Load<CharacterMstTable, GroupMstTable, CharacterGroupMstTable, CardMstTable, CardRarityMstTable,
                CardLevelMstTable, CardSkillLevelMstTable, CardEvolveMstTable, CardEvolveConditionMstTable,
                EvolveItemAmountMstTable, EvolveItemConditionMstTable, CardGetMstTable, CardCollectionRewardMstTable,
                NewSkillMstTable, SkillCenterMstTable, SkillCenterEffectMstTable, AlbumSeriesMMstTable,
                AlbumUnitMMstTable, AlbumUnitSeriesMMstTable, AlbumUnitPairMMstTable, AlbumMultiUnitMMstTable,
                AlbumCardMMstTable, AlbumSeriesThumbnailAssetMMstTable, AlbumUnitTypeMstTable,
                AlbumMemberTagMMstTable, AlbumUnitTypeMemberTagMMstTable>({1});
  }
};

// Character ids are group * 100 + n, so group 2 with n = 3 is 203. Two groups of five give the ten
// rows counted first.
TEST_F(SampleDataTest, CharactersBelongToTheirGroups) {
  EXPECT_EQ(CharacterMstTable::Count(), 10);
  for (std::uint32_t group : {1u, 2u}) {
    ASSERT_NE(GroupMstTable::Get(group), nullptr);
    for (std::uint32_t n = 1; n <= 5; ++n) {
      const std::uint32_t id = group * 100 + n;
      auto character = CharacterMstTable::Get(id);
      ASSERT_NE(character, nullptr) << id;
      EXPECT_EQ(character->MasterGroupId(), group);
      EXPECT_EQ(character->Category(), GroupMstTable::Get(group)->Category());
      // The home group is stated twice, in the character row and in a membership row, and the two
      // have to agree.
      EXPECT_NE(CharacterGroupMstTable::Get(id, group), nullptr);
      // GroupMst falls back to opaque black for unreadable colour text; a light colour equal to it
      // fails here.
      EXPECT_NE(character->LightColor(), Engine::Color(0, 0, 0, 1));
    }
  }
  EXPECT_EQ(GroupMstTable::Get(1)->Name(), "Lumina");
  EXPECT_EQ(GroupMstTable::Get(2)->Name(), "Starlit");
  // A group outside the two checked above, which has to be present with the category OTHER.
  EXPECT_EQ(GroupMstTable::Get(9999)->Category(), BAND_CATEGORY::OTHER);
  // The reverse direction: no membership may name a character or group that does not exist,
  // whichever group it is.
  for (const auto& membership : CharacterGroupMstTable::Items()) {
    EXPECT_NE(CharacterMstTable::Get(membership->CharacterId()), nullptr);
    EXPECT_NE(GroupMstTable::Get(membership->GroupId()), nullptr);
  }
}

TEST_F(SampleDataTest, CardsFollowTheIdPlan) {
  EXPECT_EQ(CardMstTable::Count(), 20);
  // Attributes rotate by card id: 1001 is SMILE, 1002 PURE, 1003 COOL and 1004 SMILE again.
  const CARD_TYPE types[] = {CARD_TYPE::SMILE, CARD_TYPE::PURE, CARD_TYPE::COOL};
  for (std::uint32_t i = 0; i < 20; ++i) {
    const std::uint32_t id = 1001 + i;
    SCOPED_TRACE(id);
    auto card = CardMstTable::Get(id);
    ASSERT_NE(card, nullptr);
    // The twenty cards run through the ten characters twice. For n from 0 to 4 the character is
    // 101 to 105, and from 5 to 9 it is 201 to 205, since 196 + 5 = 201. Card 1013 has i = 12 and
    // n = 2, so it belongs to 103.
    const std::uint32_t n = i % 10;
    EXPECT_EQ(card->MasterCharacterId(), (n < 5 ? 101 : 196) + n);
    EXPECT_EQ(card->Type(), types[i % 3]);
    EXPECT_EQ(card->MasterSkillId(), i + 1);
    // The first round of characters holds the lower rarities, the second the higher ones; SR may
    // occur in both.
    if (i < 10) {
      EXPECT_TRUE(card->Rarity() == RARITY::R || card->Rarity() == RARITY::SR);
    } else {
      EXPECT_TRUE(card->Rarity() == RARITY::SR || card->Rarity() == RARITY::UR);
    }
  }
}

TEST_F(SampleDataTest, CardsReachTheirSkillsCurvesAndSteps) {
  for (const auto& card : CardMstTable::Items()) {
    SCOPED_TRACE(card->Id());
    ASSERT_NE(NewSkillMstTable::Get(card->MasterSkillId()), nullptr);
    // A centre skill id of 0 means the card has none. One that is named must exist and list at
    // least one effect, and each listed effect must exist too.
    if (card->MasterSkillCenterId() != 0) {
      auto center = SkillCenterMstTable::Get(card->MasterSkillCenterId());
      ASSERT_NE(center, nullptr);
      EXPECT_FALSE(center->Effects().empty());
      for (std::uint32_t effect : center->Effects()) EXPECT_NE(SkillCenterEffectMstTable::Get(effect), nullptr);
    }
    auto rarity = CardRarityMstTable::Get(card->Rarity());
    ASSERT_NE(rarity, nullptr);

    // Level curve: ascending levels from experience 0 up to the highest cap of the card.
    const auto curve = CardLevelMstTable::GetCardLevelList(card->MasterCardLevelId());
    // Asserted because front() and back() are read below, which is undefined on an empty vector.
    ASSERT_FALSE(curve.empty());
    EXPECT_EQ(curve.front()->Exp(), 0);
    // Starts at 1 to compare each entry with the one before. Levels rise by exactly one, so none
    // is missing or doubled, and experience rises strictly, so no two levels share a threshold.
    for (std::size_t k = 1; k < curve.size(); ++k) {
      EXPECT_EQ(curve[k]->Level(), curve[k - 1]->Level() + 1);
      EXPECT_GT(curve[k]->Exp(), curve[k - 1]->Exp());
    }
    // Begins at the rarity's own level limit and is raised by each evolution step below.
    std::int32_t cap = rarity->MaxLevel();
    std::int32_t conditions = 0;
    for (const auto& condition : CardEvolveConditionMstTable::Items()) {
      if (condition->MasterCardId() != card->Id()) continue;
      // Keeps the highest evolve count, not the number of rows. The cast gives std::max two
      // arguments of one type, which it needs to deduce its template parameter.
      conditions = std::max(conditions, static_cast<std::int32_t>(condition->EvolveCount()));
    }
    // Evolve conditions stand only for cards the master calls trainable (SR and UR); a card
    // without any evolves once, as the owned card counts it (R cards, by their rarity's step).
    if (!card->IsTrainable()) {
      EXPECT_EQ(conditions, 0);
    }
    const std::int32_t evolvable = conditions > 0 ? conditions : 1;
    // Walks the steps in order. Each must exist, lift the cap above the previous one and have an
    // amount for the main evolution item. With a rarity limit of 40 and steps to 50 and 60, cap
    // would end at 60.
    for (std::int32_t count = 1; count <= evolvable; ++count) {
      auto step = CardEvolveMstTable::Get(card->Rarity(), count);
      ASSERT_NE(step, nullptr) << count;
      EXPECT_GT(step->MaxLevel(), cap);
      cap = step->MaxLevel();
      EXPECT_TRUE(EvolveItemAmountMstTable::Has(card->Rarity(), count, ITEM_EFFECT_TYPE::CARD_EVOLVE));
    }
    // The curve must end exactly at the last cap: a shorter one would lack the top levels, a
    // longer one would hold levels the card cannot reach.
    EXPECT_EQ(curve.back()->Level(), cap);

    const auto skillCurve = CardSkillLevelMstTable::GetCardSkillLevelList(rarity->MasterCardSkillLevelId());
    ASSERT_FALSE(skillCurve.empty());
    EXPECT_EQ(skillCurve.front()->Exp(), 0);
    // Skill lists hold level L at entry L - 1, so each needs one entry per level of the skill
    // curve: five levels, five entries. The duration list is not compared here.
    auto skill = NewSkillMstTable::Get(card->MasterSkillId());
    EXPECT_EQ(skill->TriggerValue().size(), skillCurve.size());
    EXPECT_EQ(skill->Probability().size(), skillCurve.size());
    EXPECT_EQ(skill->EffectiveValues().size(), skillCurve.size());

    EXPECT_TRUE(CardGetMstTable::Has(card->Id(), 1));
    // Only a card that says it is in the album has to lead to an album unit.
    if (card->IsAlbumExist()) {
      EXPECT_NE(AlbumUnitMMstTable::Get(card->AlbumUnitMId()), nullptr);
    }
  }
  EXPECT_TRUE(CardMstTable::Get(1020)->IsAnimationCard());
  for (const auto& way : CardGetMstTable::Items()) EXPECT_NE(CardMstTable::Get(way->MasterCardId()), nullptr);
}

TEST_F(SampleDataTest, AlbumEntriesReferToEachOther) {
  for (const auto& unit : AlbumUnitMMstTable::Items()) {
    SCOPED_TRACE(unit->UnitId());
    EXPECT_NE(AlbumSeriesMMstTable::Get(unit->AlbumSeriesId()), nullptr);
    EXPECT_NE(AlbumUnitTypeMstTable::Get(unit->UnitTypeId()), nullptr);
    EXPECT_NE(AlbumCardMMstTable::Get(unit->NormalCardId()), nullptr);
    EXPECT_NE(AlbumCardMMstTable::Get(unit->RankMaxCardId()), nullptr);
    // Scans the placements by unit id alone, because it does not matter which series holds the
    // unit, only that at least one does.
    const bool placed = std::any_of(AlbumUnitSeriesMMstTable::Items().begin(), AlbumUnitSeriesMMstTable::Items().end(),
                                    [&unit](const auto& p) { return p->UnitId() == unit->UnitId(); });
    EXPECT_TRUE(placed);
  }
  for (const auto& series : AlbumSeriesMMstTable::Items())
    EXPECT_NE(AlbumSeriesThumbnailAssetMMstTable::Get(series->AlbumSeriesId()), nullptr);
  for (const auto& pair : AlbumUnitPairMMstTable::Items()) EXPECT_NE(AlbumUnitMMstTable::Get(pair->UnitId()), nullptr);
  for (const auto& party : AlbumMultiUnitMMstTable::Items()) EXPECT_NE(AlbumUnitMMstTable::Get(party->UnitId()), nullptr);
  for (const auto& link : AlbumUnitTypeMemberTagMMstTable::Items()) {
    EXPECT_NE(AlbumUnitTypeMstTable::Get(link->UnitTypeId()), nullptr);
    EXPECT_NE(AlbumMemberTagMMstTable::Get(link->MemberTagId()), nullptr);
  }
  EXPECT_TRUE(AlbumUnitMMstTable::Get(1)->GetPairCardList(Lumeva::Scripts::Album::AlbumConst::CardType::NORMAL));

  // SortedItems takes no arguments and reads what the table holds after this call, so the update
  // has to come first.
  AlbumSeriesMMstTable::UpdateSortItems(BAND_CATEGORY::TRUV, AlbumSeriesMMstTable::SERIES_OTHER);
  EXPECT_EQ(AlbumSeriesMMstTable::SortedItems()->size(), 2u);
  AlbumUnitMMstTable::UpdateTargetItems(4);
  EXPECT_FALSE(AlbumUnitMMstTable::TargetItems()->empty());
  EXPECT_TRUE(AlbumUnitMMstTable::IsPartyCard(*AlbumUnitMMstTable::TargetItems()));
  // Replaces the selection made for 4, which was a party card. The selection is state of the
  // table, so each IsPartyCard check must follow its own update.
  AlbumUnitMMstTable::UpdateTargetItems(1);
  EXPECT_FALSE(AlbumUnitMMstTable::IsPartyCard(*AlbumUnitMMstTable::TargetItems()));
}

}  // namespace
}  // namespace Tarsk
