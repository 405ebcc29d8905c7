// The billing client and the paid-currency logic over the scriptable platform library: the
// fixed answers without the library, the purchase with its refreshes and its input lock on
// every outcome, the one-time product check, the restore of unfinished orders and the pages.

#include <gtest/gtest.h>

#include "system/Json.h"

#include "lumeva/shop/GemShopController.h"
#include "lumeva/shop/GemShopPort.h"
#include "engine/Log.h"
#include "mirqgamelib/MGLLog.h"
#include "lumeva/shop/MedalHistoryPager.h"
#include "lumeva/shop/PurchaseConfirmData.h"
#include "fenlow/time/GameTime.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/login/testing/FixedLoginPlatform.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/FunctionLockMstTable.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/mgl/testing/MGLTest.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/system/InputManager.h"

namespace {

using namespace Lumeva;
using MirqGameLib::Testing::ScriptedAnswer;
using MirqGameLib::Testing::StoreProduct;
namespace Login = Tarsk::Login;

using ShopLoginPlatform = Login::Testing::FixedLoginPlatform;

// Goes through the library's own JSON constructor, so a test states only the fields it needs and
// the rest count as absent.
MirqGameLib::Product ProductOf(nlohmann::json json) { return MirqGameLib::Product(json.dump()); }

// The last value separates the two roads: buying Cautious passes through onWithAlert, while buying
// Gems goes straight to its submission. The balance grows by 100 and by 500.
const StoreProduct Gems{"gem.100", "100 Gems", 120, 100, false};
const StoreProduct Cautious{"gem.500", "500 Gems", 600, 500, true};

// Starts each test with the library reachable, two products on sale and the product list loaded
// once. That first load shows in the call counts, so a test comparing counts has to include it or
// measure from its own starting point.
class GemShopControllerTest : public Tarsk::MGL::Testing::MGLTest {
 protected:
  void SetUp() override {
    Tarsk::MGL::Testing::MGLTest::SetUp();
    Tarsk::InputManager::Construct();
    Login::LoginPlatform::Install(std::make_shared<ShopLoginPlatform>(true));
    lib->SetProducts({Gems, Cautious});
    // Requests to the scripted library are answered while Pump runs, so each setup step is pumped
    // before the next one relies on it.
    Tarsk::MngMGLData::InitPayment();
    Pump();
    ShopBilling::SendProductList(nullptr, nullptr);  // as the shop does before it sells
    Pump();
    // Subscribed after the setup requests, so gems holds only the balance updates that the test
    // itself causes.
    Tarsk::Protocol::OnUpdateGemNotify() += [this](const Tarsk::ProtocolData::Gem& gem) { gems.push_back(gem); };
  }
  // Can be called in the middle of a test: operations started afterwards get the fixed answers,
  // while lib keeps the calls recorded before.
  void Offline() { Login::LoginPlatform::Install(std::make_shared<ShopLoginPlatform>(false)); }

  // The values of -1 mark a callback that has not run, since 0 is both a real error code and a
  // real lock count.
  struct Outcome {
    int completes = 0, alerts = 0, errors = 0, lastError = -1, locksAtAlert = -1;
  };
  // The callbacks hold outcome by reference, so it must live until the last Pump that can answer
  // the purchase. With proceed set, the caution is accepted inside the alert callback itself.
  void Buy(const StoreProduct& product, Outcome& outcome, bool proceed) {
    GemShopController::BuyOrder(
        ProductOf({{"product_id", product.productId}}), [&outcome] { ++outcome.completes; },
        [&outcome, proceed](System::Action<> go) {
          ++outcome.alerts;
          // Read before go runs, because the continuation takes the lock again and the count would
          // no longer show the state at the alert.
          outcome.locksAtAlert = Tarsk::InputManager::LockCount();
          if (proceed) go.Call();
        },
        [&outcome](int code) {
          ++outcome.errors;
          outcome.lastError = code;
        });
  }

