// The shop's purchase stopped between any two steps and started again: a fresh client over the
// same store ledger runs the title's restore of unfinished orders, and then nothing charged is
// lost, nothing is charged or delivered twice, the balance the client shows is the store's, and
// no lock outlives the stopped client.

#include <gtest/gtest.h>

#include <filesystem>

#include "system/Json.h"

#include "ScratchFolder.h"
#include "lumeva/shop/GemShopController.h"
#include "tarsk/login/LoginPorts.h"
#include "tarsk/login/testing/FixedLoginPlatform.h"
#include "tarsk/mgl/testing/MGLTest.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/system/InputManager.h"
#include "system/Statics.h"

namespace {

using namespace Lumeva;
using MirqGameLib::Testing::ScriptedGameLib;
using MirqGameLib::Testing::StoreProduct;
namespace Login = Tarsk::Login;

using RestartLoginPlatform = Login::Testing::FixedLoginPlatform;

const StoreProduct RestartGems{"gem.100", "100 Gems", 120, 100, false};
const StoreProduct RestartCautious{"gem.500", "500 Gems", 600, 500, true};

class PurchaseRestartTest : public Tarsk::MGL::Testing::MGLTest {
 protected:
  void SetUp() override {
    Tarsk::MGL::Testing::MGLTest::SetUp();
    store = Testing::ScratchFolder("lumeva-shop-restart");
    std::filesystem::remove_all(store);
    StartClient();
  }
  void TearDown() override {
    Tarsk::MGL::Testing::MGLTest::TearDown();
    std::filesystem::remove_all(store);
  }

  // A client start as the title runs it: the library over the store's ledger, payment
  // initialised, the title's restore of unfinished orders, then the shop's product list.
  void StartClient() {
    Tarsk::InputManager::Construct();
    Login::LoginPlatform::Install(std::make_shared<RestartLoginPlatform>());
    lib = std::make_shared<ScriptedGameLib>(store);
    lib->SetProducts({RestartGems, RestartCautious});
    MirqGameLib::Payment::SetImplementation(lib);
    Tarsk::MngMGLData::InitPayment();
    Pump();
    gems.clear();
    Tarsk::Protocol::OnUpdateGemNotify() += [this](const Tarsk::ProtocolData::Gem& gem) { gems.push_back(gem); };
    restored = -1;
    GemShopController::RestoreUnfinishedOrders([this](const auto& orders) { restored = static_cast<int>(orders.size()); },
                                               [this] { restored = -2; });
    Pump();
    ShopBilling::SendProductList(nullptr, nullptr);
    Pump();
  }
  // The client stops where it is: every pending answer, request, lock and static goes with it.
  void StopAndRestart() {
    MirqGameLib::Payment::SetImplementation(nullptr);
    lib.reset();
    System::Statics::ResetAll();
    Tarsk::MGL::Testing::MGLTest::SetUp();
    StartClient();
  }

  struct Outcome {
    int completes = 0, errors = 0;
  };
  void StartBuy(const StoreProduct& product, Outcome& outcome) {
    GemShopController::BuyOrder(
        MirqGameLib::Product(nlohmann::json{{"product_id", product.productId}}.dump()),
        [&outcome] { ++outcome.completes; }, [](System::Action<> go) { go.Call(); },
        [&outcome](int) { ++outcome.errors; });
  }
  // The balance the client shows after its next refresh.
  int ShownBalance() {
    gems.clear();
    GemShopController::BuyOrderGetMyCredit(nullptr, nullptr);
    Pump();
    return gems.empty() ? -1 : gems.back().charge;
  }

  std::filesystem::path store;
  std::vector<Tarsk::ProtocolData::Gem> gems;
  int restored = -1;
};

TEST_F(PurchaseRestartTest, StoppingBetweenAnyTwoStepsChargesNothingTwiceAndLosesNothingCharged) {
  for (const StoreProduct& product : {RestartGems, RestartCautious}) {
    for (int stopAfter = 0;; ++stopAfter) {
      SCOPED_TRACE(testing::Message() << product.productId << " stopped after " << stopAfter << " steps");
      std::filesystem::remove_all(store);
      StopAndRestart();
      Outcome outcome;
      StartBuy(product, outcome);
      int steps = 0;
      while (steps < stopAfter && MirqGameLib::MGLUIThreadInvoker::Instance()->RunOne()) ++steps;
      const bool finished = MirqGameLib::MGLUIThreadInvoker::Instance()->Pending() == 0;
      const int charged = lib->ChargedCount();
      ASSERT_LE(charged, 1);
      ASSERT_LE(outcome.completes + outcome.errors, 1);
      if (finished) {
        EXPECT_EQ(outcome.completes, 1);
        EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
      }

      StopAndRestart();
      EXPECT_GE(restored, 0) << "the title's restore ends in success";
      EXPECT_EQ(Tarsk::InputManager::LockCount(), 0) << "no lock of the stopped client survives";
      EXPECT_TRUE(Idle());
      EXPECT_EQ(lib->ChargedCount(), charged);
      EXPECT_EQ(lib->GrantedCount(), charged) << "every charged order is delivered, once";
      EXPECT_EQ(lib->Balance(), charged * product.chargeGem);
      EXPECT_EQ(ShownBalance(), lib->Balance());

      // A second start delivers nothing more.
      StopAndRestart();
      EXPECT_EQ(lib->GrantedCount(), charged);
      EXPECT_EQ(lib->Balance(), charged * product.chargeGem);

      Outcome again;
      StartBuy(product, again);
      Pump();
      EXPECT_EQ(again.completes, 1);
      EXPECT_EQ(lib->ChargedCount(), charged + 1);
      EXPECT_EQ(lib->GrantedCount(), charged + 1);
      EXPECT_EQ(ShownBalance(), (charged + 1) * product.chargeGem);
      EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
      if (finished) {
        EXPECT_GE(stopAfter, 6) << "the purchase with its refresh has fewer steps than it should";
        break;
      }
      ASSERT_LT(stopAfter, 40);
    }
  }
}

}  // namespace
