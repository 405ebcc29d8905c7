// The sample source tables of content/mst load through the real path and refer to each other.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/ExchangeTables.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/LotteryDrawTables.h"
#include "tarsk/mst/gacha/LotteryEffMovieTables.h"
#include "tarsk/mst/gacha/LotteryTables.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"

#ifndef LUMEVA_CONTENT_MST
#error "LUMEVA_CONTENT_MST must name the folder of the sample source tables"
#endif

namespace Tarsk {
namespace {

const std::set<std::uint32_t> kLabels = {1, 2, 3, 4, 10};

class GachaSampleDataTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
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

  static std::string ReadSample(std::string_view assetPath) {
    const std::string name(assetPath.substr(assetPath.find('/') + 1));
    std::ifstream in(std::filesystem::path(LUMEVA_CONTENT_MST) / (name + ".csv"), std::ios::binary);
    std::stringstream csv;
    csv << in.rdbuf();
    return csv.str();
  }

  template <class Table>
  static void Load() {
    const std::string csv = ReadSample(Table::AssetPath);
    ASSERT_FALSE(csv.empty()) << Table::AssetPath;
    ASSERT_TRUE(MstTesting::WriteAndLoad<Table>(csv)) << Table::AssetPath;
    EXPECT_GT(Table::Count(), 0) << Table::AssetPath;
    EXPECT_EQ(Table::Count(), Table::Table().Count()) << Table::AssetPath << ": a key is used twice";
    for (const auto& row : Table::Items()) EXPECT_TRUE(kLabels.contains(row->MasterReleaseLabelId())) << Table::AssetPath;
  }

  template <class Table>
  static bool HasSet(std::uint32_t id) {
    for (const auto& row : Table::Items()) {
      if (row->Id() == id) return true;
    }
    return false;
  }

