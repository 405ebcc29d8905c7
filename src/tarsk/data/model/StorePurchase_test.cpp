/*
 * Runs the ShopUtils purchase calls against in-memory ports that answer inside the call, so a
 * whole flow has ended by the next line of the test. The fixture installs a fake store and fake
 * dialogs and loads small master tables from CSV text. A test then sets fields on the fakes, calls
 * ShopUtils, and compares the logged dialogs, messages and callback counts. Where a test removes a
 * port or empties a table, it does so near its end, because later calls in that test see the
 * change.
 */
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "tarsk/data/model/ShopBuyPort.h"
#include "tarsk/data/model/StorePurchase.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/masterdata/UrlMstTable.h"
#include "tarsk/mst/gacha/BillingTables.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"

namespace Tarsk {
namespace {

using MirqGameLib::AgeGroup;

// A store that answers at once with what the test set.
struct ScriptedStore final : IGemShopPort {
  bool limitOver = false;
  MirqGameLib::AgeVerification age{R"({"age_group": 3})"};
  MirqGameLib::PurchaseAlert alert;
  // Zero and above is handed to onError unchanged, so 0 is a failure too.
  int buyError = -1;  // -1: success
  std::vector<MirqGameLib::Order> pending;
  int buys = 0;

  bool IsLimitTimeOver(const MirqGameLib::Product&) override { return limitOver; }
  // Passes the live field, so the next check sees whatever a test or SendRegisterAge wrote last.
  // The failure callback is unnamed and never runs.
  void VerifyAge(System::Action<const MirqGameLib::AgeVerification&> onSuccess, System::Action<>) override {
    onSuccess.Call(age);
  }
  void SendPurchaseAlert(const MirqGameLib::Product&, System::Action<const MirqGameLib::PurchaseAlert&> onSuccess,
                         System::Action<>) override {
    onSuccess.Call(alert);
  }
  // Counts the attempt before choosing the outcome, so failed buys count as well. Exactly one of
  // onSuccess and onError runs.
  void BuyOrder(const MirqGameLib::Product&, System::Action<> onSuccess, System::Action<System::Action<>>,
                System::Action<int> onError) override {
    ++buys;
    if (buyError < 0)
      onSuccess.Call();
    else
      onError.Call(buyError);
  }
  // The new age group is stored before onSuccess runs, so a caller that verifies the age again
  // from inside the callback already gets the registered group.
  void SendRegisterAge(const std::string& birthDate, System::Action<> onSuccess, System::Action<>) override {
    registered.push_back(birthDate);
    age.mAgeGroup = registeredAge;
    onSuccess.Call();
  }
  std::vector<std::string> registered;
  // The group reported after registering. Setting it to AGE_GROUP_UNSUBMITTED plays a registration
  // that leaves the player unregistered.
  AgeGroup registeredAge = AgeGroup::AGE_GROUP_MINOR_SENIOR;
  // An empty list is still a success: onSuccess runs with no orders.
  void GetPurchasedPendingOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                 System::Action<>) override {
    onSuccess.Call(pending);
  }
};

// Records the dialogs; a text dialog closes at once with the next scripted result.
struct ScriptedDialogs final : IPurchaseDialogPort {
  // One log for all dialog kinds, so comparing it checks their order too. Dialogs without an id
  // get a fixed word, and system dialogs a "system:" prefix.
  std::vector<std::string> opened;
  std::vector<std::string> messages;
  // The result given to onClosed. In the cases below 1 lets the request go on, while 0 and 2 stop
  // it.
  int closeWith = 1;
  void OpenTextDialog(const std::string& id, System::Action<int> onClosed) override {
    // Logged before the callback, which may open the next dialog at once; the other way round, the
    // nested dialog would come first in the log.
    opened.push_back(id);
    onClosed.Call(closeWith);
  }
  void OpenSystemDialog(const std::string& id) override { opened.push_back("system:" + id); }
  // With no birth date set the dialog is logged but never confirmed, so the request stops there.
  void OpenAgeRegistration(System::Action<const std::string&> onConfirm) override {
    opened.push_back("age");
    if (!birthDate.empty()) onConfirm.Call(birthDate);
  }
  void CloseAgeRegistration() override { opened.push_back("age closed"); }
  std::string birthDate;
  void OpenPurchaseConfirm(const MirqGameLib::Product&, System::Action<> onOk) override {
    opened.push_back("confirm");
    onOk.Call();
  }
  void ShowShortMessage(const std::string& message) override { messages.push_back(message); }
};

// The fixture keeps its own shared pointers to the fakes, so a test can change their answers
// between calls. GoogleTest builds a new fixture object for each test, so logs and flags start
// fresh.
class StorePurchaseTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ShopUtils::SetGemShopPort(store);
    ShopUtils::SetPurchaseDialogPort(dialogs);
    // A failed load here is a fatal failure in SetUp, and GoogleTest then skips the test body.
    ASSERT_TRUE(MstTesting::WriteAndLoad<DialogMstTable>("id,title,message\nGemBuyComplete,Done,Bought {0}\nGemBuyErrorExpired,Shop,Purchased\n"));
    ASSERT_TRUE(MstTesting::WriteAndLoad<BillingProductMstTable>("id,item_name\ngems.100,100 Gems\n"));
  }
  // Resets the counter first, so passed tells about the latest request alone: 1 if the checks let
  // it through, 0 if one stopped it.
  void Request() {
    passed = 0;
    ShopUtils::OnRequestBuyOrder(product, [this] { ++passed; });
  }
  std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
  std::shared_ptr<ScriptedDialogs> dialogs = std::make_shared<ScriptedDialogs>();
  // Carries an id and no name, so the "100 Gems" in the completion message has to come from the
  // billing table row.
  MirqGameLib::Product product{R"({"product_id": "gems.100"})"};
  int passed = 0;
};

