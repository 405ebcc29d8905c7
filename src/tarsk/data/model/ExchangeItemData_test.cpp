/*
 * Checks exchange offers against small tables written by the fixture, a fixed clock and held
 * amounts the tests can change. A test builds offers with Offer, changes the held amounts, clock,
 * event lookup or shop save section, and asks the offer again. That works because offers look
 * these up on each call. Tests that need other rows load a replacement table first and build their
 * offers afterwards.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/data/model/EventData.h"
#include "tarsk/data/model/EventDataPort.h"
#include "tarsk/data/model/ExchangeItemData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/data/model/testing/ModelPorts.h"
#include "tarsk/data/model/testing/HeldAmountsTesting.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {
namespace {

constexpr std::int64_t kNow = 1'700'000'000;  // 2023-11-14 22:13:20 UTC

// Offers paid with item 900: 1 for 300 without limit (reward: item 5 x1), 2 limited to 5
// (reward: item 5 x10), 3 with a recommend mark closing now (reward: title 8), 4 with no
// reward row, 5 paid with an event currency. Items hold at most 100.
class ExchangeItemDataTest : public ::Testing::EngineTest {
 protected:
  // The base setup runs first, then the clock and held amounts, then the tables. Offer 4 names
  // reward set 99, which has no row, and offer 3 has a limit of -1 and a closing time equal to
  // kNow.
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kNow);
    held = ModelTesting::SettableHeldAmounts::Install();
    ASSERT_TRUE(MstTesting::WriteAndLoad<ConstMstTable>("id,value\nMAX_ITEM_AMOUNT,100\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ItemMstTable>("id,name\n5,Candy\n900,Medal\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeItemMstTable>(
        "id,consume_type,value,amount,master_exchange_item_reward_id,exchange_limit,recommend_mark_closed_at,"
        "master_event_id\n"
        "1,ITEM,900,300,10,0,,0\n2,ITEM,900,1,11,5,,0\n3,ITEM,900,0,12,-1,2023-11-14 22:13:20,0\n"
        "4,ITEM,900,1,99,0,,0\n5,EVENT_POINT,7,10,10,0,,7\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeItemRewardMstTable>(
        "id,number,type,value,amount\n10,1,ITEM,5,1\n11,1,ITEM,5,10\n12,1,TITLE,8,1\n"));
  }
  // Builds a new offer from the table loaded at that moment, so exchange counts don't carry over
  // between calls. The id must exist, because the constructor reads the row.
  static ExchangeItemData Offer(std::uint32_t id) { return ExchangeItemData(ExchangeItemMstTable::Get(id)); }
  std::shared_ptr<ModelTesting::SettableHeldAmounts> held;
};

TEST_F(ExchangeItemDataTest, ExchangeableCount) {
  // Offer 1 with 1000 held gives 1000 / 300 = 3, but with 99 of item 5 held the room of 1 cuts it
  // to 1. Offer 2 with 80 held has room 20, which fits two rewards of 10 and stays below its limit
  // of 5.
  const struct {
    std::uint32_t offer;
    std::int32_t exchanged, own;
    std::int64_t rewardsHeld;
    std::int32_t count;
  } cases[] = {
      {1, 0, 1000, 0, 3},    // price 300
      {1, 0, 299, 0, 0},
      {2, 4, 1000, 0, 1},    // one left of the limit of 5
      {2, 5, 1000, 0, 0},
      {2, 0, 1000, 91, 0},   // room for 9 of a reward of 10
      {2, 0, 1000, 80, 2},
      {1, 0, 1000, 99, 1},
      {3, 0, 1000, 0, 0},    // price 0
      {4, 0, 1000, 0, 0},    // no reward row
  };
  for (const auto& c : cases) {
    // The held amounts are shared by the whole test, so each case sets item 5 again before it
    // asks.
    held->items[5] = c.rewardsHeld;
    ExchangeItemData offer = Offer(c.offer);
    offer.SetExchangeCount(c.exchanged);
    EXPECT_EQ(ExchangeItemUtils::CalcExchangeLimit(offer, c.own), c.count)
        << c.offer << " " << c.exchanged << " " << c.own << " " << c.rewardsHeld;
  }
}

TEST_F(ExchangeItemDataTest, LimitsMarksAndNames) {
  ExchangeItemData unlimited = Offer(1);
  // Even a high count can't sell out an offer whose limit is 0.
  unlimited.ExchangeCount = 1000;
  EXPECT_FALSE(unlimited.IsLimited());
  EXPECT_FALSE(unlimited.IsSoldOut());
  EXPECT_TRUE(unlimited.IsRewardCountable());
  EXPECT_FALSE(unlimited.IsRecommended());  // no mark
  ExchangeItemData limited = Offer(2);
  limited.ExchangeCount = 5;
  EXPECT_TRUE(limited.IsSoldOut());

  const ExchangeItemData marked = Offer(3);
  EXPECT_FALSE(marked.IsRewardCountable());  // a title
  // The limit of -1 counts as no limit, just as 0 does.
  EXPECT_FALSE(marked.IsLimited());
  EXPECT_TRUE(marked.IsRecommended());  // closes at the current second
  // One second past the closing time is enough to end the mark; the same offer object sees the new
  // clock.
  Fenlow::GameTime::SetBaseTime(kNow + 1);
  EXPECT_FALSE(marked.IsRecommended());

  // Set after the offer was built, to show that the amount is read at call time.
  held->items[900] = 42;
  EXPECT_EQ(unlimited.GetPointName(), "Medal");
  EXPECT_EQ(unlimited.GetOwnPointAmount(), 42);
  EXPECT_EQ(unlimited.ConvertRewardTypeToConsumeType(), REWARD_TYPE::ITEM);
  const ExchangeItemData event = Offer(5);
  EXPECT_EQ(event.GetPointName(), std::nullopt);  // an event the client does not know
  EXPECT_EQ(event.GetOwnPointAmount(), 0);
  EXPECT_EQ(event.ConvertRewardTypeToConsumeType(), REWARD_TYPE::EVENT_POINT_PICK);
  // A known event: its currency entry (type NONE) is not among the point entries of any type.
  ASSERT_TRUE(MstTesting::WriteAndLoad<EventMstTable>("id,name,type\n7,Ev,ICON_COLLECTION\n"));
  const EventData known(EventMstTable::Get(7));
  EventDataPort::SetGetEventData([&](std::uint32_t id) { return id == 7 ? &known : nullptr; });
  // The event is found this time, so nullopt comes from the missing currency entry and no longer
  // from the missing event.
  EXPECT_EQ(event.GetPointName(), std::nullopt);
  EXPECT_EQ(event.GetOwnPointAmount(), 0);
}

TEST_F(ExchangeItemDataTest, ReadMarksAndNewLineupFollowTheShopSaveSection) {
  // Without a save section nothing has been seen.
  EXPECT_FALSE(Offer(1).IsRead());
  // Replaces the fixture's offers with three paid in points: 20 and 21 with point value 1, and 22
  // with point value 2.
  ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeItemMstTable>(
      "id,consume_type,value,amount,master_exchange_item_reward_id\n20,POINT,1,1,10\n21,POINT,1,1,10\n22,POINT,2,1,10\n"));
  // With no save section the offers count as unread, so the lineup is new.
  EXPECT_TRUE(ShopUtils::DoesExchangeItemHaveNewLineup(POINT_TYPE::COIN));
  const auto section = std::make_shared<ModelTesting::ShopSaveSection>();
  ShopSaveDataPort::Set(section);
  struct Case {
    std::unordered_set<std::uint32_t> read;
    bool coin, seal, stamp, read20;
  };
  // A point type has a new lineup while at least one of its offers is unread: reading 20 alone
  // leaves 21, so coin stays true until both are read. Id 99 belongs to no offer and changes
  // nothing.
  const Case cases[] = {
      {{}, true, true, false, false},
      {{20}, true, true, false, true},
      {{20, 21}, false, true, false, true},
      {{20, 21, 22, 99}, false, false, false, true},
  };
  for (const Case& c : cases) {
    // The port shares this section object, so a changed set is seen without another call to Set.
    section->exchange = c.read;
    SCOPED_TRACE(c.read.size());
    EXPECT_EQ(ShopUtils::DoesExchangeItemHaveNewLineup(POINT_TYPE::COIN), c.coin);
    EXPECT_EQ(ShopUtils::DoesExchangeItemHaveNewLineup(POINT_TYPE::SEAL), c.seal);
    EXPECT_EQ(ShopUtils::DoesExchangeItemHaveNewLineup(POINT_TYPE::LIVE_STAMP), c.stamp);  // no offer of that type
    EXPECT_EQ(Offer(20).IsRead(), c.read20);
    EXPECT_EQ(Offer(22).IsRead(), c.read.contains(22));
  }
  section->music = {20, 21, 22};  // the music set is another set
  section->exchange.clear();
  EXPECT_FALSE(Offer(20).IsRead());
}

TEST_F(ExchangeItemDataTest, SampleOfAnExchange) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ExchangeMstTable>("id,consume_type,value\n1,ITEM,900\n2,POINT,1\n"));
  const auto sample = ExchangeItemData::CreateFirstItemSampleDataForExchange(*ExchangeMstTable::Get(1));
  ASSERT_TRUE(sample.has_value());
  // Offers 1 to 4 are all paid with item 900; the first in table order is returned.
  EXPECT_EQ(sample->ExchangeItemId(), 1u);
  // No offer in the fixture's table is paid in points, so there is no sample.
  EXPECT_FALSE(ExchangeItemData::CreateFirstItemSampleDataForExchange(*ExchangeMstTable::Get(2)).has_value());
}

}  // namespace
}  // namespace Tarsk
