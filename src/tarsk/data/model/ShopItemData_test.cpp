/*
 * Checks offers, payments and the shop helpers against small tables written by each test or by the
 * fixture. The fixture pins the player's start time, and tests move the game clock relative to it,
 * so window checks work in plain seconds after the start. Tables loaded inside a test replace or
 * add to the fixture's rows, and ports are filled only where a test needs them. Several tests
 * therefore check the unfilled state first, and the order of their steps matters.
 */
#include <gtest/gtest.h>

#include <map>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/music/MusicShopPriceMstTable.h"

namespace Tarsk {
namespace {

constexpr std::int64_t kStart = 1'700'000'000;

// Offers: 1 limited to 3 with two rewards (one STAMINA), 2 unlimited, 3 in a start-dash
// window from second 100 for 50 seconds, 4 on a closed label, 5 a day-long window.
class ShopItemDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first, before the start time source and the tables are put in
    // place.
    EngineTest::SetUp();
    OfferStatePort::SetStartTimeSource([] { return kStart; });
    // Label 1 has no dates, label 2 ended in 2000 and label 3 has an end far ahead. The end on
    // label 3 is what makes offer 1 time limited.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n3,until,1,all,,2099-01-01 00:00:00\n"));
    // Offer 5 lasts 90061 seconds, which is 25 hours, 1 minute and 1 second, so its text shows
    // hours beyond 24 and a dropped second. Rewards come from group 10 with two rows or group 11
    // with one.
    ASSERT_TRUE(MstTesting::WriteAndLoad<ShopItemMstTable>(
        "id,name,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,startdash_expire_time,"
        "sprite_name,master_release_label_id\n"
        "1,Pack,GEM,100,10,3,0,0,balloon,3\n"
        "2,Plain,POINT,50,11,0,0,0,,1\n"
        "3,Starter,GEM,10,11,0,100,50,,1\n"
        "4,Old,GEM,10,11,0,0,0,,2\n"
        "5,Day,GEM,10,11,0,0,90061,,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ShopRewardMstTable>(
        "id,number,type,value,amount,master_release_label_id\n10,1,ITEM,5,1,1\n10,2,STAMINA,1,1,1\n11,1,GEM,0,5,1\n"));
  }
  static ShopItemData Offer(std::uint32_t id) { return ShopItemData(ShopItemMstTable::Get(id)); }
  // Moves the clock to kStart plus the argument, so the elapsed time equals the argument.
  static void At(std::int64_t secondsAfterStart) { Fenlow::GameTime::SetBaseTime(kStart + secondsAfterStart); }
};

TEST_F(ShopItemDataTest, BuyLimitsAndRewards) {
  ShopItemData pack = Offer(1);
  EXPECT_TRUE(pack.HasLimit());
  EXPECT_TRUE(pack.IsPackItem());
  EXPECT_TRUE(pack.IsStaminaRecovery());
  EXPECT_TRUE(pack.HasBalloon());
  EXPECT_TRUE(pack.IsTimeLimited());
  // The last case has bought more than the limit of 3: the remainder becomes 3 - 5 = -2 and buying
  // stays blocked.
  const struct {
    std::int32_t count, remain;
    bool canBuy;
  } cases[] = {{0, 3, true}, {2, 1, true}, {3, 0, false}, {5, -2, false}};
  for (const auto& c : cases) {
    pack.Count = c.count;
    EXPECT_EQ(pack.Remain(), c.remain) << c.count;
    EXPECT_EQ(pack.CanBuy(), c.canBuy) << c.count;
  }
  ShopItemData plain = Offer(2);
  // A large count shows that CanBuy ignores the negative remainder when the limit is 0.
  plain.Count = 1000;
  EXPECT_TRUE(plain.CanBuy());
  EXPECT_FALSE(plain.HasLimit() || plain.IsPackItem() || plain.IsStaminaRecovery() || plain.HasBalloon());
}

