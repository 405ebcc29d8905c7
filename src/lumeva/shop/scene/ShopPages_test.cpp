// The shop's pages and dialogs apart from their objects: the page that opens first, the offers
// of an item page, the item and product rows, the item confirmation's amounts, the consumable
// cache after a purchase, the boost steps, the membership card and wallpaper choice, the
// information rows and the pass contents.

#include <gtest/gtest.h>

#include "system/Json.h"

#include "EngineFixture.h"
#include "fenlow/time/GameTime.h"
#include "lumeva/shop/scene/ItemConfirmView.h"
#include "lumeva/shop/scene/MembershipViews.h"
#include "lumeva/shop/scene/ShopPages.h"
#include "lumeva/shop/scene/StaminaBoost.h"
#include "tarsk/data/model/OfferStatePort.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/ConstMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"

namespace {

using namespace Lumeva;
using Tarsk::MstTesting::WriteAndLoad;
using Tarsk::TextMstTable;

// The fixture sets the game clock to this moment and the product rows get it as an argument, so
// deadlines and opening times are judged the same on whatever day the tests run.
constexpr std::int64_t kShopNow = 1'767'225'600;  // 2026-01-01 00:00 UTC

// Gives each test a fixed clock and small master tables written as CSV text. A test that needs
// further tables, or other release labels, loads them in its own body once SetUp has run.
class ShopPagesTest : public ::Testing::EngineTest {
 protected:
  // A fatal failure in here keeps the test body from running, so no test works on one of these
  // tables that did not load.
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::GameTime::SetBaseTime(kShopNow);
    Tarsk::OfferStatePort::SetStartTimeSource([] { return kShopNow - 1000; });
    // Label 1 has no time window and label 2 ended in 2000. Label 3 has a closing time, which is
    // what gives an item row its deadline: offer 2 uses it, the other offers use label 1.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
        "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
        "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n3,until,1,all,,2099-01-01 00:00:00\n"));
    // The expected strings of the tests are built from these rows, so a change here changes them
    // too. The weekly reset text takes the weekday as its {0}, and Common_RedText puts visible
    // marks around an amount so that a test can tell a marked one from a plain one.
    ASSERT_TRUE(WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\n"
        "Shop_AllBuy,SOLD OUT,,1\nShop_BuyRemain,残り{0}回,,1\nShop_BuyLimit,{0}まで,,1\n"
        "Exchange_ShopResetMessage_Daily,毎日リセット,,1\nExchange_ShopResetMessage_Weekly,毎週{0}リセット,,1\n"
        "Exchange_ShopResetMessage_Monthly,毎月リセット,,1\nCommon_Monday,月曜,,1\nCommon_RedText,<red>{0}</red>,,1\n"
        "GemShopItem_ChargeGemComfirm,有償{0}で{1},,1\nGemShopItem_FreeGemComfirm,{0}で{1},,1\n"
        "GemShopItem_LimitAmount,あと{0}個,,1\nLpBoost_ValueColor,LP {0},,1\n"
        "LiveSelect_UseStaminaBoost,{0}使用,,1\nLiveSelect_NoneStaminaBoost,なし,,1\nCommon_Gem,ジュエル,,1\n"
        "Common_Remain,あと,,1\nCommon_Day,{0}日,,1\nCommon_Hour,{0}時間,,1\nCommon_Minute,{0}分,,1\n"));
    // Offer 1 has buy_limit 0, which means no limit. Offer 2 may be bought twice a week, offer 3
    // once for paid gems and never again, and offer 4 belongs to shop 5, so it must not turn up on
    // the page of shop 2.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ShopItemMstTable>(
        "id,name,master_billing_shop_id,consume_type,price,master_shop_reward_id,buy_limit,startdash_time,"
        "startdash_expire_time,priority,sprite_name,time_reset_type,master_release_label_id\n"
        "1,Drink,2,GEM,10,1,0,0,0,100,,NONE,1\n"
        "2,Weekly,2,GEM,50,2,2,0,0,90,,WEEKLY,3\n"
        "3,Once,2,CHARGE_GEM,300,2,1,0,0,80,,NONE,1\n"
        "4,Elsewhere,5,GEM,10,1,0,0,0,70,,NONE,1\n"));
    // Rows with the same id form one reward set, ordered by number. Set 2 holds an item and, as
    // its bonus, gems.
    ASSERT_TRUE(WriteAndLoad<Tarsk::ShopRewardMstTable>(
        "id,number,type,give_type,value,is_bonus,level,amount,master_release_label_id\n"
        "1,1,ITEM,DIRECT,1,0,0,1,1\n2,1,ITEM,DIRECT,2,0,0,5,1\n2,2,GEM,DIRECT,0,1,0,10,1\n9,1,ITEM,DIRECT,1,0,0,3,1\n"));
  }
  // Makes a new object on each call, so a bought count given to one offer does not reach another
  // test or another offer of the same id.
  static std::shared_ptr<Tarsk::ShopItemData> Offer(std::uint32_t id, std::int32_t bought = 0) {
    auto item = std::make_shared<Tarsk::ShopItemData>(Tarsk::ShopItemMstTable::Get(id));
    item->Count = bought;
    return item;
  }
  static Tarsk::MstPtr<Tarsk::BillingShopMst> Shop(std::uint32_t id) { return Tarsk::BillingShopMstTable::Get(id); }
  // Not part of SetUp, so a test must call this before Shop(id). The item page, shop 2, has the
  // highest priority of all, 90, above the paid-currency pages 1 (50) and 3 (70); a choice by
  // priority alone would therefore pick the wrong page.
  static void LoadShops() {
    ASSERT_TRUE(WriteAndLoad<Tarsk::BillingShopMstTable>(
        "id,tab_name,name,priority,shop_type,sprite_name,master_shop_reward_id,master_release_label_id\n"
        "1,Gems,Gems,50,1,,0,1\n2,Items,Items,90,2,,9,1\n3,Gems2,Gems2,70,1,,0,1\n4,Member,Member,10,5,,0,1\n"));
  }
};