  std::vector<Tarsk::ProtocolData::Gem> gems;
};

// There is no Pump in this test: each callback has to run before its operation returns, and the
// checks directly after the calls depend on that.
TEST_F(GemShopControllerTest, WithoutTheLibraryEveryOperationAnswersAtOnceWithTheFixedAnswer) {
  Offline();
  // The setup has already made calls, so the final check compares with this count and not with 0.
  const std::size_t callsBefore = lib->Calls().size();
  int unregistered = 0;
  std::optional<MirqGameLib::AgeVerification> age;
  ShopBilling::SendVerifyAge([&] { ++unregistered; }, [&](const auto& v) { age = v; }, nullptr);
  ASSERT_TRUE(age);
  EXPECT_EQ(unregistered, 0);
  EXPECT_EQ(age->getGroup(), MirqGameLib::AgeGroup::AGE_GROUP_ADULT);
  EXPECT_EQ(age->getBirthday(), "1999-10-10");
  EXPECT_EQ(age->getLimit(), 10000);

  std::optional<MirqGameLib::PurchaseAlert> alert;
  ShopBilling::SendPurchaseAlert(ProductOf({{"product_id", "gem.100"}}), [&](const auto& a) { alert = a; }, nullptr);
  ASSERT_TRUE(alert);
  EXPECT_FALSE(alert->DisplayAlert() || alert->AlertPurchase());

  bool logged = false;
  ShopBilling::SendGetPaymentLog(5, 0, [&](const MirqGameLib::TransactionHistory& h) {
    // A missing transaction list and an empty one both pass as a log without entries.
    logged = !h.hasMore() && (!h.getTransactions() || h.getTransactions()->empty());
  }, nullptr);
  EXPECT_TRUE(logged);

  Outcome outcome;
  // The completion comes only after the refresh has answered, so this also shows that the refresh
  // does not hang without the library.
  Buy(Gems, outcome, true);
  EXPECT_EQ(outcome.completes, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);

  int restored = -1;
  GemShopController::RestoreUnfinishedOrders([&](const auto& orders) { restored = static_cast<int>(orders.size()); },
                                             nullptr);
  EXPECT_EQ(restored, 0);
  bool listed = false;
  ShopBilling::SendProductList([&] { listed = true; }, nullptr);
  EXPECT_TRUE(listed);
  // The setup had loaded two products; the offline answer replaces them with an empty list and
  // does not keep the old one.
  EXPECT_TRUE(ShopBilling::ProductList().empty());
  EXPECT_EQ(lib->Calls().size(), callsBefore);  // nothing reached the library
}

// Today is passed in, so the cases do not depend on the clock. The year difference 2026 - 2006 =
// 20 holds once month and day are reached: a birthday on 11 May still gives 19 on 10 May.
TEST(ShopBillingAge, FullYearsCountOnlyOnceTheBirthdayHasCome) {
  using namespace std::chrono;
  struct Case {
    year_month_day birthday, today;
    int age;
  };
  const Case cases[] = {
      {2006y / 5 / 10, 2026y / 5 / 10, 20},  // the birthday itself counts the full year
      {2006y / 5 / 11, 2026y / 5 / 10, 19},  // one day later does not
      {2006y / 6 / 1, 2026y / 5 / 31, 19},
      {2006y / 4 / 30, 2026y / 5 / 1, 20},
      {2027y / 1 / 1, 2026y / 5 / 1, 0},  // never below 0
  };
  for (const auto& c : cases) EXPECT_EQ(ShopBilling::AgeOn(c.birthday, c.today), c.age);
}

TEST_F(GemShopControllerTest, ABoughtProductRefreshesBalanceAndBothListsThenCompletesAndUnlocks) {
  Outcome outcome;
  Buy(Gems, outcome, true);
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);  // touches stay blocked while the road runs
  Pump();
  EXPECT_EQ(outcome.completes, 1);
  EXPECT_EQ(outcome.errors + outcome.alerts, 0);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  ASSERT_EQ(gems.size(), 1u);  // the balance arrives as a gem update
  EXPECT_EQ(gems[0].charge, 100);
  // Two product list requests are one from the setup and one from the refresh. The subscription
  // list is not part of the setup, hence 1, and the ticket status follows the product list.
  EXPECT_EQ(lib->CountOf("queryProductList"), 2);
  EXPECT_EQ(lib->CountOf("querySubscriptionProductList"), 1);
  EXPECT_EQ(lib->CountOf("queryTicketStatus"), 2);
  EXPECT_EQ(ShopBilling::ProductList().size(), 2u);
}