TEST_F(ShopItemDataTest, StartdashWindowIsExclusive) {
  const ShopItemData starter = Offer(3);
  // The window runs from 100 to 100 + 50 = 150. Both edges are off, so 101 and 149 are the first
  // and last seconds on sale.
  const struct {
    std::uint32_t at;
    bool on;
  } cases[] = {{100, false}, {101, true}, {149, true}, {150, false}, {0, false}};
  for (const auto& c : cases) EXPECT_EQ(starter.IsStartdashPeriodWithIn(c.at), c.on) << c.at;
  // An offer without a window is on at every time, including second 0.
  EXPECT_TRUE(Offer(2).IsStartdashPeriodWithIn(0));
  EXPECT_TRUE(Offer(2).IsStartdashPeriodWithIn(123456));
}

TEST_F(ShopItemDataTest, ExpiryAndPeriodText) {
  // One second before the end, left is 150 - 149 = 1, the smallest value that still counts as
  // running.
  At(149);
  EXPECT_FALSE(ShopUtils::IsItemExpired(Offer(3)));
  At(150);
  EXPECT_TRUE(ShopUtils::IsItemExpired(Offer(3)));  // the second the window closes
  EXPECT_EQ(ShopItemDataExtensions::ToPeriodTimeText(nullptr), "");
  const ShopItemData starter = Offer(3);
  EXPECT_EQ(ShopItemDataExtensions::ToPeriodTimeText(&starter), "00:00");
  EXPECT_TRUE(ShopUtils::IsItemExpired(Offer(4)));  // closed label, no window
  EXPECT_FALSE(ShopUtils::IsItemExpired(Offer(2)));
  At(0);
  const ShopItemData day = Offer(5);
  EXPECT_EQ(ShopItemDataExtensions::ToPeriodTimeText(&day), "25:01");
}

TEST_F(ShopItemDataTest, ShortageUsesTheHeldAmount) {
  const auto held = ModelTesting::SettableHeldAmounts::Install();
  // The held gems start one below the price of 100, then match it exactly, covering both sides of
  // the strict comparison.
  held->totalGem = 99;
  const ConsumeData pack = ConsumeData::Create(ShopItemMstTable::Get(1));
  EXPECT_EQ(pack.Price(), 100);
  EXPECT_EQ(pack.PointType(), POINT_TYPE::NONE);
  EXPECT_TRUE(ConsumeDataExtensions::IsLack(pack));
  held->totalGem = 100;
  EXPECT_FALSE(ConsumeDataExtensions::IsLack(pack));
}