TEST_F(ShopPagesTest, TheFirstPageIsTheRequestedBannerOrTheBestPaidCurrencyPageOrTheFirstBanner) {
  LoadShops();
  const std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> all{Shop(2), Shop(3), Shop(1), Shop(4)};
  const std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> noGems{Shop(2), Shop(4)};
  struct Case {
    const std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>>* banners;
    std::uint32_t requested, shown;
  };
  const std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> none;
  // Request 4 is among the banners and is taken; 99 is not, so the first banner, 2, opens. Without
  // a request, 3 wins with 70 over 50, although 2 stands first with 90, because only paid-currency
  // pages compete. With none of those the first banner opens again, and an empty list gives 0
  // whatever was asked for.
  const Case cases[] = {{&all, 4, 4}, {&all, 99, 2}, {&all, 0, 3}, {&noGems, 0, 2}, {&none, 0, 0}, {&none, 3, 0}};
  for (const auto& c : cases) EXPECT_EQ(ShopPages::FirstShopId(*c.banners, c.requested), c.shown) << c.requested;
}

TEST_F(ShopPagesTest, AnItemPageKeepsWhatCanBeBoughtAgainAndPutsBuyableOffersFirst) {
  // 2 is sold out this week but resets; 3 was bought once and never comes back; 4 is another page's.
  const std::vector<std::shared_ptr<Tarsk::ShopItemData>> items{Offer(2, 2), Offer(1), Offer(3, 1), Offer(4)};
  // The input order is 2, 1, 3, 4. Offers 3 and 4 drop out, and 1 moves ahead of 2 because it can
  // be bought now while 2 has to wait for its reset.
  const auto page = ShopPages::ItemPage(2, items);
  // Fatal on purpose: the next two lines index the page and would read past its end if it were
  // shorter.
  ASSERT_EQ(page.size(), 2u);
  EXPECT_EQ(page[0]->ShopItemMst()->Id(), 1u);
  EXPECT_EQ(page[1]->ShopItemMst()->Id(), 2u);
  EXPECT_TRUE(ShopPages::HasOfferLeft(2, items));
  // Only the one-time offer left, bought: nothing is left on the page.
  const std::vector<std::shared_ptr<Tarsk::ShopItemData>> onceOnly{Offer(3, 1)};
  // A page without offers and HasOfferLeft must agree, so both are asked with the same list.
  EXPECT_TRUE(ShopPages::ItemPage(2, onceOnly).empty());
  EXPECT_FALSE(ShopPages::HasOfferLeft(2, onceOnly));
}