TEST_F(GemShopControllerTest, ACautionReleasesTheLockBeforeTheContinueAndTheSubmissionStillRefreshes) {
  Outcome outcome;
  Buy(Cautious, outcome, true);
  Pump();
  EXPECT_EQ(outcome.alerts, 1);
  // A 0 proves that BuyOrder released the lock before handing over; -1 would mean that the alert
  // did not run.
  EXPECT_EQ(outcome.locksAtAlert, 0);
  EXPECT_EQ(outcome.completes, 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  // Shows that the continued submission reached the store, as 500 is what Cautious grants.
  EXPECT_EQ(lib->Balance(), 500);
}

TEST_F(GemShopControllerTest, EveryFailureEndsOnceWithItsCodeAndReleasesTheLock) {
  // A failed order query or submission gives up through the error dialog (code 0).
  for (const char* method : {"queryOrder", "submit"}) {
    SCOPED_TRACE(method);
    // A scripted answer serves one request; later requests of the same name get the library's
    // normal answer again.
    lib->Script(method, ScriptedAnswer::Fail(5555));
    Outcome outcome;
    Buy(Gems, outcome, true);
    // An error dialog opens during a Pump and pressing it can start more work, so the two
    // alternate. Five rounds are an upper bound, and the Idle check below confirms that nothing
    // was left over.
    for (int i = 0; i < 5; ++i) {
      Pump();
      if (dialog->IsOpen()) dialog->Press(1);
    }
    EXPECT_EQ(outcome.errors, 1);
    EXPECT_EQ(outcome.lastError, 0);
    EXPECT_EQ(outcome.completes, 0);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    EXPECT_TRUE(Idle());
  }
  // The submission's order stays charged but undelivered, for the next restore to deliver.
  EXPECT_EQ(lib->GrantedCount(), 0);
  // Compares the two counts with each other, so each charge must have an open order, however many
  // of the two rounds got as far as a charge.
  EXPECT_EQ(lib->UnfinishedCount(), lib->ChargedCount());
}

TEST_F(GemShopControllerTest, AFailedRefreshAfterAChargeStillReportsThePurchaseAndTheNextLoadRefreshes) {
  // The store charged and delivered; only the client's copy is stale. Reporting an error here
  // would invite the player to buy again.
  for (const char* method : {"queryBalance", "queryProductList", "querySubscriptionProductList"}) {
    SCOPED_TRACE(method);
    // Taken anew in each round, because the charges of the three rounds add up.
    const int chargedBefore = lib->ChargedCount();
    lib->Script(method, ScriptedAnswer::Fail(5555));
    Outcome outcome;
    Buy(Gems, outcome, true);
    for (int i = 0; i < 5; ++i) {
      Pump();
      if (dialog->IsOpen()) dialog->Press(1);
    }
    EXPECT_EQ(outcome.completes, 1);
    EXPECT_EQ(outcome.errors, 0);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    EXPECT_TRUE(Idle());
    EXPECT_EQ(lib->ChargedCount(), chargedBefore + 1);
    // One failed step is enough to set the flag, whether the balance request stopped the chain at
    // its start or only the last list was missing.
    EXPECT_TRUE(ShopBilling::NeedsRefresh());

    // When a list request is the one that fails, the purchase has already delivered a balance.
    // Clearing it leaves only the update from RefreshIfStale to check.
    gems.clear();
    bool refreshed = false;
    GemShopController::RefreshIfStale([&] { refreshed = true; }, nullptr);
    Pump();
    EXPECT_TRUE(refreshed);
    EXPECT_FALSE(ShopBilling::NeedsRefresh());
    ASSERT_FALSE(gems.empty());
    // Compared with the library's own balance because each round adds another 100.
    EXPECT_EQ(gems.back().charge, lib->Balance());
  }
  // Nothing stale: no request at all.
  const std::size_t calls = lib->Calls().size();
  bool done = false;
  GemShopController::RefreshIfStale([&] { done = true; }, nullptr);
  // Checked without a Pump: with nothing stale, the callback has to run inside RefreshIfStale.
  EXPECT_TRUE(done);
  EXPECT_EQ(lib->Calls().size(), calls);
}

TEST_F(GemShopControllerTest, ACautionedSubmissionTakesTheLockAgainAndItsFailureReachesTheCaller) {
  // Holds the continuation back so that the test chooses when it runs, unlike Buy, which can run
  // it only inside the alert.
  std::optional<System::Action<>> held;
  Outcome outcome;
  GemShopController::BuyOrder(
      ProductOf({{"product_id", Cautious.productId}}), [&] { ++outcome.completes; },
      [&](System::Action<> go) {
        ++outcome.alerts;
        held = go;
      },
      [&](int code) {
        ++outcome.errors;
        outcome.lastError = code;
      });
  Pump();
  ASSERT_TRUE(held);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);  // the player decides with touches free
  // Scripted after the alert, so it meets the submission that the continuation sends. None was
  // sent before it, as the count of 1 below confirms.
  lib->Script("submit", ScriptedAnswer::Fail(5555));
  held->Call();
  EXPECT_GT(Tarsk::InputManager::LockCount(), 0);  // the submission runs under the lock
  held->Call();                                    // a second run of the action does nothing
  for (int i = 0; i < 5; ++i) {
    Pump();
    if (dialog->IsOpen()) dialog->Press(1);
  }
  EXPECT_EQ(outcome.alerts, 1);
  // The alert had already ended the purchase once; this error gets through only because the
  // continuation set the ended flag back to false.
  EXPECT_EQ(outcome.errors, 1);
  EXPECT_EQ(outcome.completes, 0);
  // Two runs of the held action must give one submission, otherwise the player could be charged
  // twice.
  EXPECT_EQ(lib->CountOf("submit"), 1);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_TRUE(Idle());
}

