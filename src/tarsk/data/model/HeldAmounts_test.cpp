/*
 * Checks held amounts, overflow texts and rarity names against small tables written by the tests
 * themselves. The fixture loads the gem and coin limits before each test, and a scripted source
 * supplies fixed holdings. Expected texts therefore depend on both: 1500 held gems against a limit
 * of 1000.
 */
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "tarsk/data/model/ConsumeAmounts.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

// Each lookup answers for a single key and gives 0 for others, so a wrong id or a call to the
// wrong method shows up as a wrong amount.
struct ScriptedHeld final : IHeldAmounts {
  std::int64_t TotalGemAmount() const override { return 1500; }
  std::int64_t ChargeGemAmount() const override { return 500; }
  std::int64_t GetCardSubAmount(std::uint32_t cardId) const override { return cardId == 3 ? 2 : 0; }
  std::int64_t GetItemAmount(std::uint32_t itemId) const override { return itemId == 4 ? 1234567 : 0; }
  std::int64_t GetPointAmount(POINT_TYPE type) const override { return type == POINT_TYPE::COIN ? 77 : 0; }
  std::int64_t GetEventPointAmount(std::uint32_t eventId) const override { return eventId == 9 ? 40 : 0; }
};

class HeldAmountsTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(WriteAndLoad<ConstMstTable>(
        "id,value\n"
        "MAX_GEM,1000\n"
        "MAX_COIN,2000000\n"));
  }
};

TEST_F(HeldAmountsTest, OwnAmountByConsumptionType) {
  // Has to come before Set: once the source is installed, GEM gives 1500.
  EXPECT_EQ(ConsumeTypeExtensions::GetOwnAmount(CONSUME_TYPE::GEM, 0), 0);
  EXPECT_EQ(PointTypeExtensions::GetOwnAmount(POINT_TYPE::COIN), 0) << "no source installed";
  HeldAmounts::Set(std::make_shared<ScriptedHeld>());
  // A point type's own amount, and the same through its consumption type.
  EXPECT_EQ(PointTypeExtensions::GetOwnAmount(POINT_TYPE::COIN), 77);
  EXPECT_EQ(PointTypeExtensions::GetOwnAmount(POINT_TYPE::NONE), 0);
  // The POINT row passes 1, which is cast to a point type and must reach COIN's 77. Event 8 gets
  // its 0 from the source, while NONE and the unlisted 99 get theirs from the default branch.
  const std::tuple<CONSUME_TYPE, std::uint32_t, std::int64_t> cases[] = {
      {CONSUME_TYPE::GEM, 0, 1500},       {CONSUME_TYPE::CHARGE_GEM, 0, 500}, {CONSUME_TYPE::CARD, 3, 2},
      {CONSUME_TYPE::ITEM, 4, 1234567},   {CONSUME_TYPE::POINT, 1, 77},       {CONSUME_TYPE::EVENT_POINT, 9, 40},
      {CONSUME_TYPE::EVENT_POINT, 8, 0},  {CONSUME_TYPE::NONE, 4, 0},         {static_cast<CONSUME_TYPE>(99), 4, 0},
  };
  for (const auto& [type, value, expected] : cases)
    EXPECT_EQ(ConsumeTypeExtensions::GetOwnAmount(type, value), expected) << static_cast<int>(type) << "/" << value;
  // The u suffix selects the overload that looks the amount up; a plain int 4 would be ambiguous
  // between the 32-bit id and the 64-bit amount.
  EXPECT_EQ(ConsumeTypeExtensions::GetOwnAmountText(CONSUME_TYPE::ITEM, 4u), "1234567");
  // 1500 gems are past MAX_GEM.
  EXPECT_EQ(ConsumeTypeExtensions::GetOwnAmountText(CONSUME_TYPE::GEM, 0u), "1000+");
  EXPECT_EQ(ConsumeTypeExtensions::GetOwnAmountText(CONSUME_TYPE::CHARGE_GEM, 0u), "500");
}

TEST_F(HeldAmountsTest, OverflowShowsTheLimitAndAPlus) {
  struct Case {
    std::int64_t value;
    bool comma;
    const char* text;
  };
  // The limit itself is not an overflow: 1000 prints unchanged and 1001 is the first value to gain
  // the plus. The comma flag also applies to the capped number, giving "1,000+".
  const Case gems[] = {{1000, false, "1000"}, {1001, false, "1000+"}, {1001, true, "1,000+"}, {999, true, "999"},
                       {5000000000, false, "1000+"}};
  for (const Case& c : gems) EXPECT_EQ(OverflowUtils::AdaptOverflowFormat_Gem(c.value, c.comma), c.text) << c.value;
  EXPECT_FALSE(OverflowUtils::IsOverflow_Gem(1000));
  EXPECT_TRUE(OverflowUtils::IsOverflow_Gem(1001));
  // Negative amounts lie below the limit, so they are neither capped nor clamped to zero.
  EXPECT_FALSE(OverflowUtils::IsOverflow_Coin(-5));
  EXPECT_TRUE(OverflowUtils::IsOverflow_Coin(2000001));
  EXPECT_EQ(OverflowUtils::AdaptOverflowFormat_Coin(2500000, true), "2,000,000+");
  EXPECT_EQ(OverflowUtils::AdaptOverflowFormat_Coin(-5, false), "-5");
}

TEST_F(HeldAmountsTest, RarityNames) {
  // Both language columns hold the same words, so the result does not depend on which of the two
  // is active. NONE and 9 have no row here and are expected as "NONE" and "9".
  ASSERT_TRUE(WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en\n"
      "Common_Rare2,R,R\n"
      "Common_Rare3,SR,SR\n"
      "Common_Rare4,UR,UR\n"));
  EXPECT_EQ(RarityUtils::GetNameText(RARITY::R), "R");
  EXPECT_EQ(RarityUtils::GetNameText(RARITY::UR), "UR");
  EXPECT_EQ(RarityUtils::GetNameText(RARITY::NONE), "NONE");
  EXPECT_EQ(RarityUtils::GetNameText(static_cast<RARITY>(9)), "9");
}

}  // namespace
}  // namespace Tarsk