TEST_F(ShopPagesTest, ItemRowsShowPriceOrSoldOutTheRemainingCountWithItsResetAndThePaidGemLabel) {
  // Two bought of a limit of two leaves 0, which makes the row sold out; the remaining count still
  // shows, followed by the reset text that tells when the offer returns.
  const auto weeklySold = ShopPages::ItemRowOf(*Offer(2, 2));
  EXPECT_TRUE(weeklySold.soldOut);
  EXPECT_EQ(weeklySold.price, "SOLD OUT");
  EXPECT_EQ(weeklySold.remain, "残り0回(毎週月曜リセット)");
  EXPECT_TRUE(weeklySold.showDeadline);
  // The closing time of label 3 is 00:00 in the table and 09:00 on the row, so the table's time is
  // shifted by nine hours for display.
  EXPECT_EQ(weeklySold.deadline, "2099/01/01 09:00まで") << "the close time in the game's local time";
  EXPECT_FALSE(weeklySold.showPaidGemLabel);

  const auto plain = ShopPages::ItemRowOf(*Offer(1));
  EXPECT_EQ(plain.price, "10");
  EXPECT_FALSE(plain.soldOut);
  EXPECT_FALSE(plain.showRemain) << "no buy limit, no remaining part";
  EXPECT_FALSE(plain.showDeadline);

  // One allowed and none bought leaves 1. The offer has no reset, so nothing in brackets follows
  // the count.
  const auto paid = ShopPages::ItemRowOf(*Offer(3));
  EXPECT_TRUE(paid.showPaidGemLabel);
  EXPECT_EQ(paid.remain, "残り1回");
  EXPECT_EQ(ShopPages::GetLimitText(Tarsk::TIME_RESET_TYPE::DAILY), "(毎日リセット)");
  EXPECT_EQ(ShopPages::GetLimitText(Tarsk::TIME_RESET_TYPE::NONE), "");
}

TEST_F(ShopPagesTest, ProductRowsShowTheDeadlineAndCountUnlessHiddenAndTheCacheFollowsAPurchase) {
  // Builds a store product from the JSON fields the row reads, leaving the two date-times and the
  // count to each case.
  const auto product = [](const char* limited, const char* end, int count) {
    return MirqGameLib::Product(nlohmann::json{{"product_id", "p"}, {"formatted_price", "¥120"}, {"limited_datetime", limited},
                                               {"end_datetime", end}, {"limited_count", count}}.dump());
  };
  // The master row is null here: price, deadline and count all come from the store product.
  const ShopGemData none(nullptr, product("", "", 0));
  const ShopGemData endOnly(nullptr, product("", "2026-01-03 09:00:00", 2));
  const auto a = ShopPages::ProductRowOf(none, false, true, kShopNow);
  EXPECT_EQ(a.price, "¥120");
  EXPECT_FALSE(a.showDeadline);
  EXPECT_FALSE(a.showCount);
  // From 1 January to 3 January is two days, and the smaller units are left out of the text. The
  // count of 2 appears because it is above 0, unlike in the first product.
  const auto b = ShopPages::ProductRowOf(endOnly, false, true, kShopNow);
  EXPECT_TRUE(b.showDeadline);
  EXPECT_EQ(b.deadline, "あと2日") << "the end date-time when the limited one is empty";
  EXPECT_TRUE(b.showCount);
  EXPECT_EQ(b.count, "あと2個");
  // One date lies before the fixed now and the other is no date at all; both must end in a hidden,
  // empty deadline and not in a negative or made-up time.
  for (const char* gone : {"2025-12-31 09:00:00", "soon"}) {
    const ShopGemData past(nullptr, product(gone, "", 0));
    const auto row = ShopPages::ProductRowOf(past, false, true, kShopNow);
    EXPECT_FALSE(row.showDeadline) << gone << ": a passed or unreadable deadline promises no time left";
    EXPECT_EQ(row.deadline, "") << gone;
  }
  // The same product that showed both labels above now shows neither, so the hide flag outranks
  // the product's data. The enabled flag is handed through as given.
  const auto hidden = ShopPages::ProductRowOf(endOnly, true, false, kShopNow);
  EXPECT_FALSE(hidden.showDeadline);
  EXPECT_FALSE(hidden.showCount);
  EXPECT_FALSE(hidden.enabled);

  ShopConsumableCache cache;
  EXPECT_FALSE(cache.IsConsumable(1, "once")) << "nothing is known before the page asked";
  // Stores the whole answer for page 1 at once; the later Set changes one product and must leave
  // the other one, "gem", as it was.
  cache.Store(1, {{"once", true}, {"gem", true}});
  EXPECT_TRUE(cache.IsConsumable(1, "once"));
  cache.Set(1, "once", false);  // the answer after its purchase
  EXPECT_FALSE(cache.IsConsumable(1, "once"));
  EXPECT_TRUE(cache.IsConsumable(1, "gem"));
  // The product is known, but on page 1 only: answers are kept per page.
  EXPECT_FALSE(cache.IsConsumable(2, "gem"));
}