TEST_F(GemShopControllerTest, TheOneTimeCacheIsUpdatedAfterEveryPurchaseAndRestoreWithoutAnotherOrder) {
  // The store lists a consumable gem product and two one-time packs (every fetch alike).
  const nlohmann::json list = {{"welcome", 0},
                               {"products",
                                {{{"product_id", Gems.productId}, {"charge_gem", "100"}, {"consumable", 1}},
                                 {{"product_id", Cautious.productId}, {"charge_gem", "500"}, {"consumable", 0}},
                                 {{"product_id", "pack.first"}, {"charge_gem", "300"}, {"consumable", 0}}}}};
  // Four copies for four fetches: the load below, the refresh after each of the two purchases and
  // the refresh after the restore.
  for (int i = 0; i < 4; ++i) lib->Script("queryProductList", ScriptedAnswer::Ok(list));
  const auto order = [](const std::string& id) {
    return ScriptedAnswer::Ok({{"purchase_id", "p-" + id}, {"product_id", id}, {"purchase_status", 0}});
  };
  ShopBilling::SendProductList(nullptr, nullptr);
  Pump();
  // Two answers are enough for three products, since only the entries with consumable 0 are
  // queried.
  lib->Script("queryOrder", order(Cautious.productId));  // the shop's check: neither pack bought yet
  lib->Script("queryOrder", order("pack.first"));
  bool checked = false;
  ShopBilling::RefreshConsumableCache([&] { checked = true; });
  Pump();
  ASSERT_TRUE(checked);
  EXPECT_TRUE(ShopBilling::IsBuyable(Cautious.productId) && ShopBilling::IsBuyable("pack.first"));
  EXPECT_TRUE(ShopBilling::IsBuyable(Gems.productId));

  // Buying the consumable leaves every flag; buying a one-time pack turns its flag off at once,
  // and no further order query is sent for it (the store would start another order).
  Outcome outcome;
  Buy(Gems, outcome, true);
  Pump();
  EXPECT_TRUE(ShopBilling::IsBuyable(Gems.productId));
  // Counted after the purchase of Gems, which sent an order query of its own.
  const int queries = lib->CountOf("queryOrder");
  Buy(Cautious, outcome, true);
  Pump();
  // Both purchases report into the same outcome, so 2 is one completion each.
  EXPECT_EQ(outcome.completes, 2);
  EXPECT_FALSE(ShopBilling::IsBuyable(Cautious.productId));
  EXPECT_TRUE(ShopBilling::IsBuyable("pack.first"));
  EXPECT_EQ(lib->CountOf("queryOrder"), queries + 1) << "the purchase's own order query only";

  // A restore that delivers a purchased pending order of the other pack turns it off as well.
  lib->AddForeignUnfinishedOrder("pack.first", MirqGameLib::Order::ORDER_PURCHASE_STATUS_PENDING_TRANSACTION_PURCHASED);
  lib->Script("restorePurchaseTransaction", ScriptedAnswer::OkWithoutData());
  std::optional<std::size_t> restored;
  GemShopController::RestoreUnfinishedOrders([&](const auto& orders) { restored = orders.size(); }, nullptr);
  Pump();
  // An empty optional is unequal to any number, so this also fails when the callback did not run.
  ASSERT_EQ(restored, 1u);
  EXPECT_FALSE(ShopBilling::IsBuyable("pack.first"));
  EXPECT_TRUE(Idle());
}

TEST_F(GemShopControllerTest, ThePaymentProbePutsTheFlagBackOnEveryPath) {
  // Runs all four combinations of the flag's earlier value and the result of the request. A probe
  // that put back a constant instead of the earlier value would fail in two of them.
  for (const bool before : {false, true})
    for (const bool fails : {false, true}) {
      SCOPED_TRACE(testing::Message() << "before " << before << " fails " << fails);
      // With an argument the call sets the flag, without one it reads it.
      Tarsk::MngMGLData::IsEnablePayment(before);
      if (fails) lib->Script("queryProductList", ScriptedAnswer::Fail(17214));
      int done = 0;
      ShopBilling::ProbePaymentPermission([&] { ++done; });
      EXPECT_EQ(Tarsk::MngMGLData::IsEnablePayment(), before) << "put back right after the request is issued";
      for (int i = 0; i < 5; ++i) {
        Pump();
        if (dialog->IsOpen()) dialog->Press(0);
      }
      EXPECT_EQ(done, 1);
      EXPECT_EQ(Tarsk::MngMGLData::IsEnablePayment(), before);
      EXPECT_TRUE(Idle());
    }
  Tarsk::MngMGLData::IsEnablePayment(true);
}

TEST_F(GemShopControllerTest, TheSubscriptionRestoreEndsOnceOnBothPaths) {
  int ok = 0, failed = 0;
  lib->Script("restoreSubscriptionTransaction", ScriptedAnswer::OkWithoutData());
  ShopBilling::SendRestoreSubscriptionTransaction([&] { ++ok; }, [&](std::int32_t, const std::string&) { ++failed; });
  Pump();
  lib->Script("restoreSubscriptionTransaction", ScriptedAnswer::Fail(5555));
  ShopBilling::SendRestoreSubscriptionTransaction([&] { ++ok; }, [&](std::int32_t, const std::string&) { ++failed; });
  Pump();
  // The first request may add only to ok and the second only to failed, so a request that reported
  // both ways would break one of the counts.
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(Idle());
  Offline();
  ShopBilling::SendRestoreSubscriptionTransaction([&] { ++ok; }, nullptr);
  // Offline the answer comes inside the call, so no Pump stands before this check.
  EXPECT_EQ(ok, 2);
}

