// The purchase road end to end over the scriptable store: unfinished orders, restore, order,
// spending caution, submission. The store's ledger outlives the client, so a test can stop the
// client between any two steps of the road and start it again.

#include <gtest/gtest.h>

#include "tarsk/platform/MngMGLData.h"
#include "tarsk/mgl/testing/MGLTest.h"
#include "ScratchFolder.h"

namespace {

using namespace Tarsk;
using MirqGameLib::Testing::ScriptedAnswer;
using MirqGameLib::Testing::ScriptedGameLib;
using MirqGameLib::Testing::StoreProduct;

const StoreProduct Gems{"gem.100", "100 Gems", 120, 100, false};
const StoreProduct Cautious{"gem.500", "500 Gems", 600, 500, true};

class PurchaseRoadTest : public MGL::Testing::MGLTest {
 protected:
  void SetUp() override {
    MGL::Testing::MGLTest::SetUp();
    store = Testing::ScratchFolder("lumeva-store");
    std::filesystem::remove_all(store);
    StartClient();
  }
  void TearDown() override {
    MGL::Testing::MGLTest::TearDown();
    std::filesystem::remove_all(store);
  }

  // A client start: a library over the store's ledger, the payment part initialised, the
  // product list fetched (as the shop does).
  void StartClient() {
    lib = std::make_shared<ScriptedGameLib>(store);
    lib->SetProducts({Gems, Cautious});
    MirqGameLib::Payment::SetImplementation(lib);
    MngMGLData::InitPayment();
    MngMGLData::SendGetPaymentItems(nullptr, nullptr);
    Pump();
  }
  // The client stops where it is (every pending answer and request goes with it) and starts again.
  void StopAndRestart() {
    MirqGameLib::Payment::SetImplementation(nullptr);
    lib.reset();
    System::Statics::ResetAll();
    MGL::Testing::MGLTest::SetUp();
    StartClient();
  }

  struct Buy {
    int successes = 0, alerts = 0, errors = 0, lastError = -1;
  };
  void StartBuy(const StoreProduct& product, Buy& buy, bool proceed) {
    MirqGameLib::Product record(nlohmann::json{{"product_id", product.productId}}.dump());
    MngMGLData::SendBuyOrder(
        record, [&buy] { ++buy.successes; },
        [&buy, proceed](System::Action<> go) {
          ++buy.alerts;
          if (proceed) go.Invoke();
        },
        [&buy](int code) {
          ++buy.errors;
          buy.lastError = code;
        });
  }