// The empty strings in the cases are part of the check: a paid-only offer fills just chargeAfter,
// the others just freeAfter and paidAfter.
TEST_F(ShopPagesTest, TheItemConfirmationSpendsFreeGemsFirstOrPaidGemsOnly) {
  struct Case {
    std::uint32_t item;  // 1: 10 gems, 2: 50 gems, 3: 300 paid gems
    std::int64_t charge, free;
    bool chargeOnly;
    const char *freeAfter, *paidAfter, *chargeAfter;
    bool grayout;
  };
  // An amount that the purchase changes is marked red, an untouched one is plain. With 30 free
  // gems and a price of 50, the free ones go to 0 and the other 20 come from the paid 100, leaving
  // 80. With 10 paid and 5 free the same price leaves 10 + 5 - 50 = -35.
  const Case cases[] = {
      {1, 100, 10, false, "<red>0</red>", "100", "", false},        // the price equals the free gems
      {2, 100, 30, false, "<red>0</red>", "<red>80</red>", "", false},
      {1, 100, 50, false, "<red>40</red>", "100", "", false},
      {2, 10, 5, false, "<red>0</red>", "<red>-35</red>", "", true},  // not enough: negative, OK greyed
      {3, 400, 900, true, "", "", "<red>100</red>", false},          // paid gems only, the free ones do not count
      {3, 200, 900, true, "", "", "<red>-100</red>", true},
  };
  for (const auto& c : cases) {
    // The last argument is the sum of paid and free gems, so the three amounts agree with each
    // other in each case.
    const auto v = ItemConfirmView::Of(*Tarsk::ShopItemMstTable::Get(c.item), c.charge, c.free, c.charge + c.free);
    EXPECT_EQ(v.chargeOnly, c.chargeOnly) << c.item;
    EXPECT_EQ(v.freeAfter, c.freeAfter) << c.item << "/" << c.free;
    EXPECT_EQ(v.paidAfter, c.paidAfter) << c.item << "/" << c.free;
    EXPECT_EQ(v.chargeAfter, c.chargeAfter) << c.item;
    EXPECT_EQ(v.okGrayout, c.grayout) << c.item << "/" << c.charge;
  }
  // A paid-only offer takes the message with the word for paid gems; {0} is the price and {1} the
  // offer's name.
  EXPECT_EQ(ItemConfirmView::Of(*Tarsk::ShopItemMstTable::Get(3), 400, 0, 400).message, "有償300でOnce");
}

