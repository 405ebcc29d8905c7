// The sample source tables of content/mst load through the real path and refer to each other.

#include <gtest/gtest.h>

#include <set>

#include "EngineFixture.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"
#include "tarsk/mst/gacha/LotteryEffMovieTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/gacha/SampleRewardsTesting.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"

namespace Tarsk {
namespace {

using SampleTesting::ExpectCardSourcesNamed;
using SampleTesting::ExpectRewardsExist;
using SampleTesting::HasSet;
using SampleTesting::IsCard;
using SampleTesting::Load;

// Loads the gacha, shop, exchange and item tables anew for each test, so a test can follow an id
// from one table into another.
class GachaSampleDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    // The override replaces the base version, so the engine fixture would not be set up without
    // this call.
    EngineTest::SetUp();
    Load<LotteryMstTable>();
    Load<LotteryInfoMstTable>();
    Load<LotteryCautionMstTable>();
    Load<LotteryImageMstTable>();
    Load<LotteryStepupMstTable>();
    Load<LotteryPriceMstTable>();
    Load<LotteryRarityMstTable>();
    Load<LotteryItemMstTable>();
    Load<LotteryRewardMstTable>();
    Load<LotteryEffMovieMstTable>();
    Load<LotteryEffMovieRatioMstTable>();
    Load<ItemMstTable>();
    Load<BillingShopMstTable>();
    Load<BillingProductMstTable>();
    Load<BillingProductRewardMstTable>();
    Load<BillingSubscriptionMstTable>();
    Load<BillingSubscriptionRewardMstTable>();
    Load<SubscriptionImageMstTable>();
    Load<MembershipWallpaperMstTable>();
    Load<ShopItemMstTable>();
    Load<ShopRewardMstTable>();
    Load<ExchangeMstTable>();
    Load<ExchangeItemMstTable>();
    Load<ExchangeItemRewardMstTable>();
  }




};

TEST_F(GachaSampleDataTest, OffersReferToTheirRows) {
  // A loop over an empty table checks nothing and passes; the card count further down is what
  // fails when the rarity or pool rows are absent.
  for (const auto& offer : LotteryMstTable::Items()) {
    EXPECT_TRUE(LotteryInfoMstTable::Has(offer->MasterLotteryInfoId()));
    EXPECT_TRUE(LotteryCautionMstTable::Has(offer->MasterCautionId()));
    // HasSet serves the tables whose key has a second part, where an id names a set; Has with one
    // id serves those keyed by the id alone.
    EXPECT_TRUE(HasSet<LotteryPriceMstTable>(offer->MasterLotteryPriceId()));
    EXPECT_TRUE(HasSet<LotteryRarityMstTable>(offer->MasterLotteryRarityId()));
    EXPECT_TRUE(HasSet<LotteryImageMstTable>(offer->MasterLotteryImageId()));
    EXPECT_TRUE(HasSet<LotteryEffMovieMstTable>(offer->MasterLotteryEffMovieId()));
    EXPECT_TRUE(LotteryEffMovieRatioMstTable::Has(offer->MasterLotteryEffMovieRatioId()));
    EXPECT_TRUE(offer->ExchangeMasterItemId() == 0 || ItemMstTable::Has(offer->ExchangeMasterItemId()));
  }
  for (const auto& step : LotteryStepupMstTable::Items()) {
    // ASSERT ends the test here, because the next line dereferences the same lookup and a missing
    // offer would be a null pointer.
    ASSERT_NE(LotteryMstTable::Get(step->MasterLotteryId()), nullptr);
    EXPECT_EQ(LotteryMstTable::Get(step->MasterLotteryId())->Type(), LOTTERY_TYPE::STEP_UP);
    // A step needs option number 1 itself, so a price set that starts at number 2 fails.
    EXPECT_TRUE(LotteryPriceMstTable::Has(step->MasterLotteryPriceId(), 1));
    EXPECT_TRUE(HasSet<LotteryRarityMstTable>(step->MasterLotteryRarityId()));
  }
  for (const auto& price : LotteryPriceMstTable::Items()) {
    // Comparing two booleans checks both directions: an item price must name an item, and a price
    // of another kind must leave the id 0. ITEM with id 0 compares true with false and fails.
    EXPECT_EQ(price->ConsumeType() == CONSUME_TYPE::ITEM, price->MasterItemId() != 0);
    EXPECT_TRUE(price->MasterItemId() == 0 || ItemMstTable::Has(price->MasterItemId()));
    EXPECT_TRUE(price->MasterLotteryRewardId() == 0 || HasSet<LotteryRewardMstTable>(price->MasterLotteryRewardId()));
  }
  for (const auto& rarity : LotteryRarityMstTable::Items()) EXPECT_TRUE(HasSet<LotteryItemMstTable>(rarity->MasterLotteryItemId()));
  // Offer 1 draws every one of the twenty cards.
  std::set<std::uint32_t> cards;
  // Joins the entries of rarity set 1 to their pools. The filter reads the rarity set's id and not
  // the offer row, so it stands for offer 1 as long as that offer names set 1.
  for (const auto& rarity : LotteryRarityMstTable::Items()) {
    if (rarity->Id() != 1) continue;
    for (const auto& entry : LotteryItemMstTable::Items()) {
      if (entry->Id() == rarity->MasterLotteryItemId() && entry->Type() == REWARD_TYPE::CARD) cards.insert(entry->Value());
    }
  }
  // The set keeps distinct ids, so a card that sits in two pools counts once.
  EXPECT_EQ(cards.size(), 20u);
  ExpectRewardsExist<LotteryRewardMstTable>();
  // The movie set of a card draw has a row per idol group.
  EXPECT_NE(LotteryEffMovieMstTable::Get(1, BAND_CATEGORY::TRUV), LotteryEffMovieMstTable::Get(1, BAND_CATEGORY::PLOMRE));
  // The inequality above would also hold if this row were missing and the other present, so the
  // row is checked by itself.
  EXPECT_NE(LotteryEffMovieMstTable::Get(1, BAND_CATEGORY::PLOMRE), nullptr);
}