TEST_F(GemShopControllerTest, TheSubscriptionMasterKnowsTheSubscriptionProductsTheStoreListed) {
  // The master knows two subscription products while the store lists one of them below; a product
  // counts only when both know it.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingSubscriptionMstTable>(
      "master_billing_product_id,label,device_type,subscription_type\n"
      "sub.monthly,member,2,MEMBERSHIP\nsub.yearly,member,2,MEMBERSHIP\n"));
  GemShopPort::Install();  // as the client does at boot
  lib->Script("querySubscriptionProductList",
              ScriptedAnswer::Ok({{"welcome", 0}, {"products", nlohmann::json::array({{{"product_id", "sub.monthly"}}})}}));
  ShopBilling::SendSubscriptionItems(nullptr, nullptr);
  Pump();
  EXPECT_TRUE(Tarsk::BillingSubscriptionMstTable::IsSubscriptionProduct("sub.monthly"));
  EXPECT_FALSE(Tarsk::BillingSubscriptionMstTable::IsSubscriptionProduct("sub.yearly"));  // not sold by the store
  EXPECT_FALSE(Tarsk::BillingSubscriptionMstTable::IsSubscriptionProduct("gem.100"));
  // Both master rows are memberships, so the result has to be picked by what the store listed.
  const auto membership = Tarsk::BillingSubscriptionMstTable::GetMembershipMst(false);
  ASSERT_NE(membership, nullptr);
  EXPECT_EQ(membership->MasterBillingProductId(), "sub.monthly");
}

TEST_F(GemShopControllerTest, OnlyOneTimeProductsAreQueriedAndABoughtOneIsRefused) {
  std::optional<ShopBilling::ConsumableMap> map;
  // One product is consumable and the other has a limited count. Neither is a one-time product, so
  // both are answered as buyable without asking the store.
  ShopBilling::CheckConsumable({ProductOf({{"product_id", "c"}, {"consumable", 1}}),
                                ProductOf({{"product_id", "l"}, {"limited_count", 2}})},
                               [&](const auto& m) { map = m; });
  ASSERT_TRUE(map);  // at once, without a request
  EXPECT_EQ(lib->CountOf("queryOrder"), 0);
  EXPECT_TRUE(ShopBilling::GetConsumable(*map, "c") && ShopBilling::GetConsumable(*map, "l"));
  // An id missing from the map reads as not buyable, so a product that was not checked is not
  // offered by mistake.
  EXPECT_FALSE(ShopBilling::GetConsumable(*map, "unknown"));

  // Emptied so that the assertion after the Pump cannot pass on the first answer.
  map.reset();
  // For this check, the duplicate code is the sign that the product is already owned, not a
  // failure to show to the player.
  lib->Script("queryOrder", ScriptedAnswer::Fail(ShopBilling::SUBMIT_DUPLICATE_PURCHASE_ID));
  // This product has neither a consumable field nor a limited count, which makes it a one-time
  // product and gets it queried.
  ShopBilling::CheckConsumable({ProductOf({{"product_id", Gems.productId}})}, [&](const auto& m) { map = m; });
  Pump();
  ASSERT_TRUE(map);
  EXPECT_FALSE(ShopBilling::GetConsumable(*map, Gems.productId));
  EXPECT_EQ(dialog->opened.size(), 0u);  // the check shows no error dialog of its own
}

TEST_F(GemShopControllerTest, ARestoreWithoutPurchasedPendingOrdersAnswersAnEmptyListWithoutRefreshing) {
  std::optional<std::size_t> restored;
  GemShopController::RestoreUnfinishedOrders([&](const auto& orders) { restored = orders.size(); }, nullptr);
  Pump();
  ASSERT_TRUE(restored);
  EXPECT_EQ(*restored, 0u);
  // The balance request is the first step of the refresh, so a count of 0 proves that the refresh
  // did not start.
  EXPECT_EQ(lib->CountOf("queryBalance"), 0);
}