TEST_F(ShopPagesTest, BoostStepsAreTheRowsValuesSoEveryStepShownHasItsRow) {
  // Values 1, 2, 5 and 10; the greatest LP is on 5, so 10 is out of reach.
  ASSERT_TRUE(WriteAndLoad<Tarsk::LiveBoostMstTable>(
      "value,lp,icon,event_point_ratio,reward_ratio,exp_ratio,event_point_ratio_auto,reward_ratio_auto,exp_ratio_auto,"
      "master_release_label_id\n1,10,1,10000,10000,10000,10000,10000,10000,1\n2,20,2,20000,25000,10000,10000,10000,10000,1\n"
      "5,50,3,50000,50000,10000,10000,10000,10000,1\n10,40,9,90000,90000,10000,10000,10000,10000,1\n"));
  using T = StaminaBoostSteps::UseStaminaType;
  // The LP steps end at the row with the greatest LP, 50 on value 5. Value 10 costs only 40 LP but
  // lies after that row, so it is left out.
  const auto steps = StaminaBoostSteps::Steps(T::LP);
  EXPECT_EQ(steps, (std::vector<std::int32_t>{1, 2, 5}));
  // The event icon steps are not cut at that row: its icon costs 1, 2, 3 and 9 rise to the last
  // row.
  EXPECT_EQ(StaminaBoostSteps::Steps(T::EventIcon), (std::vector<std::int32_t>{1, 2, 5, 10}));
  EXPECT_EQ(StaminaBoostSteps::Snap(steps, 4), 2) << "a stored value without a row falls to the step below";
  // Nothing lies below 0, so the lowest step is taken instead.
  EXPECT_EQ(StaminaBoostSteps::Snap(steps, 0), 1);
  // Moves go from row to row, not by one: after 2 comes 5. At either end the value stays where it
  // is.
  EXPECT_EQ(StaminaBoostSteps::Move(steps, 2, +1), 5);
  EXPECT_EQ(StaminaBoostSteps::Move(steps, 5, +1), 5);
  EXPECT_EQ(StaminaBoostSteps::Move(steps, 1, -1), 1);
  for (const auto value : steps) EXPECT_TRUE(StaminaBoostSteps::ViewOf(value, T::LP, false)) << value;
  // The row's 20 LP become 10. Ratios count in ten-thousandths and are shown as whole numbers, so
  // a reward ratio of 25000, or 2.5, gives 2.
  const auto two = StaminaBoostSteps::ViewOf(2, T::LP, true);
  ASSERT_TRUE(two);
  EXPECT_EQ(two->cost, 10) << "the campaign halves the LP";
  EXPECT_EQ(two->rewardMultiplier, 2);
  EXPECT_EQ(two->eventPointMultiplier, 2);
  // The cost comes from the icon column, 3, and not from the 50 LP of the same row; the text
  // around it is the same for both kinds.
  EXPECT_EQ(StaminaBoostSteps::ViewOf(5, T::EventIcon, false)->costText, "LP 3");

  const auto lack = StaminaBoostLack::Of(9, 0);
  EXPECT_EQ(lack.setting, 1) << "an index beyond the table takes the first row";
  EXPECT_EQ(lack.usedText, "なし");
  // The first argument is an index from 0, so 2 means the third row, with value 5. A stamina of 7
  // covers it and 5 are used; with 3 in the next line only those 3 are.
  EXPECT_EQ(StaminaBoostLack::Of(2, 7).usedText, "5使用") << "the smaller of the setting and the stamina";
  EXPECT_EQ(StaminaBoostLack::Of(2, 3).used, 3);
}

