/*
 * Checks the reward answers and the present box against small tables written in SetUp, with the
 * game clock set to kNow. A fake holder supplies the owned amounts, and only after a test calls
 * HoldCardOne. Expected values depend on those table rows, so changing a row means checking each
 * test that uses its id.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "tarsk/mst/home/testing/RewardRowOf.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/data/model/HeldAmounts.h"
#include "tarsk/data/model/PresentBoxData.h"
#include "tarsk/data/model/RewardUtils.h"
#include "tarsk/data/model/testing/ModelTables.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Tarsk {
namespace {

using MstTesting::WriteAndLoad;

constexpr std::int64_t kNow = 1893456000;  // 2030-01-01 00:00:00 UTC

struct HeldCards final : IHeldAmounts {
  std::int64_t TotalGemAmount() const override { return 12; }
  std::int64_t ChargeGemAmount() const override { return 0; }
  std::int64_t GetCardSubAmount(std::uint32_t) const override { return 0; }
  std::int64_t GetItemAmount(std::uint32_t itemId) const override { return itemId == 7 ? 3 : 0; }
  std::int64_t GetPointAmount(POINT_TYPE) const override { return 0; }
  std::int64_t GetEventPointAmount(std::uint32_t) const override { return 0; }
  const CardData* GetCardDataById(std::uint32_t cardId) const override { return cardId == card->CardId() ? card.get() : nullptr; }
  std::shared_ptr<CardData> card;
};

// A gift of one kind, id and amount.
ProtocolData::Gift GiftOf(std::uint64_t id, REWARD_TYPE type, std::uint32_t value, std::int32_t amount) {
  ProtocolData::Gift gift;
  gift.id = id;
  gift.SetRewardType(type);
  gift.value = value;
  gift.amount = amount;
  return gift;
}

class RewardUtilsTest : public ::Testing::EngineTest {
 protected:
  // The player holds card 1 (and 3 of item 7, 12 gems).
  static void HoldCardOne() {
    auto held = std::make_shared<HeldCards>();
    ProtocolData::Card record;
    // The record id 3 differs from the master card id 1 on purpose of the lookup: asking for 1
    // must find this card.
    record.id = 3;
    record.master_card_id = 1;
    held->card = std::make_shared<CardData>(record);
    HeldAmounts::Set(held);
  }
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kNow);
    ASSERT_TRUE(ModelTesting::LoadCardTables());
    // Label 1 has no closing time and stays open; label 2 closed ten years before kNow.
    ASSERT_TRUE(WriteAndLoad<ReleaseLabelMstTable>(
        "id,opened_at,closed_at\n"
        "1,2000/01/01 00:00:00,\n"
        "2,2000/01/01 00:00:00,2020/01/01 00:00:00\n"));
    // Item 7 leaves way_to_get empty to bring out the placeholder. Item 8 has no date of its own,
    // so only its label can end it. Items 9 and 10 lie on either side of the expiry boundary.
    ASSERT_TRUE(WriteAndLoad<ItemMstTable>(
        "id,name,effect_detail,way_to_use,way_to_get,expire_date,master_release_label_id\n"
        "7,Drink,Restores stamina.,Drink it.,,,1\n"
        "8,Old Pass,,,,,2\n"
        "9,Pass,,,,2030/01/01 00:00:00,1\n"
        "10,Old Ticket,,,,2029/12/31 23:59:59,1\n"));
    ASSERT_TRUE(WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en\n"
        "Common_Gem,Gems,Gems\n"
        "Common_IconAmount,x{0},x{0}\n"));
    // MAX_COIN is larger than 32 bits can hold, so the limit test fails if coins are read through
    // a narrower type. The other limits all differ, which shows which constant was used.
    ASSERT_TRUE(WriteAndLoad<ConstMstTable>(
        "id,value\n"
        "MAX_GEM,1000\n"
        "MAX_COIN,5000000000\n"
        "MAX_SEAL,300\n"
        "MAX_ITEM_AMOUNT,99\n"
        "LIMIT_STAMINA,1998\n"));
  }
};

TEST_F(RewardUtilsTest, NamesAndDetailsPerKind) {
  EXPECT_EQ(RewardUtils::GetRewardName(REWARD_TYPE::STAMINA, 5), "");
  EXPECT_EQ(RewardUtils::GetRewardDetail(REWARD_TYPE::STAMINA, 5), "スタミナ報酬名");
  EXPECT_EQ(RewardUtils::GetRewardName(REWARD_TYPE::GEM, 0), "Gems");
  EXPECT_EQ(RewardUtils::GetRewardName(REWARD_TYPE::CARD, 1), "Smile A");
  EXPECT_EQ(RewardUtils::GetRewardName(REWARD_TYPE::CARD, 404), "");
  EXPECT_EQ(RewardUtils::GetRewardName(REWARD_TYPE::ITEM, 7), "Drink");
  EXPECT_EQ(RewardUtils::GetRewardDetail(REWARD_TYPE::ITEM, 7), "Restores stamina.");
  // Id 7 exists as an item, yet this kind has no name case, so the result must be empty.
  EXPECT_EQ(RewardUtils::GetRewardName(REWARD_TYPE::ORNAMENT, 7), "");
  EXPECT_EQ(RewardUtils::GetRewardWayToUse(REWARD_TYPE::ITEM, 7), "Drink it.");
  EXPECT_EQ(RewardUtils::GetRewardWayToGet(REWARD_TYPE::ITEM, 7), "なし");
  EXPECT_EQ(RewardUtils::GetRewardWayToGet(REWARD_TYPE::ITEM, 404), "なし");
  EXPECT_EQ(RewardUtils::GetRewardWayToUse(REWARD_TYPE::CARD, 1), "");
  EXPECT_EQ(RewardUtils::GetCharaNameAndEponym(1), (std::pair<std::string, std::string>{"Aoi", "[Smile A]"}));
  EXPECT_EQ(RewardUtils::GetCharaNameAndEponym(404), (std::pair<std::string, std::string>{}));
  // The item's id equals that of an existing card, so only the kind check keeps the pair empty.
  const RewardData item(REWARD_TYPE::ITEM, 1, 1, 0, GIVE_TYPE::DIRECT);
  EXPECT_EQ(RewardUtils::GetCharaNameAndEponym(&item), (std::pair<std::string, std::string>{}));
}

TEST_F(RewardUtilsTest, RewardNameIsKeptAfterTheFirstRead) {
  RewardData reward(REWARD_TYPE::ITEM, 7, 1, 0, GIVE_TYPE::DIRECT);
  EXPECT_EQ(reward.RewardName(), "Drink");
  // Id 9 has another name, so reading "Drink" again shows that the kept text is used; the fresh
  // reward below shows that "Pass" would have been found.
  reward.RewardValue = 9;
  EXPECT_EQ(reward.RewardName(), "Drink");
  EXPECT_EQ(RewardData(REWARD_TYPE::ITEM, 9, 1, 0, GIVE_TYPE::DIRECT).RewardName(), "Pass");
}

TEST_F(RewardUtilsTest, AmountsLimitsAndAmountTexts) {
  // Has to come before HoldCardOne: the 0 here is the answer with no holder installed.
  EXPECT_EQ(RewardUtils::GetRewardOwnAmount(REWARD_TYPE::CARD, 1), 0);
  HoldCardOne();
  EXPECT_EQ(RewardUtils::GetRewardOwnAmount(REWARD_TYPE::CARD, 1), 1);
  EXPECT_EQ(RewardUtils::GetRewardOwnAmount(REWARD_TYPE::CARD, 2), 0);
  EXPECT_EQ(RewardUtils::GetRewardOwnAmount(REWARD_TYPE::ITEM, 7), 3);
  // One above the limit of 1000 shows the limit and a plus, while the same number for an item
  // stays plain digits.
  EXPECT_EQ(RewardUtils::GetRewardOwnAmountText(REWARD_TYPE::GEM, std::int64_t{1001}), "1000+");
  EXPECT_EQ(RewardUtils::GetRewardOwnAmountText(REWARD_TYPE::ITEM, std::int64_t{1001}), "1001");
  // The unsigned literal picks the overload that takes an id, which looks up the 12 held gems.
  EXPECT_EQ(RewardUtils::GetRewardOwnAmountText(REWARD_TYPE::GEM, 0u), "12");

  // Points 1 and 2 are coins and seals with their own limits; point 3, the card and NONE all end
  // at the general 99.
  const std::tuple<REWARD_TYPE, std::uint32_t, std::int64_t> limits[] = {
      {REWARD_TYPE::GEM, 0, 1000},   {REWARD_TYPE::POINT, 1, 5000000000}, {REWARD_TYPE::POINT, 2, 300},
      {REWARD_TYPE::POINT, 3, 99},   {REWARD_TYPE::STAMINA, 0, 1998},     {REWARD_TYPE::CARD, 1, 99},
      {REWARD_TYPE::NONE, 0, 99}};
  for (const auto& [type, value, limit] : limits)
    EXPECT_EQ(RewardUtils::GetRewardLimitAmount(type, value), limit) << static_cast<int>(type) << "/" << value;

  // Both kinds are event points, but only the second counts as countable and gets an amount text.
  EXPECT_EQ(RewardUtils::GetRewardAmountX(REWARD_TYPE::EVENT_POINT_CANDY, 5), "");
  EXPECT_EQ(RewardUtils::GetRewardAmountX(REWARD_TYPE::EVENT_POINT_COIN, 5), "x5");
  EXPECT_EQ(RewardUtils::GetDuplicateCardExchangeItemAmount(REWARD_TYPE::CARD, 2), 0);
}

TEST_F(RewardUtilsTest, ItemExpiryOnTheGameClock) {
  const std::pair<std::uint32_t, bool> cases[] = {
      {7, false},    // open, no expiry
      {8, true},     // closed by its release label
      {9, false},    // expires this very second: not yet
      {10, true},    // one second ago
      {404, false},  // no row
  };
  for (const auto& [itemId, expired] : cases)
    EXPECT_EQ(RewardUtils::IsRewardExpiredDate(REWARD_TYPE::ITEM, itemId), expired) << itemId;
  // Item 10 has expired, but the same id asked as a card must not be looked up among the items.
  EXPECT_FALSE(RewardUtils::IsRewardExpiredDate(REWARD_TYPE::CARD, 10));
  EXPECT_EQ(RewardUtils::GetRewardExpireDate(REWARD_TYPE::ITEM, 9).UnixTime(), kNow);
  EXPECT_EQ(RewardUtils::GetRewardExpireDate(REWARD_TYPE::GEM, 9).UnixTime(), 0);
}

TEST_F(RewardUtilsTest, PresentBoxExpiryAndReceipt) {
  auto gift = GiftOf(5, REWARD_TYPE::ITEM, 7, 2);
  // The present copies the gift, so the later edits to gift do not reach it and it keeps an expiry
  // of 0.
  PresentBoxData never(gift);
  EXPECT_EQ(never.Title(), "Drink");
  EXPECT_FALSE(never.IsExpired());
  EXPECT_TRUE(never.IsReceivable());

  gift.expire_date_time = kNow;
  EXPECT_FALSE(PresentBoxData(gift).IsExpired());
  // One second earlier than the accepted boundary above is enough to expire the present.
  gift.expire_date_time = kNow - 1;
  const PresentBoxData expired(gift);
  EXPECT_TRUE(expired.IsExpired());
  EXPECT_FALSE(expired.IsReceivable());

  never.SetReceived(kNow);
  EXPECT_TRUE(never.IsReceived());
  // With no expiry set, being received is the only thing that can make this present unreceivable.
  EXPECT_FALSE(never.IsReceivable());
  EXPECT_EQ(never.ReceivedDateTime().UnixTime(), kNow);
  const RewardData reward = never.ToRewardData();
  EXPECT_EQ(reward.GiveType, GIVE_TYPE::DIRECT);
  EXPECT_EQ(reward.RewardAmount, 2);
}

using RowOf = ::Testing::RewardRowOf;

TEST_F(RewardUtilsTest, APresentARowAndARewardAnswerAsTheirKindAndId) {
  auto gift = GiftOf(9, REWARD_TYPE::CARD, 1, 1);
  gift.level = 3;
  const PresentBoxData card(gift);
  EXPECT_EQ(RewardUtils::GetRewardName(card), "Smile A");
  EXPECT_EQ(RewardUtils::GetRewardDetail(card), "Smile A");
  EXPECT_EQ(RewardUtils::GetCharaNameAndEponym(&card), (std::pair<std::string, std::string>{"Aoi", "[Smile A]"}));
  const RewardData given(card, GIVE_TYPE::GIFT);
  EXPECT_EQ(given.RewardType, REWARD_TYPE::CARD);
  EXPECT_EQ(given.RewardValue, 1u);
  EXPECT_EQ(given.RewardLevel, 3);
  EXPECT_EQ(given.GiveType, GIVE_TYPE::GIFT);  // the argument, never the gift's

  // Reuses the same gift for a second present; the first one holds its own copy and remains a
  // card.
  gift.SetRewardType(REWARD_TYPE::ITEM);
  gift.value = 7;
  const PresentBoxData item(gift);
  EXPECT_EQ(RewardUtils::GetRewardDetail(item), "Restores stamina.");
  // Only a card present has a character; an item present or none has two empty texts.
  EXPECT_EQ(RewardUtils::GetCharaNameAndEponym(&item), (std::pair<std::string, std::string>{}));
  EXPECT_EQ(RewardUtils::GetCharaNameAndEponym(static_cast<const PresentBoxData*>(nullptr)),
            (std::pair<std::string, std::string>{}));

  HoldCardOne();
  EXPECT_EQ(RewardUtils::GetRewardOwnAmountText(RowOf(REWARD_TYPE::ITEM, 7)), "3");
  EXPECT_EQ(RewardUtils::GetRewardOwnAmountText(RowOf(REWARD_TYPE::GEM, 0)), "12");
  // The reward gives 5, but the text shows the 3 held, so the reward's own amount plays no part.
  EXPECT_EQ(RewardUtils::GetRewardOwnAmountText(RewardData(REWARD_TYPE::ITEM, 7, 5, 0, GIVE_TYPE::DIRECT)), "3");
  EXPECT_EQ(RewardUtils::GetRewardOwnAmountText(RewardData(REWARD_TYPE::ITEM, 8, 5, 0, GIVE_TYPE::DIRECT)), "0");
}

}  // namespace
}  // namespace Tarsk
