// Subscription lookups joined with the store's subscription products, and the membership's
// login-bonus and mission benefits.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/mst/home/LoginBonusRewardMstTable.h"
#include "tarsk/mst/home/LoginBonusRewardSettingMstTable.h"
#include "tarsk/mst/home/MissionMstTable.h"

namespace Tarsk {
namespace {

using Products = std::vector<std::string>;

// Loads four rows that differ in one point each: gold exists for both device types, silver only
// for device type 1, and plus has this device type but is no membership. The store source is left
// unset until a test calls Store.
class SubscriptionTest : public ::Testing::EngineTest {
 protected:
  // The base set-up runs first, so the engine fixture is ready before a table is written and
  // loaded.
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionMstTable>(
        "master_billing_product_id,label,device_type,subscription_type,master_release_label_id\n"
        "p.gold.ios,gold,1,MEMBERSHIP,1\n"
        "p.gold,gold,2,MEMBERSHIP,1\n"
        "p.silver.ios,silver,1,MEMBERSHIP,1\n"
        "p.plus,plus,2,NONE,1\n"));
  }
  // The store lists `products`; a product id narrows the answer to equal ids.
  static void Store(Products products) {
    // The lambda captures the products by value, because the installed source is called after
    // Store has returned.
    SubscriptionProductSource::SetSource(
        SubscriptionProductSource::Source([products](const std::optional<std::string>& productId) {
          Products listed;
          for (const auto& p : products) {
            // Without a product id every product is listed, as GetMembershipMst asks for; with
            // one, only equal ids remain, as IsSubscriptionProduct needs.
            if (!productId || *productId == p) listed.push_back(p);
          }
          return listed;
        }));
  }
  static std::string IdOf(const BillingSubscriptionMstTable::RowPtr& row) {
    // Turns a missing row into plain text, so found and missing rows can be compared in the same
    // way.
    return row ? row->MasterBillingProductId() : "(none)";
  }
};

// The gold row of device type 1 comes first in the file, so getting "p.gold" shows that it was
// skipped. Silver fails on the device type, bronze on the label.
TEST_F(SubscriptionTest, GetByLabelTakesOnlyThisDeviceType) {
  EXPECT_EQ(IdOf(BillingSubscriptionMstTable::GetByLabel("gold")), "p.gold");
  EXPECT_EQ(IdOf(BillingSubscriptionMstTable::GetByLabel("silver")), "(none)");
  EXPECT_EQ(IdOf(BillingSubscriptionMstTable::GetByLabel("bronze")), "(none)");
}

TEST_F(SubscriptionTest, IsSubscriptionProductNeedsTheStoreAndARowOfThisDevice) {
  struct Case {
    Products store;
    const char* productId;
    bool expected;
  };
  // In order: nothing listed; listed with a row of this device type; listed, but its row is for
  // device type 1; and not listed, so the narrowed list is empty.
  const Case cases[] = {
      {{}, "p.gold", false},
      {{"p.gold"}, "p.gold", true},
      {{"p.gold.ios"}, "p.gold.ios", false},
      {{"p.gold"}, "p.gems.100", false},
  };
  for (const Case& c : cases) {
    Store(c.store);
    EXPECT_EQ(BillingSubscriptionMstTable::IsSubscriptionProduct(c.productId), c.expected) << c.productId;
  }
  // With the source removed, the product that was accepted above is refused, just as with an empty
  // list.
  SubscriptionProductSource::SetSource(nullptr);
  EXPECT_FALSE(BillingSubscriptionMstTable::IsSubscriptionProduct("p.gold"));
}

TEST_F(SubscriptionTest, GetMembershipMstFallsBackOnlyWithoutAStoreList) {
  struct Case {
    Products store;
    bool isOrDefault;
    const char* expected;
  };
  // In the third case the list holds only "p.plus", which is no membership, and `isOrDefault` does
  // not help because the list is not empty. In the fourth, "p.plus" is passed over for the listed
  // membership.
  const Case cases[] = {
      {{}, false, "(none)"},
      {{}, true, "p.gold"},
      {{"p.plus"}, true, "(none)"},
      {{"p.plus", "p.gold"}, false, "p.gold"},
  };
  for (const Case& c : cases) {
    Store(c.store);
    EXPECT_EQ(IdOf(BillingSubscriptionMstTable::GetMembershipMst(c.isOrDefault)), c.expected)
        << c.store.size() << " listed, isOrDefault " << c.isOrDefault;
  }
}