TEST_F(GemShopControllerTest, PagesHoldOnlyRowsTheLibrarySellsAndEveryRowOfAPage) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::FunctionLockMstTable>(
      "id,locked,master_release_label_id\nBILLING_ANDROID,0,1\n"));
  // Three released shops, but the only product of shop 9 is gem.missing, which the library does
  // not sell. Its low priority of 1 would put it first if it were kept.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingShopMstTable>(
      "id,tab_name,name,priority,shop_type,sprite_name,master_shop_reward_id,master_release_label_id\n"
      "1,Gems,Gem Shop,100,1,s1,0,1\n3,Packs,Packs,50,3,s3,0,1\n9,Gone,Gone,1,3,s9,0,1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingProductMstTable>(
      "id,master_billing_shop_id,item_name,item_detail,type,detail,master_billing_product_reward_id,startdash_time,"
      "startdash_expire_time,priority,sprite_name,master_release_label_id\n"
      "gem.100,1,100 Gems,d,MEDAL,detail 100,0,0,0,10,p,1\n"
      "gem.500,3,500 Gems,d,MEDAL,detail 500,0,0,0,20,p,1\n"
      "gem.missing,9,Missing,d,MEDAL,x,0,0,0,30,p,1\n"));
  const auto pages = GemShopController::CreateShopData();
  ASSERT_EQ(ShopBilling::ProductList().size(), 2u);
  ASSERT_EQ(pages.size(), 2u);  // shop 9 has no sold product
  EXPECT_EQ(pages[0].ShopId(), 3u);  // lowest priority first
  EXPECT_EQ(pages[0].ShopType(), ShopBillingData::SHOP_TYPE::Pack);
  EXPECT_EQ(pages[1].ShopType(), ShopBillingData::SHOP_TYPE::Gem);
  ASSERT_EQ(pages[1].GetShopGemDataList().size(), 1u);
  EXPECT_TRUE(pages[1].GetShopGemDataList()[0].Product());
  EXPECT_EQ(pages[1].GetDetail(0), "detail 100");
  // The size is the first index past the end; it must answer null and not read outside the list.
  EXPECT_EQ(pages[1].GetMGLProduct(pages[1].GetMGLProductList().size()), nullptr);
  EXPECT_FALSE(pages[1].GetDetail(1));

  // A page built from rows the library does not list still has one row per master row.
  const ShopBillingData orphan(Tarsk::BillingShopMstTable::Get(9), {Tarsk::BillingProductMstTable::Get("gem.missing")},
                               ShopBilling::ProductList());
  // Dropping unsold rows is the work of GetValidityProductMstList; the page itself keeps each row
  // it is given, here without a store product.
  ASSERT_EQ(orphan.GetShopGemDataList().size(), 1u);
  EXPECT_FALSE(orphan.GetShopGemDataList()[0].Product());

  // Banners: highest priority first; a page without a sold row offers none.
  std::vector<std::uint32_t> bannerIds;
  for (const auto& shop : GemShopController::CreateShopBannerList()) bannerIds.push_back(shop->Id());
  // The same two shops as the pages, in reverse: priority 100 before 50. Shop 9 has no page and
  // its type 3 needs one.
  EXPECT_EQ(bannerIds, (std::vector<std::uint32_t>{1, 3}));

  // Loads the lock table again with BILLING_ANDROID locked. No product row is valid any more, so
  // there are no pages, and shops of types 1 and 3 lose their banners as well.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::FunctionLockMstTable>(
      "id,locked,master_release_label_id\nBILLING_ANDROID,1,1\n"));
  EXPECT_TRUE(GemShopController::CreateShopData().empty());
  EXPECT_TRUE(GemShopController::CreateShopBannerList().empty());
}

TEST(ShopBillingTime, TheLimitFallsBackToTheEndAndNeitherMeansNoLimit) {
  EXPECT_TRUE(GemShopController::IsLimitTimeOver(ProductOf({{"end_datetime", "2000-01-01 00:00:00"}})));
  EXPECT_FALSE(GemShopController::IsLimitTimeOver(ProductOf(nlohmann::json::object())));
  // The limited date takes precedence: 2999 has not come, so the product is still on sale although
  // its end date passed in 2000.
  EXPECT_FALSE(GemShopController::IsLimitTimeOver(
      ProductOf({{"limited_datetime", "2999-01-01 00:00:00"}, {"end_datetime", "2000-01-01 00:00:00"}})));
}

}  // namespace