TEST(ShopUtilsTest, GemSplitSpendsFreeGemsFirst) {
  // In order: free gems cover the price, paid gems fill a gap of 70, both together fall 20 short,
  // and free gems are used up exactly.
  const struct {
    std::int64_t price, free, charge, freeAfter, chargeAfter;
  } cases[] = {{100, 150, 50, 50, 50}, {100, 30, 80, 0, 10}, {100, 30, 50, -20, 0}, {100, 100, 0, 0, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(ShopUtils::CalculateGemAmount(c.price, c.free, c.charge), std::make_pair(c.freeAfter, c.chargeAfter))
        << c.price << " " << c.free << " " << c.charge;
}

TEST(ShopUtilsTest, PriceTexts) {
  // Separators already in the text join the prefix, so "$1,234,567" keeps its two commas behind
  // the dollar sign before the digits are grouped afresh.
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"", ""},
      {"1200", "1,200"},
      {"\xC2\xA5" "1200", "\xC2\xA5" "1,200"},
      {"1200\xE5\x86\x86", "\xE5\x86\x86" "1,200"},  // a unit sign behind the digits moves in front
      {"999", "999"},
      {"$1,234,567", "$,,1,234,567"},  // separators in the text are non-digits too
      {"12345678901234567890", "12,345,678,901,234,567,890"},  // past 32 and 64 bits
      {"\xC2\xA5", "\xC2\xA5"},                                 // no digits
      {"0012", "12"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShopUtils::ToPriceCommaString(std::string_view(c.in)), c.out) << c.in;
  EXPECT_EQ(ShopUtils::ToPriceCommaString(std::optional<std::string>()), "");
}

TEST_F(ShopItemDataTest, PaymentNames) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nCommon_Gem,Gems,Gems,1\nCommon_ChargeGem,Paid,Paid,1\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>("id,name\n7,Ticket\n"));
  // Item 8 has no row, and event 3 has no source installed yet, so both names are empty here.
  const struct {
    CONSUME_TYPE type;
    std::uint32_t detail;
    const char* name;
  } cases[] = {
      {CONSUME_TYPE::GEM, 0, "Gems"},      {CONSUME_TYPE::CHARGE_GEM, 0, "Paid"}, {CONSUME_TYPE::ITEM, 7, "Ticket"},
      {CONSUME_TYPE::ITEM, 8, ""},         {CONSUME_TYPE::CARD, 1, ""},           {CONSUME_TYPE::NONE, 0, ""},
      {CONSUME_TYPE::EVENT_POINT, 3, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConsumeUtils::GetConsumeName(c.type, POINT_TYPE::NONE, c.detail), c.name) << static_cast<int>(c.type);
  EXPECT_EQ(ConsumeUtils::GetConsumeName(CONSUME_TYPE::ITEM, POINT_TYPE::NONE, ItemMstTable::Get(7).get()), "Ticket");
  // The event's points are named through its settings row: event 3 refers to settings 4, whose
  // name is "Hearts". Both tables are loaded before the EventData is built from its row.
  ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>("id,name,type,master_event_point_settings_id\n3,Ev,SOLO_POINT,4\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<EventPointSettingsMstTable>("id,name\n4,Hearts\n"));
  const EventData event(EventMstTable::Get(3));
  // Only id 3 is known to this source; the null it returns for id 4 covers the unknown event.
  EventDataPort::SetGetEventData([&](std::uint32_t id) { return id == 3 ? &event : nullptr; });
  EXPECT_EQ(ConsumeUtils::GetConsumeName(CONSUME_TYPE::EVENT_POINT, POINT_TYPE::NONE, 3), "Hearts");
  EXPECT_EQ(ConsumeUtils::GetConsumeName(CONSUME_TYPE::EVENT_POINT, POINT_TYPE::NONE, 4), "");
  // A null item is looked up as id 0, which has no row here.
  EXPECT_EQ(ConsumeUtils::GetConsumeName(CONSUME_TYPE::ITEM, POINT_TYPE::NONE, static_cast<const ItemMst*>(nullptr)), "");
}

TEST_F(ShopItemDataTest, PurchaseSwitch) {
  EXPECT_FALSE(ShopUtils::CheckRejectPurchaseFlag());  // no constant row
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nREJECT_PURCHASE_FLAG,True,1\n"));
  EXPECT_TRUE(ShopUtils::CheckRejectPurchaseFlag());
  // Same row, but on the label that closed in 2000, so the switch reads as off although the row
  // exists.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value,master_release_label_id\nREJECT_PURCHASE_FLAG,True,2\n"));
  EXPECT_FALSE(ShopUtils::CheckRejectPurchaseFlag());
}

TEST_F(ShopItemDataTest, MusicShopLineupIsNewUntilEverySongIsSeen) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<MusicShopPriceMstTable>("master_music_id,consume_type,value,amount\n"));
  EXPECT_FALSE(ShopUtils::DoesMusicShopHaveNewLineup());  // an empty shop has nothing new
  ASSERT_TRUE(MstTesting::WriteAndLoad<MusicShopPriceMstTable>(
      "master_music_id,consume_type,value,amount\n3,GEM,0,100\n4,POINT,1,500\n"));
  EXPECT_TRUE(ShopUtils::DoesMusicShopHaveNewLineup());  // no save section: nothing seen
  const auto section = std::make_shared<ModelTesting::ShopSaveSection>();
  ShopSaveDataPort::Set(section);
  // The shop sells songs 3 and 4. Reading {4, 5} matches the number of songs but misses 3, so it
  // still counts as new, while the extra 5 in {3, 4, 5} changes nothing.
  const std::pair<std::unordered_set<std::uint32_t>, bool> cases[] = {
      {{}, true}, {{3}, true}, {{3, 4}, false}, {{3, 4, 5}, false}, {{4, 5}, true}};
  for (const auto& [read, isNew] : cases) {
    // The port shares this section object, so changing it here takes effect without another Set.
    section->music = read;
    section->exchange = {3};  // the exchange set does not count
    EXPECT_EQ(ShopUtils::DoesMusicShopHaveNewLineup(), isNew) << read.size();
  }
}

}  // namespace
}  // namespace Tarsk