// Adds the tables that benefits point into. The benefit rows themselves are left to each test,
// through Benefits.
class MembershipBenefitTest : public SubscriptionTest {
 protected:
  void SetUp() override {
    SubscriptionTest::SetUp();
    // Login bonus 7 has two days, leading to reward ids 70 and 71. The row of bonus 9 stands
    // between them and must not show up, as no benefit names it.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LoginBonusRewardSettingMstTable>(
        "master_login_bonus_id,day_count,master_login_bonus_reward_id,master_release_label_id\n"
        "7,1,70,1\n"
        "9,1,90,1\n"
        "7,2,71,1\n"));
    // Reward 70 has two rows with number 2 before number 1, so its amounts come out as 1, 2 only
    // if they are sorted by Number.
    ASSERT_TRUE(MstTesting::WriteAndLoad<LoginBonusRewardMstTable>(
        "id,number,type,give_type,value,level,amount,master_release_label_id\n"
        "70,2,GEM,GIFT,0,0,2,1\n"
        "71,1,GEM,GIFT,0,0,3,1\n"
        "70,1,GEM,GIFT,0,0,1,1\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<MissionMstTable>("id,master_release_label_id\n11,1\n12,1\n"));
  }
  // Replaces all benefit rows. A failed ASSERT in here ends only this helper and marks the test as
  // failed; the calling test still runs on.
  static void Benefits(const std::string& rows) {
    ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionRewardMstTable>(
        "master_billing_subscription_label,number,subscription_reward_type,value,master_release_label_id\n" + rows));
  }
  // Per day: the day and the amounts of its rewards in list order.
  static std::vector<std::pair<int, std::vector<int>>> Days(const std::vector<SubscriptionLoginBonusDay>& days) {
    // Flattens the days into plain pairs, so a whole result can be compared in one expectation.
    std::vector<std::pair<int, std::vector<int>>> out;
    for (const auto& day : days) {
      std::vector<int> amounts;
      for (const auto& reward : day.RewardMstList) amounts.push_back(reward->Amount());
      out.emplace_back(day.Number, amounts);
    }
    return out;
  }
  static std::vector<std::uint32_t> Ids(const std::vector<MstPtr<MissionMst>>& missions) {
    std::vector<std::uint32_t> ids;
    for (const auto& m : missions) ids.push_back(m->Id());
    return ids;
  }
};

// Mixes two labels, a mission without a row (99), a login bonus without settings (8) and a mission
// named twice (11).
TEST_F(MembershipBenefitTest, BenefitsOfEveryLabelInFileOrder) {
  Benefits(
      "gold,1,LOGIN_BONUS,7,1\n"
      "silver,1,MISSION,11,1\n"
      "gold,2,MISSION,12,1\n"
      "gold,3,MISSION,99,1\n"
      "gold,4,LOGIN_BONUS,8,1\n"
      "gold,5,MISSION,11,1\n");
  const auto days = BillingSubscriptionMstTable::GetLoginBonusData("gold");
  ASSERT_TRUE(days.has_value());
  using Day = std::pair<int, std::vector<int>>;
  // Benefit 7 gives day 1 with amounts 1, 2 from reward 70 and day 2 with amount 3 from reward 71.
  // Benefit 8 matches no setting and adds no day.
  EXPECT_EQ(Days(*days), (std::vector<Day>{{1, {1, 2}}, {2, {3}}}));
  const auto missions = BillingSubscriptionMstTable::GetMissionRewardData("gold");
  ASSERT_TRUE(missions.has_value());
  // The first 11 comes from the silver benefit although gold was asked for. Mission 99 is left out
  // and the second 11 is kept.
  EXPECT_EQ(Ids(*missions), (std::vector<std::uint32_t>{11, 12, 11}));
  // A label with rows only for another device type has no benefits.
  EXPECT_FALSE(BillingSubscriptionMstTable::GetLoginBonusData("silver").has_value());
  EXPECT_FALSE(BillingSubscriptionMstTable::GetMissionRewardData("silver").has_value());
  // nullptr selects the overload that takes a row pointer, not the one for a label.
  EXPECT_FALSE(BillingSubscriptionMstTable::GetMissionRewardData(nullptr).has_value());

  std::vector<std::uint32_t> numbers;
  // This lookup does filter by label, so silver's mission benefit is absent. Number 3 is present
  // although its mission 99 does not exist, since only benefit rows are read.
  for (const auto& row : BillingSubscriptionRewardMstTable::Get("gold", SUBSCRIPTION_REWARD_TYPE::MISSION)) {
    numbers.push_back(row->Number());
  }
  EXPECT_EQ(numbers, (std::vector<std::uint32_t>{2, 3, 5}));
  // Counts the three gold rows and the silver one.
  EXPECT_EQ(BillingSubscriptionRewardMstTable::GetMembershipRewards(SUBSCRIPTION_REWARD_TYPE::MISSION).size(), 4u);
  // With a number in place of a type, this is the base table's lookup by key: label "gold" and
  // number 4.
  ASSERT_NE(BillingSubscriptionRewardMstTable::Get("gold", 4), nullptr);
  EXPECT_EQ(BillingSubscriptionRewardMstTable::Get("gold", 4)->Value(), 8u);
}

// Separates the two kinds of nothing: benefits whose targets are missing give an empty list, and
// no benefit of the type gives nullopt.
TEST_F(MembershipBenefitTest, BenefitsWithoutMatchesGiveEmptyListsAndNoBenefitsNone) {
  Benefits(
      "gold,1,LOGIN_BONUS,8,1\n"
      "gold,2,MISSION,99,1\n");
  const auto days = BillingSubscriptionMstTable::GetLoginBonusData("gold");
  ASSERT_TRUE(days.has_value());
  EXPECT_TRUE(days->empty());
  const auto missions = BillingSubscriptionMstTable::GetMissionRewardData("gold");
  ASSERT_TRUE(missions.has_value());
  EXPECT_TRUE(missions->empty());

  // Replaces both rows above, so the gold label still has its subscription row but neither a
  // login-bonus nor a mission benefit.
  Benefits("gold,1,PRIVILEGE,0,1\n");
  EXPECT_FALSE(BillingSubscriptionMstTable::GetLoginBonusData("gold").has_value());
  EXPECT_FALSE(BillingSubscriptionMstTable::GetMissionRewardData("gold").has_value());
}

}  // namespace
}  // namespace Tarsk