namespace {

TEST_F(GemShopControllerTest, TheConfirmationListsPaidGemsThenFreeGemsThenTheMastersRewards) {
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::ReleaseLabelMstTable>(
      "id,description,release_status,scope,opened_at,closed_at\n1,open,1,all,,\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nShopCommon_ChargeGem,Paid,Paid,1\nShopCommon_FreeGem,Free,Free,1\n"
      "GemShopItem_Season,{0} - {1},{0} - {1},1\n"));
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingProductMstTable>(
      "id,master_billing_shop_id,item_name,item_detail,type,detail,master_billing_product_reward_id,startdash_time,"
      "startdash_expire_time,priority,sprite_name,master_release_label_id\n"
      "pack.1,3,Starter Pack,d,MEDAL,A pack,7,0,0,10,p,1\n"));
  // Both rows carry id 7, which is the reward id of pack.1 above; their numbers 1 and 2 give the
  // order of the rewards.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::BillingProductRewardMstTable>(
      "id,number,type,give_type,value,level,amount,master_release_label_id\n7,1,ITEM,DIRECT,5,0,3,1\n7,2,ITEM,DIRECT,6,0,1,1\n"));
  const auto data = PurchaseConfirm::FromProduct(ProductOf(
      {{"product_id", "pack.1"}, {"charge_gem", "100"}, {"free_gem", "20"}, {"formatted_price", "¥980"}}));
  EXPECT_EQ(data.Name, "Starter Pack");
  EXPECT_EQ(data.Detail, "A pack");
  EXPECT_EQ(data.PriceText, "¥980");
  EXPECT_TRUE(data.PeriodText.empty());  // neither a limited nor an end date
  // Four entries: paid gems, free gems and the two rewards of id 7.
  ASSERT_EQ(data.items.size(), 4u);
  EXPECT_EQ(data.items[0].Name, "Paid");
  EXPECT_EQ(data.items[0].Reward.RewardAmount, 100);
  EXPECT_EQ(data.items[1].Name, "Free");
  EXPECT_EQ(data.items[1].Reward.RewardAmount, 20);
  EXPECT_TRUE(data.items[2].Name.empty());
  EXPECT_EQ(data.items[2].Reward.RewardValue, 5u);
  EXPECT_EQ(data.items[3].Reward.RewardValue, 6u);

  const auto dated = PurchaseConfirm::FromProduct(ProductOf({{"product_id", "pack.1"},
                                                             {"start_datetime", "2026-01-01 10:00:00"},
                                                             {"end_datetime", "2026-01-31 23:59:00"}}));
  // The text comes from the GemShopItem_Season pattern, with both times cut to the minute.
  EXPECT_EQ(dated.PeriodText, "2026/01/01 10:00 - 2026/01/31 23:59");
  EXPECT_EQ(dated.items.size(), 2u);  // no gems: only the master's rewards
}

}  // namespace

namespace {

// Builds one history answer. Offset and limit stay the same whatever page is asked for, so only
// the dates and has_next steer the pager in these tests.
nlohmann::json HistoryPage(std::vector<std::string> dates, bool hasNext) {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& date : dates)
    list.push_back({{"transaction_type", "2"}, {"date", date}, {"reason", "buy"}, {"balance_change_charge", "100"}});
  return {{"offset", "0"}, {"limit", "2"}, {"has_next", hasNext}, {"transactions", list}};
}

TEST_F(GemShopControllerTest, TheLogPagesAreFetchedOnceAndEndAtTheFirstTransactionThreeMonthsOld) {
  // Both dates are relative to the game's clock, so the test does not age: one day back lies
  // inside the three months and four months back lies outside.
  const std::string recent = Fenlow::GameTime::Now().AddDays(-1).ToPattern(Fenlow::DateTimePattern::YMD_HMS);
  const std::string old = Fenlow::GameTime::Now().AddMonths(-4).ToPattern(Fenlow::DateTimePattern::YMD_HMS);
  MedalHistoryPager pager(2);
  int completes = 0;
  lib->Script("queryHistory", ScriptedAnswer::Ok(HistoryPage({recent, recent}, true)));
  pager.UpdateHistory(0, [&] { ++completes; }, nullptr);
  Pump();
  EXPECT_EQ(pager.Shown().size(), 2u);
  EXPECT_TRUE(pager.ShowsNext());
  EXPECT_FALSE(pager.ShowsPrevious());

  lib->Script("queryHistory", ScriptedAnswer::Ok(HistoryPage({recent, old}, true)));
  // The first argument is a step, not a page number: 0 loads the current page, 1 goes forward and
  // -1 goes back.
  pager.UpdateHistory(1, [&] { ++completes; }, nullptr);
  Pump();
  EXPECT_EQ(pager.CurrentPage(), 1);
  EXPECT_EQ(pager.Shown().size(), 1u);  // the old one is dropped and ends the log
  // The answer itself said has_next true; the old transaction overrules it, since what follows
  // would be older still.
  EXPECT_FALSE(pager.ShowsNext());
  EXPECT_EQ(pager.MaxPage(), 1);

  pager.UpdateHistory(-1, [&] { ++completes; }, nullptr);
  pager.UpdateHistory(-1, [&] { ++completes; }, nullptr);  // not below page 0
  EXPECT_EQ(pager.CurrentPage(), 0);
  EXPECT_EQ(lib->CountOf("queryHistory"), 2);  // paging back asks nothing again
  // Four calls give four completions, so paging back from page 0 also completes although the page
  // does not change.
  EXPECT_EQ(completes, 4);

  // A page of only old transactions is empty and offers no next page.
  lib->Script("queryHistory", ScriptedAnswer::Ok(HistoryPage({old}, true)));
  // A step of 0 asks the library again, even though page 0 was already fetched.
  pager.UpdateHistory(0, [&] { ++completes; }, nullptr);
  Pump();
  EXPECT_TRUE(pager.ShowsEmpty());
  EXPECT_FALSE(pager.ShowsNext());
}

}  // namespace

