/*
 * Checks the derived properties of CardMst on rows built in memory, then the loading and lookup of
 * the rarity table from CSV text. The property test needs no engine fixture, since it touches no
 * table.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/cards/CardMstTable.h"
#include "tarsk/mst/cards/CardRarityMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

CardMst CardOf(RARITY rarity, std::uint32_t albumUnit) {
  return CardMst(1, 101, "", CARD_TYPE::SMILE, 0, 0, rarity, 0, 0, 0, 0, "", "", 0, "", "", GET_CATEGORY::NONE, 0,
                 albumUnit, 0, 1);
}

TEST(CardMstTest, DerivedPropertiesCompareTheRarityByValue) {
  struct Case {
    std::int32_t rarity;
    std::uint32_t albumUnit;
    bool animation;
    bool album;
    bool trainable;
  };
  // The cases sit on both sides of each limit: rarity 2 and 3 for animation, 1 and 2 for training.
  // Rarity 5 shows that the comparison goes by number and not by the listed names.
  const Case cases[] = {
      {3, 0, true, false, true},    // UR without album unit
      {3, 12, false, true, true},   // UR with album unit
      {2, 0, false, false, true},   // SR
      {1, 0, false, false, false},  // R
      {0, 0, false, false, false},  // NONE
      {0, 4, false, true, false},   // NONE with album unit
      {5, 0, true, false, true},    // outside the enumeration
      {5, 3, false, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rarity << "/" << c.albumUnit);
    const CardMst card = CardOf(static_cast<RARITY>(c.rarity), c.albumUnit);
    EXPECT_EQ(card.IsAnimationCard(), c.animation);
    EXPECT_EQ(card.IsAlbumExist(), c.album);
    EXPECT_EQ(card.IsTrainable(), c.trainable);
  }
}

class CardTablesTest : public ::Testing::EngineTest {};

TEST_F(CardTablesTest, EmptyBeforeLoading) {
  EXPECT_EQ(CardMstTable::Get(1001), nullptr);
  EXPECT_EQ(CardRarityMstTable::Get(RARITY::UR), nullptr);
  EXPECT_TRUE(CardMstTable::Items().empty());
  EXPECT_TRUE(CardRarityMstTable::Items().empty());
}

TEST_F(CardTablesTest, RarityRowsByRarity) {
  // A rarity may be written as a name or a number: "1" is read as R. The second UR row repeats a
  // key, so it is dropped and the level cap stays 50, not 99.
  ASSERT_TRUE(WriteAndLoad<CardRarityMstTable>(
      "rarity,max_level,base_evolve_count,master_card_skill_level_id,exchange_master_item_id,exchange_item_amount\n"
      "UR,50,0,3,4,10\n"
      "1,30,0,1,4,1\n"
      "UR,99,0,9,9,9\n"));
  EXPECT_EQ(CardRarityMstTable::Count(), 2);
  ASSERT_NE(CardRarityMstTable::Get(RARITY::R), nullptr);
  EXPECT_EQ(CardRarityMstTable::Get(RARITY::R)->MaxLevel(), 30);
  EXPECT_EQ(CardRarityMstTable::Get(RARITY::UR)->MaxLevel(), 50);
  EXPECT_EQ(CardRarityMstTable::Get(RARITY::SR), nullptr);
  // Items keep the file order, so UR comes first although R has the lower value.
  EXPECT_EQ(CardRarityMstTable::Items()[0]->Rarity(), RARITY::UR);
}

}  // namespace
}  // namespace Tarsk