// Each row is one request with its expected outcome. In the sixth, an adult gets an alert with
// both flags set and closes it with 2, so the confirm dialog is logged and passed stays 0.
TEST_F(StorePurchaseTest, ChecksBeforeThePurchase) {
  const struct {
    AgeGroup age;
    bool display, alertPurchase, limitOver;
    int closeWith;
    int passed;
    std::vector<std::string> dialogs;
  } cases[] = {
      {AgeGroup::AGE_GROUP_ADULT, false, false, false, 1, 1, {}},  // adults skip the consent dialog
      {AgeGroup::AGE_GROUP_MINOR_SENIOR, false, false, false, 1, 1, {"GemAskToBuy"}},
      {AgeGroup::AGE_GROUP_MINOR_JUNIOR, false, false, false, 0, 0, {"GemAskToBuy"}},  // closed by escape
      {AgeGroup::AGE_GROUP_ADULT, true, false, false, 1, 1, {}},  // alert without AlertPurchase: no dialog
      {AgeGroup::AGE_GROUP_ADULT, true, true, false, 1, 1, {"GemBuyLimitAlertConfirm"}},
      {AgeGroup::AGE_GROUP_ADULT, true, true, false, 2, 0, {"GemBuyLimitAlertConfirm"}},
      {AgeGroup::AGE_GROUP_UNSUBMITTED, false, false, false, 1, 0, {"age"}},
      {AgeGroup::AGE_GROUP_ADULT, false, false, true, 1, 0, {"GemShopError"}},
  };
  for (const auto& c : cases) {
    // The fakes live through the whole loop, so the log is cleared and every input the table
    // varies is set again; otherwise a row would inherit from the one before.
    dialogs->opened.clear();
    dialogs->closeWith = c.closeWith;
    store->age.mAgeGroup = c.age;
    store->alert = MirqGameLib::PurchaseAlert(
        nlohmann::json{{"displayAlert", c.display}, {"purchaseAlert", c.alertPurchase}}.dump());
    store->limitOver = c.limitOver;
    Request();
    // The streamed values identify the failing row: the age group's number, then the three flags
    // as digits, such as 110 for display and alertPurchase set and limitOver clear.
    EXPECT_EQ(passed, c.passed) << static_cast<int>(c.age) << " " << c.display << c.alertPurchase << c.limitOver;
    EXPECT_EQ(dialogs->opened, c.dialogs);
  }
}