// The subscription page's picture is the product's image row whose label opened last among the
// available ones; without one it is none, or, while purchasing is stopped, the membership's.
TEST_F(ShopPagesTest, TheSubscriptionPictureIsTheLatestOpenedImageOfTheProductOrWhileStoppedTheMemberships) {
  // Labels 5 and 7 open at the same moment to force a tie, and label 6 opens in 2027, a year after
  // the fixed now, so its picture is not available yet.
  ASSERT_TRUE(WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"
      "2,closed,1,all,1999-01-01 00:00:00,2000-01-01 00:00:00\n4,older,1,all,2025-06-01 00:00:00,\n"
      "5,newer,1,all,2025-12-01 00:00:00,\n6,later,1,all,2027-01-01 00:00:00,\n7,same,1,all,2025-12-01 00:00:00,\n"));
  // Row 1 has a label without an opening time and must lose to the dated ones. Row 3 stands before
  // row 4, its equal, which decides the tie.
  ASSERT_TRUE(WriteAndLoad<Tarsk::SubscriptionImageMstTable>(
      "id,master_billing_product_id,subscription_image_name,master_release_label_id\n"
      "1,p.pass,pass_always,1\n2,p.pass,pass_older,4\n3,p.pass,pass_newer,5\n4,p.pass,pass_same,7\n"
      "5,p.pass,pass_later,6\n6,p.pass,pass_closed,2\n7,p.member,member_picture,1\n"));
  // This row ties the membership to p.member, whose picture is image row 7.
  ASSERT_TRUE(WriteAndLoad<Tarsk::BillingSubscriptionMstTable>(
      "master_billing_product_id,label,device_type,name,title,summary,subscription_type,master_release_label_id\n"
      "p.member,membership,2,Member,Member,Summary,MEMBERSHIP,1\n"));
  EXPECT_EQ(ShopPages::SubscriptionImageName("p.pass"), "pass_newer") << "the first of two opened at the same time";
  EXPECT_EQ(ShopPages::SubscriptionImageName("p.none"), "");
  EXPECT_EQ(ShopPages::SubscriptionPageImageName("p.pass"), "pass_newer");
  EXPECT_EQ(ShopPages::SubscriptionPageImageName("p.none"), "") << "purchasing goes on";
  // Loaded only now, so the checks above run with purchasing open and the two below with it
  // stopped.
  ASSERT_TRUE(WriteAndLoad<Tarsk::ConstMstTable>("id,value,master_release_label_id\nREJECT_PURCHASE_FLAG,True,1\n"));
  EXPECT_EQ(ShopPages::SubscriptionPageImageName("p.none"), "member_picture");
  // The membership's picture is a fallback only: a product with a picture of its own keeps it
  // while purchasing is stopped.
  EXPECT_EQ(ShopPages::SubscriptionPageImageName("p.pass"), "pass_newer");
}

TEST_F(ShopPagesTest, AMembershipNumberHasNineDigits) {
  // Short numbers are filled with zeros on the left; one that already has nine digits stays as it
  // is.
  EXPECT_EQ(MembershipCardView::FormatNumber(42), "000000042");
  EXPECT_EQ(MembershipCardView::FormatNumber(123456789), "123456789");
}

TEST_F(ShopPagesTest, PassContentsListTheProductsRewardsAndItsFreeGems) {
  ASSERT_TRUE(WriteAndLoad<Tarsk::ItemMstTable>("id,name,master_release_label_id\n1,Drink,1\n2,Ticket,1\n"));
  ASSERT_TRUE(WriteAndLoad<Tarsk::BillingProductMstTable>(
      "id,master_billing_shop_id,item_name,master_billing_product_reward_id,master_release_label_id\npass,3,Pass,7,1\nbare,3,Bare,8,1\n"));
  // Set 7 covers an item with a master row, an item without one (99) and gems. There is no set 8,
  // so the product "bare" that names it has no rewards.
  ASSERT_TRUE(WriteAndLoad<Tarsk::BillingProductRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n7,1,ITEM,DIRECT,2,0,3,1\n7,2,ITEM,DIRECT,99,0,1,1\n"
      "7,3,GEM,DIRECT,0,0,300,1\n"));
  const auto product = [](const char* id, int gems) {
    return MirqGameLib::Product(nlohmann::json{{"product_id", id}, {"name", "Pass 30"}, {"ticket_issuing_gem", gems}}.dump());
  };
  const auto lines = PassContentsLines::Of(ShopGemData(Tarsk::BillingProductMstTable::Get("pass"), product("pass", 50)));
  // The name is the store product's "Pass 30", not the master row's "Pass".
  EXPECT_EQ(lines.name, "Pass 30");
  EXPECT_EQ(lines.buyLines, (std::vector<std::string>{"Ticket X 3", " X 1", "ジュエル X 300"}))
      << "an unknown item has an empty name; gems are named as gems";
  EXPECT_EQ(lines.freeGemLines, (std::vector<std::string>{"無償ジェム X 50"}));
  // With no reward rows and 0 free gems both lists are empty, so no line announcing an amount of 0
  // appears.
  const auto bare = PassContentsLines::Of(ShopGemData(Tarsk::BillingProductMstTable::Get("bare"), product("bare", 0)));
  EXPECT_TRUE(bare.buyLines.empty());
  EXPECT_TRUE(bare.freeGemLines.empty());
}

}  // namespace