  std::filesystem::path store;
};

TEST_F(PurchaseRoadTest, ARoadWithoutUnfinishedOrdersOrdersAndSubmits) {
  Buy buy;
  StartBuy(Gems, buy, true);
  Pump();
  EXPECT_EQ(buy.successes, 1);
  EXPECT_EQ(buy.alerts + buy.errors, 0);
  EXPECT_EQ(lib->CountOf("restorePurchaseTransaction"), 0);  // 17000: nothing to restore
  EXPECT_EQ(lib->Balance(), 100);
  EXPECT_TRUE(Idle());
}

TEST_F(PurchaseRoadTest, UnfinishedOrdersDecideTheRoad) {
  struct Case {
    const char* name;
    const char* productId;
    std::int32_t status;
    int successes, errors, lastError;
  } cases[] = {
      {"another product pending", "gem.500", 3, 1, 0, -1},
      {"same product pending", "gem.100", 3, 0, 1, 1},
      {"same product bought by another user", "gem.100", 6, 1, 0, -1},
  };
  for (const auto& c : cases) {
    lib->AddForeignUnfinishedOrder(c.productId, c.status, "other");
    Buy buy;
    StartBuy(Gems, buy, true);
    Pump();
    EXPECT_EQ(buy.successes, c.successes) << c.name;
    EXPECT_EQ(buy.errors, c.errors) << c.name;
    EXPECT_EQ(buy.lastError, c.lastError) << c.name;
    EXPECT_TRUE(Idle()) << c.name;
    StopAndRestart();
  }
}

TEST_F(PurchaseRoadTest, ACautionWaitsForTheCallerBeforeSubmitting) {
  System::Action<> proceed;
  Buy buy;
  MngMGLData::SendBuyOrder(
      MirqGameLib::Product(R"({"product_id": "gem.500"})"), [&buy] { ++buy.successes; },
      [&proceed](System::Action<> go) { proceed = go; }, [&buy](int) { ++buy.errors; });
  Pump();
  ASSERT_TRUE(proceed);
  EXPECT_EQ(lib->CountOf("submit"), 0);
  EXPECT_TRUE(Idle());
  proceed.Invoke();
  Pump();
  EXPECT_EQ(buy.successes, 1);
  EXPECT_EQ(lib->Balance(), 500);
}

TEST_F(PurchaseRoadTest, FailuresOnTheRoadEndInTheCallersErrorPath) {
  // The store refuses the order (no row, warning): the error dialog, then onError(0).
  lib->Script("queryOrder", ScriptedAnswer::Fail(16002));
  Buy buy;
  StartBuy(Gems, buy, true);
  Pump();
  ASSERT_TRUE(dialog->Press(1));
  EXPECT_EQ(buy.errors, 1);
  EXPECT_EQ(buy.lastError, 0);
  // An unknown product fails in the binding with 17213.
  Buy unknown;
  MngMGLData::SendBuyOrder(MirqGameLib::Product(R"({"product_id": "nope"})"), nullptr, nullptr,
                           [&unknown](int code) { ++unknown.errors, unknown.lastError = code; });
  Pump();
  ASSERT_TRUE(dialog->Press(1));
  EXPECT_EQ(unknown.errors, 1);
  EXPECT_TRUE(Idle());
  EXPECT_EQ(lib->ChargedCount(), 0);
}

// Stops the client after every number of main-thread steps of a purchase, then starts again:
// the title's restore grants every charged order exactly once, nothing charged is lost, and a
// purchase made afterwards is charged once.
TEST_F(PurchaseRoadTest, StoppingBetweenAnyTwoStepsLosesNoOrderAndChargesNoneTwice) {
  for (const StoreProduct& product : {Gems, Cautious}) {
    for (int stopAfter = 0;; ++stopAfter) {
      std::filesystem::remove_all(store);
      StopAndRestart();
      Buy buy;
      StartBuy(product, buy, true);
      int steps = 0;
      while (steps < stopAfter && MirqGameLib::MGLUIThreadInvoker::Instance()->RunOne()) ++steps;
      const bool finished = MirqGameLib::MGLUIThreadInvoker::Instance()->Pending() == 0;
      const int charged = lib->ChargedCount();
      ASSERT_LE(charged, 1) << product.productId << " stop " << stopAfter;
      if (finished) {
        EXPECT_EQ(buy.successes, 1) << product.productId;
      }

      StopAndRestart();
      int restored = 0;
      MngMGLData::RestoreUnfinishedOrders([&restored](const MngMGLData::Orders&) { ++restored; }, nullptr);
      Pump();
      EXPECT_EQ(restored, 1);
      EXPECT_EQ(lib->ChargedCount(), charged) << product.productId << " stop " << stopAfter;
      EXPECT_EQ(lib->GrantedCount(), charged) << product.productId << " stop " << stopAfter;
      EXPECT_EQ(lib->Balance(), charged * product.chargeGem) << product.productId << " stop " << stopAfter;
      EXPECT_TRUE(Idle());

      Buy again;
      StartBuy(product, again, true);
      Pump();
      EXPECT_EQ(again.successes, 1) << product.productId << " stop " << stopAfter;
      EXPECT_EQ(lib->ChargedCount(), charged + 1);
      EXPECT_EQ(lib->GrantedCount(), charged + 1);
      if (finished) {
        EXPECT_GE(stopAfter, 4) << "the road has fewer steps than it should";
        break;
      }
      ASSERT_LT(stopAfter, 30);
    }
  }
}

TEST_F(PurchaseRoadTest, TheSubscriptionRestoreGoesStraightToTheLibraryAndItsFailureToTheCaller) {
  int restored = 0;
  std::vector<std::int32_t> failures;
  auto onFailure = [&failures](std::int32_t code, const std::string&) { failures.push_back(code); };
  lib->Script("restoreSubscriptionTransaction", ScriptedAnswer::OkWithoutData());
  MngMGLData::SendRestoreSubscriptionTransaction([&restored] { ++restored; }, onFailure);
  Pump();
  EXPECT_EQ(restored, 1);
  lib->Script("restoreSubscriptionTransaction", ScriptedAnswer::Fail(1000));
  MngMGLData::SendRestoreSubscriptionTransaction([&restored] { ++restored; }, onFailure);
  Pump();
  EXPECT_EQ(failures, std::vector<std::int32_t>{1000});
  EXPECT_TRUE(Idle());  // no request, no lock, no error dialog

  MngMGLData::IsEnablePayment(false);
  MngMGLData::SendRestoreSubscriptionTransaction([&restored] { ++restored; }, onFailure);
  EXPECT_EQ(restored, 2);
  EXPECT_EQ(lib->CountOf("restoreSubscriptionTransaction"), 2);
}

}  // namespace
