/*
 * Checks item merging and expiry, the conversion of items, server rewards and gifts into rewards,
 * group lookups, and the gem and point balances. Tests that need master data derive from fixtures
 * that load small tables before each test. Data objects look up their rows while being built, so a
 * table has to be loaded before the object under test is made. The reward and balance tests load
 * no table and work on records alone.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

class ItemDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Row 7 leaves its expiry empty and row 8 has a fixed one, so the tests can tell an expiry
    // taken from the record from one taken from the master.
    ASSERT_TRUE(WriteAndLoad<ItemMstTable>(
        "id,name,category,effect_type,effect_value,item_tab,priority,expire_date\n"
        "7,Drink,STAMINA_RECOVER,STAMINA_RECOVER,50,BOOST,100,\n"
        "8,Pass,TICKET,LIVE_TICKET,1,TICKET,90,2030/01/01 00:00:00\n"));
  }
  static ProtocolData::Item Record(std::uint32_t itemId, std::int32_t amount, std::int64_t expiry, std::uint64_t id = 5) {
    ProtocolData::Item item;
    item.id = id;
    item.master_item_id = itemId;
    item.amount = amount;
    item.expire_date_time = expiry;
    return item;
  }
};

TEST_F(ItemDataTest, MergingKeepsTheEarliestNonZeroExpiry) {
  struct Case {
    std::int64_t held, added, expected;
  };
  // Covers each branch of the merge: nothing held, an earlier and a later added expiry, an added 0
  // that must not erase the held 1000, and 0 on both sides.
  const Case cases[] = {{0, 1000, 1000}, {2000, 1000, 1000}, {1000, 0, 1000}, {1000, 2000, 1000}, {0, 0, 0}};
  for (const Case& c : cases) {
    ItemData item(Record(7, 3, c.held));
    item.UpdateItem(2, c.added);
    EXPECT_EQ(item.UniqueExpireDate(), c.expected) << c.held << " + " << c.added;
    EXPECT_EQ(item.Amount(), 5);
    // The overload without an id leaves the unique id of the held stack, here the default 5 from
    // Record.
    EXPECT_EQ(item.UniqueId(), 5u);
  }
  ItemData item(Record(7, 3, 0));
  // An id passed along replaces the held one, from 5 to 99.
  item.UpdateItem(1, 0, 99);
  EXPECT_EQ(item.UniqueId(), 99u);
}

TEST_F(ItemDataTest, ExpiryFromTheRecordElseTheMasterRow) {
  const ItemData forever(Record(7, 1, 0));
  EXPECT_EQ(forever.ExpireDate().UnixTime(), 0);
  EXPECT_TRUE(forever.CheckExpireDate());

  const ItemData stack(Record(7, 1, 5000));
  // The expiry second itself is already too late: with expiry 5000, 4999 passes and 5000 does not.
  EXPECT_TRUE(stack.CheckExpireDate(Fenlow::GameTime::CreateLocal(4999)));
  EXPECT_FALSE(stack.CheckExpireDate(Fenlow::GameTime::CreateLocal(5000)));

  // The record carries 0, so the date must come from the master row.
  const ItemData fixed(Record(8, 1, 0));
  EXPECT_EQ(fixed.ExpireDate().UnixTime(), Fenlow::GameTime::CreateUtc(2030, 1, 1, 0, 0, 0).UnixTime());
}

TEST_F(ItemDataTest, FactoriesMasterMembersAndRewards) {
  const ItemData tutorial = ItemData::CreateTutorialData(7);
  EXPECT_EQ(tutorial.Amount(), 1);
  EXPECT_EQ(tutorial.UniqueId(), 0u);
  EXPECT_EQ(tutorial.Name(), "Drink");
  EXPECT_EQ(tutorial.ItemTab(), ITEM_TAB::BOOST);
  EXPECT_EQ(ItemData::CreateEmptyData(7).Amount(), 0);

  // No row has id 404, so the master members fall back to empty values, and the item counts as
  // having no expiry.
  const ItemData missing(Record(404, 2, 0));
  EXPECT_EQ(missing.ItemMst(), nullptr);
  EXPECT_EQ(missing.Name(), "");
  EXPECT_EQ(missing.ItemCategory(), ITEM_CATEGORY::NONE);
  EXPECT_TRUE(missing.CheckExpireDate());

  const RewardData reward = ItemData(Record(7, 4, 1234)).ToRewardData();
  EXPECT_EQ(reward.RewardType, REWARD_TYPE::ITEM);
  EXPECT_EQ(reward.RewardValue, 7u);
  EXPECT_EQ(reward.RewardAmount, 4);
  EXPECT_EQ(reward.GiveType, GIVE_TYPE::DIRECT);
  EXPECT_EQ(reward.UniqueExpireDate(), 1234);
  // The reward keeps the record's item id even though no master row was found, where ItemId()
  // would answer 0.
  EXPECT_EQ(missing.ToRewardData().RewardValue, 404u);
}

TEST(RewardDataTest, ServerRewardTurnsIntoItsExchangeItem) {
  ProtocolData::Reward record;
  record.SetType(REWARD_TYPE::CARD);
  record.value = 1001;
  record.amount = 1;
  record.level = 3;
  record.give_type = static_cast<std::int32_t>(GIVE_TYPE::GIFT);
  const RewardData plain(record, GIVE_TYPE::DIRECT);
  EXPECT_EQ(plain.RewardType, REWARD_TYPE::CARD);
  EXPECT_EQ(plain.RewardValue, 1001u);
  EXPECT_EQ(plain.GiveType, GIVE_TYPE::DIRECT);
  // Once an exchange item is set, it replaces the card's type, value and amount, while the level 3
  // of the original reward stays.
  record.exchange_item.master_item_id = 4;
  record.exchange_item.amount = 3;
  const RewardData exchanged(record, GIVE_TYPE::DIRECT);
  EXPECT_EQ(exchanged.RewardType, REWARD_TYPE::ITEM);
  EXPECT_EQ(exchanged.RewardValue, 4u);
  EXPECT_EQ(exchanged.RewardAmount, 3);
  EXPECT_EQ(exchanged.RewardLevel, 3);

  ProtocolData::Gift gift;
  gift.SetRewardType(REWARD_TYPE::GEM);
  gift.amount = 50;
  const RewardData fromGift(gift, GIVE_TYPE::DIRECT);
  EXPECT_EQ(fromGift.RewardType, REWARD_TYPE::GEM);
  EXPECT_EQ(fromGift.RewardAmount, 50);
}

class GroupDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Label 1 opened in 2000 and label 2 opens in 2099, which gives the group rows a released and
    // an unreleased state.
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
        "id,opened_at,closed_at\n"
        "1,2000/01/01 00:00:00,\n"
        "2,2099/01/01 00:00:00,\n"));
    // The row order is deliberate test data: 12 stands before 10, and 8 has a smaller id but an
    // unreleased label, so neither the first row nor the smallest id alone gives the expected 10.
    ASSERT_TRUE(WriteAndLoad<GroupMstTable>(
        "id,name,category,master_release_label_id\n"
        "12,Later,KORVENDA,1\n"
        "10,Earlier,KORVENDA,1\n"
        "8,Unreleased,KORVENDA,2\n"
        "9998,Misc,OTHER,1\n"
        "9999,Others,OTHER,1\n"
        "5,Future Other,ULVENA,2\n"));
  }
};

TEST_F(GroupDataTest, LookupsByBandCategory) {
  EXPECT_EQ(GroupUtils::GetGroupId(BAND_CATEGORY::KORVENDA), 10u);
  // Two released rows share OTHER, and 9999 is expected although 9998 comes first.
  EXPECT_EQ(GroupUtils::GetGroupId(BAND_CATEGORY::OTHER), 9999u);
  // The only ULVENA row is unreleased, so the lookup by category finds none, yet the lookup by id
  // on the next line still reads its category.
  EXPECT_EQ(GroupUtils::GetGroupMst(BAND_CATEGORY::ULVENA), nullptr);
  EXPECT_EQ(GroupUtils::GetBandCategory(5), BAND_CATEGORY::ULVENA);
  EXPECT_EQ(GroupUtils::GetBandCategory(404), BAND_CATEGORY::NONE);

  ProtocolData::Group record{12, 300};
  GroupData group(record);
  EXPECT_EQ(group.GroupId(), 12u);
  EXPECT_EQ(group.GroupName(), "Later");
  EXPECT_EQ(group.TotalExp(), 300);
  EXPECT_EQ(GroupData(ProtocolData::Group{404, 1}).GroupId(), 0u);
}

TEST_F(GroupDataTest, OtherWithoutItsFixedIdIsNone) {
  // Replaces the fixture's group table with one that lacks 9999; the released OTHER row 9998 must
  // not stand in for it.
  ASSERT_TRUE(WriteAndLoad<GroupMstTable>(
      "id,name,category,master_release_label_id\n"
      "9998,Misc,OTHER,1\n"));
  EXPECT_EQ(GroupUtils::GetGroupMst(BAND_CATEGORY::OTHER), nullptr);
}

TEST(GemPointDataTest, BalancesReadTheirRecords) {
  GemData gem;
  EXPECT_EQ(gem.Amount(), 0);
  gem.SetData(ProtocolData::Gem{30, 10, 20});
  EXPECT_EQ(gem.Amount(), 30);
  EXPECT_EQ(gem.ChargeAmount(), 10);
  EXPECT_EQ(gem.FreeAmount(), 20);
  // The record holds the point type as a plain number, and 2 has to read back as SEAL.
  PointData point(ProtocolData::Point{2, 77});
  EXPECT_EQ(point.PointType(), POINT_TYPE::SEAL);
  EXPECT_EQ(point.Amount(), 77);
}

}  // namespace
}  // namespace Tarsk