  // Reward rows name existing items and cards of the sample plan.
  template <class Table>
  static void ExpectRewardsExist() {
    for (const auto& row : Table::Items()) {
      if (row->Type() == REWARD_TYPE::ITEM) {
        EXPECT_TRUE(ItemMstTable::Has(row->Value())) << Table::AssetPath;
      } else if (row->Type() == REWARD_TYPE::CARD) {
        EXPECT_TRUE(row->Value() >= 1001 && row->Value() <= 1020) << Table::AssetPath;
      }
    }
  }
};

TEST_F(GachaSampleDataTest, OffersReferToTheirRows) {
  for (const auto& offer : LotteryMstTable::Items()) {
    EXPECT_TRUE(LotteryInfoMstTable::Has(offer->MasterLotteryInfoId()));
    EXPECT_TRUE(LotteryCautionMstTable::Has(offer->MasterCautionId()));
    EXPECT_TRUE(HasSet<LotteryPriceMstTable>(offer->MasterLotteryPriceId()));
    EXPECT_TRUE(HasSet<LotteryRarityMstTable>(offer->MasterLotteryRarityId()));
    EXPECT_TRUE(HasSet<LotteryImageMstTable>(offer->MasterLotteryImageId()));
    EXPECT_TRUE(HasSet<LotteryEffMovieMstTable>(offer->MasterLotteryEffMovieId()));
    EXPECT_TRUE(LotteryEffMovieRatioMstTable::Has(offer->MasterLotteryEffMovieRatioId()));
    EXPECT_TRUE(offer->ExchangeMasterItemId() == 0 || ItemMstTable::Has(offer->ExchangeMasterItemId()));
  }
  for (const auto& step : LotteryStepupMstTable::Items()) {
    ASSERT_NE(LotteryMstTable::Get(step->MasterLotteryId()), nullptr);
    EXPECT_EQ(LotteryMstTable::Get(step->MasterLotteryId())->Type(), LOTTERY_TYPE::STEP_UP);
    EXPECT_TRUE(LotteryPriceMstTable::Has(step->MasterLotteryPriceId(), 1));
    EXPECT_TRUE(HasSet<LotteryRarityMstTable>(step->MasterLotteryRarityId()));
  }
  for (const auto& price : LotteryPriceMstTable::Items()) {
    EXPECT_EQ(price->ConsumeType() == CONSUME_TYPE::ITEM, price->MasterItemId() != 0);
    EXPECT_TRUE(price->MasterItemId() == 0 || ItemMstTable::Has(price->MasterItemId()));
    EXPECT_TRUE(price->MasterLotteryRewardId() == 0 || HasSet<LotteryRewardMstTable>(price->MasterLotteryRewardId()));
  }
  for (const auto& rarity : LotteryRarityMstTable::Items()) EXPECT_TRUE(HasSet<LotteryItemMstTable>(rarity->MasterLotteryItemId()));
  // Offer 1 draws every one of the twenty cards.
  std::set<std::uint32_t> cards;
  for (const auto& rarity : LotteryRarityMstTable::Items()) {
    if (rarity->Id() != 1) continue;
    for (const auto& entry : LotteryItemMstTable::Items()) {
      if (entry->Id() == rarity->MasterLotteryItemId() && entry->Type() == REWARD_TYPE::CARD) cards.insert(entry->Value());
    }
  }
  EXPECT_EQ(cards.size(), 20u);
  ExpectRewardsExist<LotteryRewardMstTable>();
  // The movie set of a card draw has a row per idol group.
  EXPECT_NE(LotteryEffMovieMstTable::Get(1, BAND_CATEGORY::TRUV), LotteryEffMovieMstTable::Get(1, BAND_CATEGORY::PLOMRE));
  EXPECT_NE(LotteryEffMovieMstTable::Get(1, BAND_CATEGORY::PLOMRE), nullptr);
}

TEST_F(GachaSampleDataTest, ShopsAndExchangesReferToTheirRows) {
  for (const auto& product : BillingProductMstTable::Items()) {
    EXPECT_TRUE(BillingShopMstTable::Has(product->MasterBillingShopId()));
    if (product->MasterBillingProductRewardId() != 0) {
      EXPECT_FALSE(BillingProductRewardMstTable::GetBillingProductRewardMstList(product->MasterBillingProductRewardId())->empty());
    }
  }
  for (const auto& subscription : BillingSubscriptionMstTable::Items()) {
    if (subscription->DeviceType() == BillingSubscriptionMstTable::DEVICE_TYPE) {
      EXPECT_TRUE(BillingProductMstTable::Has(subscription->MasterBillingProductId()));
    }
  }
  for (const auto& image : SubscriptionImageMstTable::Items()) EXPECT_TRUE(BillingProductMstTable::Has(image->MasterBillingProductId()));
  for (const auto& offer : ShopItemMstTable::Items()) {
    EXPECT_TRUE(BillingShopMstTable::Has(offer->MasterBillingShopId()));
    EXPECT_FALSE(ShopRewardMstTable::GetShopRewardMstList(offer->MasterShopRewardId())->empty());
  }
  for (const auto& page : BillingShopMstTable::Items()) {
    EXPECT_TRUE(page->MasterShopRewardId() == 0 || !ShopRewardMstTable::GetShopRewardMstList(page->MasterShopRewardId())->empty());
  }
  for (const auto& offer : ExchangeItemMstTable::Items()) {
    EXPECT_TRUE(HasSet<ExchangeItemRewardMstTable>(offer->MasterExchangeItemRewardId()));
    EXPECT_TRUE(offer->ConsumeType() != CONSUME_TYPE::ITEM || ItemMstTable::Has(offer->Value()));
    bool hasExchange = false;
    for (const auto& exchange : ExchangeMstTable::Items()) {
      hasExchange |= exchange->ConsumeType() == offer->ConsumeType() && exchange->Value() == offer->Value();
    }
    EXPECT_TRUE(hasExchange) << offer->Id();
  }
  ExpectRewardsExist<BillingProductRewardMstTable>();
  ExpectRewardsExist<ShopRewardMstTable>();
  ExpectRewardsExist<ExchangeItemRewardMstTable>();
}

TEST_F(GachaSampleDataTest, MembershipBenefitsNameLoginBonusesAndMissions) {
  Load<LoginBonusRewardSettingMstTable>();
  Load<MissionMstTable>();
  const auto missions = BillingSubscriptionMstTable::GetMissionRewardData("membership");
  ASSERT_TRUE(missions.has_value());
  EXPECT_EQ(missions->size(), BillingSubscriptionRewardMstTable::GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE::MISSION).size());
  for (const auto& benefit : BillingSubscriptionRewardMstTable::GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE::LOGIN_BONUS)) {
    bool hasSetting = false;
    for (const auto& setting : LoginBonusRewardSettingMstTable::Items()) hasSetting |= setting->MasterLoginBonusId() == benefit->Value();
    EXPECT_TRUE(hasSetting) << benefit->Value();
  }
}

}  // namespace
}  // namespace Tarsk