TEST_F(StorePurchaseTest, AgeRegistrationShowsTheDecision) {
  // The label format takes the age note and the limit: "16-17" and 10000 give the "16-17: 10000"
  // looked for below.
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\nGemShop_AgeDecision,Age set.,Age set.,1\n"
      "GemShop_AgeDecisionLimitLabel, {0}: {1},\" {0}: {1}\",1\nGemShop_AgeNote1617,16-17,16-17,1\n"));
  store->age.mAgeGroup = AgeGroup::AGE_GROUP_UNSUBMITTED;
  store->age.mLimit = 10000;
  dialogs->birthDate = "2008-04-01";
  Request();
  EXPECT_EQ(passed, 0);  // registering ends this request
  EXPECT_EQ(store->registered, (std::vector<std::string>{"2008-04-01"}));
  ASSERT_EQ(dialogs->messages.size(), 1u);
  // Searching backwards from position 0 can match just at the start, so this is a prefix check.
  EXPECT_EQ(dialogs->messages[0].rfind("Age set.", 0), 0u);
  EXPECT_NE(dialogs->messages[0].find("16-17: 10000"), std::string::npos);
  // No "GemAskToBuy" appears although the new group is a minor's, because the request ends before
  // the consent step.
  EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"age", "age closed"}));

  dialogs->messages.clear();
  store->age.mAgeGroup = AgeGroup::AGE_GROUP_UNSUBMITTED;
  store->registeredAge = AgeGroup::AGE_GROUP_UNSUBMITTED;  // still not registered: the dialog closes
  Request();
  EXPECT_TRUE(dialogs->messages.empty());
}

TEST_F(StorePurchaseTest, PurchaseCompletesWithItsMessage) {
  int completed = 0;
  // The fake confirms at once, so the buy runs inside this call and completed is already 1 when it
  // returns.
  ShopUtils::BuyOrderWithConfirm(product, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(dialogs->messages, (std::vector<std::string>{"Bought 100 Gems"}));

  store->buyError = 2;  // any index but 1 shows nothing
  ShopUtils::BuyOrder(product, [&] { ++completed; });
  store->buyError = 1;
  ShopUtils::BuyOrder(product, [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  // "confirm" comes from the first purchase; BuyOrder goes straight to the store. Of the two
  // errors, index 1 alone adds a dialog.
  EXPECT_EQ(dialogs->opened, (std::vector<std::string>{"confirm", "system:GameLibOrder_IsPending"}));
}

TEST_F(StorePurchaseTest, RestoringPendingOrders) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<BillingSubscriptionMstTable>(
      "master_billing_product_id,label,device_type,subscription_type\nsub.monthly,member,2,MEMBERSHIP\n"));
  // Without an id the source lists every subscription product; with one it returns that product or
  // an empty list.
  SubscriptionProductSource::SetSource([](const std::optional<std::string>& id) {
    return !id || *id == "sub.monthly" ? std::vector<std::string>{"sub.monthly"} : std::vector<std::string>{};
  });
  std::vector<std::string> restored;
  int calls = 0;
  ShopUtils::RestoreUnfinishedOrders([&](const std::vector<std::string>& ids) { restored = ids, ++calls; }, nullptr);
  EXPECT_EQ(calls, 0);  // nothing pending: nothing shown, nothing called
  EXPECT_TRUE(dialogs->messages.empty());

  // The subscription has no billing name row, so "Membership" comes from the order itself. The
  // message lists both orders, each name followed by a newline, while the callback gets just the
  // subscription's id.
  store->pending = {MirqGameLib::Order(R"({"product_id": "gems.100", "product_name": "100 Gems", "purchase_status": 4})"),
                    MirqGameLib::Order(R"({"product_id": "sub.monthly", "product_name": "Membership", "purchase_status": 4})")};
  ShopUtils::RestoreUnfinishedOrders([&](const std::vector<std::string>& ids) { restored = ids, ++calls; }, nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(restored, (std::vector<std::string>{"sub.monthly"}));
  EXPECT_EQ(dialogs->messages, (std::vector<std::string>{"Bought 100 Gems\nMembership\n"}));

  // Comes last because the rest of the test would have no store to ask.
  ShopUtils::SetGemShopPort(nullptr);
  int failures = 0;
  ShopUtils::RestoreUnfinishedOrders(nullptr, [&] { ++failures; });
  EXPECT_EQ(failures, 1);  // without a store the failure is reported
}

// The in-game shop's success message is the "GemBuyErrorExpired" row's, as the game has it.
TEST_F(StorePurchaseTest, ShopItemPurchaseGoesThroughTheShopRequest) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<ShopItemMstTable>("id,name,consume_type,price\n7,Pack,GEM,100\n"));
  const auto row = ShopItemMstTable::Get(7);
  int completed = 0, failed = 0;
  const auto buy = [&](const MstPtr<ShopItemMst>& mst) { ShopUtils::BuyOrderItem(mst, [&] { ++completed; }, [&] { ++failed; }); };

  buy(row);  // no shop-item manager yet: nothing is bought
  EXPECT_EQ(std::pair(completed, failed), std::pair(0, 1));

  std::vector<std::uint32_t> requested;
  bool succeed = true;
  // Logs the id before answering, so failed requests are logged too, then runs one of the two
  // callbacks as succeed says.
  ShopBuyPort::SetRequestShopBuy([&](const MstPtr<ShopItemMst>& mst, System::Action<> onComplete, System::Action<> onError) {
    requested.push_back(mst->Id());
    (succeed ? onComplete : onError).Call();
  });
  buy(row);
  EXPECT_EQ(std::pair(completed, failed), std::pair(1, 1));
  EXPECT_EQ(dialogs->messages, (std::vector<std::string>{"Purchased"}));
  succeed = false;
  buy(row);
  EXPECT_EQ(std::pair(completed, failed), std::pair(1, 2));
  buy(nullptr);  // no row: fails without a request
  EXPECT_EQ(std::pair(completed, failed), std::pair(1, 3));
  // Two entries for four calls: the one before the handler was set and the one with a null row
  // never reached it.
  EXPECT_EQ(requested, (std::vector<std::uint32_t>{7, 7}));
  EXPECT_EQ(dialogs->messages.size(), 1u);

  ASSERT_TRUE(MstTesting::WriteAndLoad<DialogMstTable>("id,title,message\n"));
  succeed = true;
  buy(row);  // without the dialog row the purchase still completes, silently
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(dialogs->messages.size(), 1u);
}

}  // namespace
}  // namespace Tarsk