TEST_F(GachaSampleDataTest, ShopsAndExchangesReferToTheirRows) {
  for (const auto& product : BillingProductMstTable::Items()) {
    EXPECT_TRUE(BillingShopMstTable::Has(product->MasterBillingShopId()));
    // Id 0 marks a product without a reward set. For other ids the lookup gives an empty list when
    // the set has no row, so the check is on emptiness, not on null.
    if (product->MasterBillingProductRewardId() != 0) {
      EXPECT_FALSE(BillingProductRewardMstTable::GetBillingProductRewardMstList(product->MasterBillingProductRewardId())->empty());
    }
  }
  for (const auto& subscription : BillingSubscriptionMstTable::Items()) {
    // Rows for another device type are passed over, so they may name a product that is not in the
    // loaded table.
    if (subscription->DeviceType() == BillingSubscriptionMstTable::DEVICE_TYPE) {
      EXPECT_TRUE(BillingProductMstTable::Has(subscription->MasterBillingProductId()));
    }
  }
  for (const auto& image : SubscriptionImageMstTable::Items()) EXPECT_TRUE(BillingProductMstTable::Has(image->MasterBillingProductId()));
  for (const auto& offer : ShopItemMstTable::Items()) {
    EXPECT_TRUE(BillingShopMstTable::Has(offer->MasterBillingShopId()));
    // An offer must have rewards, with no exception for id 0, unlike the pages below.
    EXPECT_FALSE(ShopRewardMstTable::GetShopRewardMstList(offer->MasterShopRewardId())->empty());
  }
  for (const auto& page : BillingShopMstTable::Items()) {
    EXPECT_TRUE(page->MasterShopRewardId() == 0 || !ShopRewardMstTable::GetShopRewardMstList(page->MasterShopRewardId())->empty());
  }
  for (const auto& offer : ExchangeItemMstTable::Items()) {
    EXPECT_TRUE(HasSet<ExchangeItemRewardMstTable>(offer->MasterExchangeItemRewardId()));
    // Value is an item id just when the currency is ITEM; for other currencies it is not looked up
    // among the items.
    EXPECT_TRUE(offer->ConsumeType() != CONSUME_TYPE::ITEM || ItemMstTable::Has(offer->Value()));
    // Offers hold no exchange id, so the link is searched for. Currency and value must match in
    // the same exchange: with exchanges (ITEM, 5) and (ITEM, 6), an offer of (ITEM, 7) finds none
    // and fails.
    bool hasExchange = false;
    for (const auto& exchange : ExchangeMstTable::Items()) {
      // With |= a later exchange that does not match cannot clear an earlier hit.
      hasExchange |= exchange->ConsumeType() == offer->ConsumeType() && exchange->Value() == offer->Value();
    }
    EXPECT_TRUE(hasExchange) << offer->Id();
  }
  ExpectRewardsExist<BillingProductRewardMstTable>();
  ExpectRewardsExist<ShopRewardMstTable>();
  ExpectRewardsExist<ExchangeItemRewardMstTable>();
}

// The names under GACHA are registered by LotteryMstTable::LoadPostProcess, so this test depends
// on that hook as well as on the rows.
TEST_F(GachaSampleDataTest, GachaCardsNameTheirOffers) { ExpectCardSourcesNamed(GET_CATEGORY::GACHA); }

TEST_F(GachaSampleDataTest, MembershipBenefitsNameLoginBonusesAndMissions) {
  // These two tables are loaded here because the fixture does not load them.
  Load<LoginBonusRewardSettingMstTable>();
  Load<MissionMstTable>();
  const auto missions = BillingSubscriptionMstTable::GetMissionRewardData("membership");
  // Stops the test before the optional is dereferenced below, which is undefined when it is empty.
  ASSERT_TRUE(missions.has_value());
  // A benefit lost on the way shows up here: three mission benefits with two entries in the result
  // fail the check.
  EXPECT_EQ(missions->size(), BillingSubscriptionRewardMstTable::GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE::MISSION).size());
  for (const auto& benefit : BillingSubscriptionRewardMstTable::GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE::LOGIN_BONUS)) {
    bool hasSetting = false;
    // The benefit's Value is compared with the login bonus that a setting belongs to, not with the
    // setting's own key, and one matching setting is enough.
    for (const auto& setting : LoginBonusRewardSettingMstTable::Items()) hasSetting |= setting->MasterLoginBonusId() == benefit->Value();
    EXPECT_TRUE(hasSetting) << benefit->Value();
  }
}

}  // namespace
}  // namespace Tarsk