namespace {

using Lumeva::GemShopPort;

TEST_F(GemShopControllerTest, ThePortRegistersTheAgeClassFromTheBirthdayAndRefusesABadOneWithoutARequest) {
  // Fixes today so that the cases around the twentieth birthday differ by exactly one day.
  Fenlow::GameTime::SetBaseTime(1797768000);  // 2026-12-20 in the game's time
  struct Case {
    const char* birth;
    // The minor flag matters only for a case that is sent; for a refused birthday it is just
    // filled in.
    bool sent, minor;
  } cases[] = {
      {"2006-12-20", true, false},  // twenty today
      {"2006-12-21", true, true},   // twenty tomorrow
      {"2015-04-01", true, true},
      {"1990-01-31", true, false},
      {"2026-12-21", false, false},  // after today
      {"2001-02-29", false, false},  // no such day
      {"2001/02/03", false, false},
      {"", false, false},
  };
  GemShopPort port;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.birth);
    const int before = lib->CountOf("registerAge");
    int ok = 0, failed = 0;
    port.SendRegisterAge(c.birth, [&] { ++ok; }, [&] { ++failed; });
    Pump();
    // Exactly one callback runs in each case, so a refused birthday has to be reported and not
    // silently dropped.
    EXPECT_EQ(ok + failed, 1);
    ASSERT_EQ(lib->CountOf("registerAge"), before + (c.sent ? 1 : 0));
    // Without a request of its own, the case would read the arguments of the case before it.
    if (!c.sent) continue;
    const auto args = lib->CallsOf("registerAge").back().args;
    EXPECT_EQ(args["isMinor"], c.minor);
    // The birthday reaches the library in the same text form in which it was entered.
    EXPECT_EQ(args["birthDay"], c.birth);
  }

  lib->Script("verifyAge", ScriptedAnswer::Ok({{"age_group", 0}}));
  std::optional<int> group;
  port.VerifyAge([&](const MirqGameLib::AgeVerification& v) { group = static_cast<int>(v.getGroup()); }, nullptr);
  Pump();
  EXPECT_EQ(group, 0) << "an unregistered player is answered, not dropped";
}

TEST_F(GemShopControllerTest, NeitherBirthdaysNorOrdersReachTheLog) {
  std::vector<std::string> lines;
  const Engine::Log::Handler handler([&](const std::string& line, const std::string&, Engine::LogType) { lines.push_back(line); });
  Engine::Log::AddMainThreadHandler(handler);
  // Turned on so that the check covers the library's debug lines as well.
  MirqGameLib::MGLLog::SetDebug(true);
  GemShopPort port;
  // The birthday travels both ways: it comes back in this answer and goes out again with the
  // registration below.
  lib->Script("verifyAge", ScriptedAnswer::Ok({{"age_group", 2}, {"birthday", "2009-07-14"}, {"limit", 10000}}));
  port.VerifyAge(nullptr, nullptr);
  port.SendRegisterAge("2009-07-14", nullptr, nullptr);
  Outcome outcome;
  Buy(Gems, outcome, true);
  Pump();
  MirqGameLib::MGLLog::SetDebug(false);
  // The handler writes into lines, a local of this test, so it has to be removed before the test
  // returns.
  Engine::Log::RemoveMainThreadHandler(handler);
  EXPECT_EQ(outcome.completes, 1);
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find("2009-07-14"), std::string::npos) << line;
    // Searches for the field together with the start of its value, so a line that names the field
    // without the real id is accepted.
    EXPECT_EQ(line.find("\"purchase_id\":\"purchase-"), std::string::npos) << line;
    EXPECT_EQ(line.find("receipt-"), std::string::npos) << line;
  }
}

}  // namespace

namespace {

TEST_F(GemShopControllerTest, AHangingSubmissionHoldsTheLockUntilItsAnswerAndEndsOnce) {
  for (const bool succeeds : {true, false}) {
    SCOPED_TRACE(succeeds ? "answered with success" : "answered with a failure");
    // Keeps the submission unanswered until ReleaseHeld, which lets the test look at the state in
    // between.
    lib->Script("submit", ScriptedAnswer::Held());
    Outcome outcome;
    Buy(Gems, outcome, true);
    // Several rounds, to show that the purchase neither ends nor unlocks just because time passes.
    for (int i = 0; i < 5; ++i) Pump();
    // Also makes sure that there is a request for ReleaseHeld to answer before going on.
    ASSERT_EQ(lib->HeldCount(), 1u);
    EXPECT_EQ(outcome.completes + outcome.errors, 0);
    EXPECT_GT(Tarsk::InputManager::LockCount(), 0) << "no second purchase while the first one hangs";
    // The late answer takes the same road as a prompt one: success completes after the refresh,
    // failure ends through the error dialog.
    lib->ReleaseHeld(succeeds ? ScriptedAnswer::OkWithoutData() : ScriptedAnswer::Fail(5555));
    for (int i = 0; i < 5; ++i) {
      Pump();
      if (dialog->IsOpen()) dialog->Press(1);
    }
    EXPECT_EQ(outcome.completes, succeeds ? 1 : 0);
    EXPECT_EQ(outcome.errors, succeeds ? 0 : 1);
    EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
    EXPECT_TRUE(Idle());
  }
}

}  // namespace