namespace Tarsk {
namespace {

// Neither fake derives from an interface; they just offer the Open and SetOnClick calls that
// AddCautionWebPageButtonClick makes.
struct FakeWebView {
  std::vector<std::pair<std::string, std::string>> opened;
  void Open(const std::string& url, const std::string& title) { opened.emplace_back(url, title); }
};
// Keeps the action instead of wiring it, so a test can see whether one was set and fire it by
// hand.
struct FakeButton {
  System::Action<> onClick;
  void SetOnClick(System::Action<> action) { onClick = std::move(action); }
};

TEST_F(StorePurchaseTest, CautionButtonsOpenTheirLegalNotice) {
  ASSERT_TRUE(MstTesting::WriteAndLoad<UrlMstTable>(
      "id,url,master_release_label_id\nGemShop_SpecifiedCommercialTransactions,https://legal.example/sct,1\n"
      "GemShop_FundSettlement,https://legal.example/fund,1\n"));
  ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
      "id,text_ja,text_en,master_release_label_id\n"
      "GemShop_SpecifiedCommercialTransactions_DialogTitle,Notice,Notice,1\n"
      "GemShop_FundSettlement_DialogTitle,Fund,Fund,1\n"));
  const auto web = std::make_shared<FakeWebView>();
  FakeButton first, third;
  // The null entry is skipped but still uses up the second place, so the third button does not
  // move up to the second page.
  const std::vector<FakeButton*> buttons = {&first, nullptr, &third};
  ShopUtils::AddCautionWebPageButtonClick(web, std::span<FakeButton* const>(buttons));
  ASSERT_TRUE(first.onClick);
  EXPECT_FALSE(third.onClick);  // only the first two buttons get a page
  first.onClick.Call();
  EXPECT_EQ(web->opened, (std::vector<std::pair<std::string, std::string>>{{"https://legal.example/sct", "Notice"}}));

  // With both places filled, the second button gets the second page. The log still holds the first
  // click, hence back().
  FakeButton a, b;
  const std::vector<FakeButton*> two = {&a, &b};
  ShopUtils::AddCautionWebPageButtonClick(web, std::span<FakeButton* const>(two));
  b.onClick.Call();
  EXPECT_EQ(web->opened.back(), (std::pair<std::string, std::string>{"https://legal.example/fund", "Fund"}));
}

}  // namespace
}  // namespace Tarsk
