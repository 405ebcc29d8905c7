/*
 * Checks the evolution tables on small CSV texts: each test writes rows, loads them through
 * WriteAndLoad and reads them back by key. The load is asserted, so a test stops there instead of
 * dereferencing rows that never arrived.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/cards/CardEvolveConditionMstTable.h"
#include "tarsk/mst/cards/CardEvolveMstTable.h"
#include "tarsk/mst/cards/EvolveItemAmountMstTable.h"
#include "tarsk/mst/cards/EvolveItemConditionMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class EvolveTablesTest : public ::Testing::EngineTest {};

TEST_F(EvolveTablesTest, ItemKindLabels) {
  ASSERT_TRUE(WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en\n"
      "Training_CardEvolveItem,main,main\n"
      "Training_CardEvolveItemSub1,sub 1,sub 1\n"
      "Training_CardEvolveItemSub2,sub 2,sub 2\n"));
  struct Case {
    ITEM_EFFECT_TYPE kind;
    const char* label;
  };
  // The empty label comes about in two ways: CARD_EVOLVE_SUB_3 is looked up but has no text row
  // above, while the kinds after it reach the default branch.
  const Case cases[] = {
      {ITEM_EFFECT_TYPE::CARD_EVOLVE, "main"},
      {ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_1, "sub 1"},
      {ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_2, "sub 2"},
      {ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_3, ""},  // no text row
      {ITEM_EFFECT_TYPE::LIVE_TICKET, ""},
      {ITEM_EFFECT_TYPE::SKIP_TICKET, ""},
      {ITEM_EFFECT_TYPE::NONE, ""},
      {static_cast<ITEM_EFFECT_TYPE>(42), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    EXPECT_EQ(EvolveItemAmountMst(RARITY::UR, 1, c.kind, 3, 1).ItemEffectTypeText(), c.label);
  }
}

TEST_F(EvolveTablesTest, KeysDistinguishEveryPart) {
  // Neighbouring rows differ in one key part, and all amounts differ, so an amount tells which row
  // was found: 4 can only be (UR, 2, CARD_EVOLVE_SUB_1).
  ASSERT_TRUE(WriteAndLoad<EvolveItemAmountMstTable>(
      "rarity,evolve_count,effect_type,amount\n"
      "UR,1,CARD_EVOLVE,10\n"
      "UR,1,CARD_EVOLVE_SUB_1,3\n"
      "UR,2,CARD_EVOLVE,20\n"
      "UR,2,CARD_EVOLVE_SUB_1,4\n"
      "SR,2,CARD_EVOLVE,5\n"));
  EXPECT_EQ(EvolveItemAmountMstTable::Get(RARITY::UR, 1, ITEM_EFFECT_TYPE::CARD_EVOLVE)->Amount(), 10);
  EXPECT_EQ(EvolveItemAmountMstTable::Get(RARITY::UR, 1, ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_1)->Amount(), 3);
  EXPECT_EQ(EvolveItemAmountMstTable::Get(RARITY::UR, 2, ITEM_EFFECT_TYPE::CARD_EVOLVE_SUB_1)->Amount(), 4);
  EXPECT_EQ(EvolveItemAmountMstTable::Get(RARITY::SR, 2, ITEM_EFFECT_TYPE::CARD_EVOLVE)->Amount(), 5);
  // SR has a row for count 2 only; a key that ignored the count would find it here.
  EXPECT_TRUE(EvolveItemAmountMstTable::NotHas(RARITY::SR, 1, ITEM_EFFECT_TYPE::CARD_EVOLVE));

  // A list cell is bracketed with slashes between entries, and [] loads as an empty list.
  ASSERT_TRUE(WriteAndLoad<EvolveItemConditionMstTable>(
      "master_item_id,number,type,value_list\n"
      "3,1,CHARACTER_ID,[12/15]\n"
      "1,3,BAND_CATEGORY,[]\n"));
  EXPECT_EQ(EvolveItemConditionMstTable::Get(3, 1)->ValueList(), (std::vector<std::uint32_t>{12, 15}));
  EXPECT_TRUE(EvolveItemConditionMstTable::Get(1, 3)->ValueList().empty());
  EXPECT_EQ(EvolveItemConditionMstTable::Get(1, 3)->Type(), EVOLVE_ITEM_CONDITION_TYPE::BAND_CATEGORY);
  // Item 3 and number 3 both occur, but in different rows, so only the whole key may match.
  EXPECT_EQ(EvolveItemConditionMstTable::Get(3, 3), nullptr);

  // Both rows have the key (SR, 1). The load still succeeds and the first row wins: 50, not 99.
  ASSERT_TRUE(WriteAndLoad<CardEvolveMstTable>(
      "rarity,evolve_count,max_level,price,hp_add_value\n"
      "SR,1,50,10000,1\n"
      "SR,1,99,0,0\n"));
  EXPECT_EQ(CardEvolveMstTable::Get(RARITY::SR, 1)->MaxLevel(), 50);
  EXPECT_EQ(CardEvolveMstTable::Get(RARITY::SR, 0), nullptr);
  EXPECT_EQ(CardEvolveMstTable::Get(RARITY::UR, 1), nullptr);

  ASSERT_TRUE(WriteAndLoad<CardEvolveConditionMstTable>("master_card_id,evolve_count\n1001,2\n"));
  EXPECT_TRUE(CardEvolveConditionMstTable::Has(1001, 2));
  // The same two numbers swapped must miss, as the order of the key parts counts.
  EXPECT_FALSE(CardEvolveConditionMstTable::Has(2, 1001));
}

}  // namespace
}  // namespace Tarsk
