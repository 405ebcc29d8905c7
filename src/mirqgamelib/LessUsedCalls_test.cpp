// The binding's less used calls, the subscription restore, the core's developer switches and
// the bridge objects.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Lifecycle.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/GameLibTest.h"

namespace {

using namespace MirqGameLib;
using MirqGameLib::Testing::GameLibTest;
using MirqGameLib::Testing::ScriptedAnswer;

using Ends = MirqGameLib::Testing::CallEnds;

struct LessUsedCall {
  const char* method;  // the native method (and the scripted name)
  nlohmann::json okData;
  std::function<void(Ends&)> start;
};

std::vector<LessUsedCall> Calls() {
  return {
      {"registerXuid", {}, [](Ends& e) { Payment::registerXuId("x", "app", e.Done(), e.Failed()); }},
      {"registerMigrationUserAccount", {}, [](Ends& e) { Payment::registerMigrationUserAccount("a", "p", e.Done(), e.Failed()); }},
      {"verifyMigrationUserAccount", {{"migration_token", "t"}},
       [](Ends& e) {
         Payment::verifyMigrationUserAccount("a", "p", e.Value<MigrationVerifyResult>([](const MigrationVerifyResult& r) {
           EXPECT_EQ(r.mMigrationToken, "t");
         }),
                                             e.Failed());
       }},
      {"queryUnfinishedOrder", {{"purchase_id", "p1"}},
       [](Ends& e) {
         Payment::queryUnfinishedOrder(e.Value<Order>([](const Order& o) { EXPECT_EQ(o.getPurchaseId(), "p1"); }), e.Failed());
       }},
      {"confirmPurchaseTransaction", {{"status", "true"}},
       [](Ends& e) { Payment::confirmPurchaseTransaction(e.Value<bool>([](const bool& ok) { EXPECT_TRUE(ok); }), e.Failed()); }},
      {"queryRestoreOrderResults", {{"results", {{{"order", {{"purchase_id", "p2"}}}, {"success", true}}}}},
       [](Ends& e) {
         Payment::queryRestoreOrderResults(e.Value<std::vector<RestoreResult>>([](const std::vector<RestoreResult>& r) {
           ASSERT_EQ(r.size(), 1u);
           EXPECT_TRUE(r[0].success);
           EXPECT_EQ(r[0].order.getPurchaseId(), "p2");
         }),
                                           e.Failed());
       }},
      {"queryRefundBalance", {{"balance_total_gem", "7"}},
       [](Ends& e) {
         Payment::queryRefundBalance(e.Value<RefundBalance>([](const RefundBalance& r) { EXPECT_EQ(r.getTotal(), 7); }),
                                     e.Failed());
       }},
      {"queryPurchaseAlertSetting", {{"purchaseAlert", true}},
       [](Ends& e) {
         Payment::queryPurchaseAlertSetting(
             e.Value<PurchaseAlertSetting>([](const PurchaseAlertSetting& s) { EXPECT_TRUE(s.AlertPurchase()); }), e.Failed());
       }},
      {"querySubscriptionStatus", {{"subscriptions", {{{"status", 1}}}}},
       [](Ends& e) {
         Payment::querySubscriptionStatus(e.Value<std::vector<Subscription>>([](const std::vector<Subscription>& s) {
           ASSERT_EQ(s.size(), 1u);
           EXPECT_EQ(s[0].getStatus(), 1);
         }),
                                          e.Failed());
       }},
      {"querySubscriptionHistory", {{"has_next", false}},
       [](Ends& e) { Payment::querySubscriptionHistory(e.Value<SubscriptionHistory>(), e.Failed(), 0, 10); }},
      {"restoreSubscriptionTransaction", {}, [](Ends& e) { Payment::restoreSubscriptionTransaction(e.Done(), e.Failed()); }},
      {"requestActiveDeviceInfo", {{"identifier", "d1"}, {"active", true}},
       [](Ends& e) {
         Payment::requestActiveDeviceInfo(
             e.Value<LinkedDeviceInfo>([](const LinkedDeviceInfo& d) { EXPECT_EQ(d.getIdentifier(), "d1"); }), e.Failed());
       }},
      {"updateActiveDevice", {{"active", false}},
       [](Ends& e) { Payment::updateActiveDevice(e.Value<LinkedDeviceInfo>(), e.Failed()); }},
      {"initializeMigration", {}, [](Ends& e) { Payment::initializeMigration(e.Done(), e.Failed()); }},
      {"requestQrMigrationAccessToken", {{"access_token", "at"}},
       [](Ends& e) {
         Payment::requestQrMigrationAccessToken(
             "ws", e.Value<std::string>([](const std::string& t) { EXPECT_EQ(t, "at"); }), e.Failed());
       }},
      {"generateQrMigrationToken", {}, [](Ends& e) { Payment::generateQrMigrationToken("at", e.Done(), e.Failed()); }},
      {"queryQrMigrationToken", {{"migration_token", "mt"}},
       [](Ends& e) {
         Payment::queryQrMigrationToken(e.Value<std::string>([](const std::string& t) { EXPECT_EQ(t, "mt"); }), e.Failed());
       }},
      {"requestQrMigrationApproval", {}, [](Ends& e) { Payment::requestQrMigrationApproval("mt", e.Done(), e.Failed()); }},
      {"requestQrMigration", {}, [](Ends& e) { Payment::requestQrMigration(e.Done(), e.Failed()); }},
      {"requestQrMigrationTimeout", {}, [](Ends& e) { Payment::requestQrMigrationTimeout(e.Done(), e.Failed()); }},
      {"requestQrMigrationCancel", {}, [](Ends& e) { Payment::requestQrMigrationCancel("at", e.Done(), e.Failed()); }},
  };
}

class LessUsedCallsTest : public GameLibTest {};

TEST_F(LessUsedCallsTest, EachAnswersOnceWithItsRecordOrTheUnimplementedFailure) {
  for (const auto& call : Calls()) {
    lib->Script(call.method, ScriptedAnswer::Ok(call.okData));
    Ends ok;
    call.start(ok);
    Pump();
    EXPECT_EQ(ok.successes, 1) << call.method << " code " << ok.code << " " << ok.description;
    EXPECT_EQ(ok.failures, 0) << call.method;
    EXPECT_EQ(lib->CountOf(call.method), 1) << call.method;

    Ends unserved;  // nothing scripted: the library's default
    call.start(unserved);
    Pump();
    EXPECT_EQ(unserved.failures, 1) << call.method;
    EXPECT_EQ(unserved.successes, 0) << call.method;
    EXPECT_EQ(unserved.code, Payment::ERROR_CODE_UNIMPLEMENTED_METHOD) << call.method;
    EXPECT_EQ(unserved.description, "Unimplemented method") << call.method;
  }
}

TEST_F(LessUsedCallsTest, RecordsThatCannotBeBuiltEndAsFailures) {
  lib->Script("requestActiveDeviceInfo", ScriptedAnswer::Ok({{"identifier", "d1"}}));  // "active" is required
  lib->Script("confirmPurchaseTransaction", ScriptedAnswer::OkWithoutData());
  Ends device, confirm;
  Payment::requestActiveDeviceInfo(device.Value<LinkedDeviceInfo>(), device.Failed());
  Payment::confirmPurchaseTransaction(confirm.Value<bool>(), confirm.Failed());
  Pump();
  EXPECT_EQ(device.failures, 1);
  EXPECT_EQ(device.code, PaymentError::ErrorCodeType::JSON_PARSE_ERROR);
  EXPECT_EQ(confirm.failures, 1);
}

TEST_F(LessUsedCallsTest, BirthdayAndAdultGoThroughTheAgeRegistration) {
  Ends empty, birthday, adult;
  Payment::registerBirthday("", empty.Done(), empty.Failed());
  EXPECT_EQ(empty.failures, 1);
  EXPECT_EQ(empty.code, Payment::ERROR_CODE_MISSING_PARAMETER);
  EXPECT_EQ(empty.description, "Missing parameter");
  EXPECT_EQ(lib->CountOf("registerAge"), 0);
  Payment::registerBirthday("2001-02-03", birthday.Done(), birthday.Failed());
  Payment::registerAdult(adult.Done(), adult.Failed());
  Pump();
  EXPECT_EQ(birthday.successes, 1);
  EXPECT_EQ(adult.successes, 1);
  const auto calls = lib->CallsOf("registerAge");
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].args.value("birthDay", ""), "2001-02-03");
  EXPECT_FALSE(calls[0].args.value("isMinor", true));
  EXPECT_EQ(calls[1].args.value("birthDay", "x"), "");
  EXPECT_FALSE(calls[1].args.value("isMinor", true));
}

TEST_F(LessUsedCallsTest, TheDesktopAnswersAsAPlatformWithoutAStore) {
  Payment::SetImplementation(std::make_shared<DesktopGameLib>());
  Ends restore, subs, qr, refund;
  Payment::restoreSubscriptionTransaction(restore.Done(), restore.Failed());
  Payment::querySubscriptionStatus(subs.Value<std::vector<Subscription>>(), subs.Failed());
  Payment::requestQrMigration(qr.Done(), qr.Failed());
  Payment::queryRefundBalance(refund.Value<RefundBalance>(), refund.Failed());
  Pump();
  EXPECT_EQ(restore.successes, 1);
  EXPECT_EQ(subs.successes, 1);
  EXPECT_EQ(qr.failures, 1);
  EXPECT_EQ(qr.code, PaymentError::ErrorCodeType::COMMON_NETWORK_ERROR);
  EXPECT_EQ(refund.successes, 1);
  EXPECT_FALSE(GamelibAPI::isDevSupport());
  GamelibAPI::setDevSupport(true, true);
  EXPECT_FALSE(GamelibAPI::isDevSupport());
}

TEST_F(LessUsedCallsTest, OneTimeLogNeedsAnInitialisedPaymentSide) {
  EXPECT_FALSE(TGUtility::SendLogOnce("t", "d", "s", 1.0));
  EXPECT_EQ(lib->CountOf("initializePayment"), 0);
}

TEST_F(LessUsedCallsTest, DeveloperSwitchesReachTheNativeCore) {
  EXPECT_FALSE(GamelibAPI::isDevSupport());
  EXPECT_TRUE(GamelibAPI::getDevSupportFlagFormStorage(true));
  GamelibAPI::setDevSupport(true);
  EXPECT_TRUE(GamelibAPI::isDevSupport());
  EXPECT_TRUE(GamelibAPI::getDevSupportFlagFormStorage(true));
  GamelibAPI::setDevSupport(false, true);
  EXPECT_FALSE(GamelibAPI::getDevSupportFlagFormStorage(true));
}

TEST_F(LessUsedCallsTest, EvaluateCommandEndsOnceWithAFailure) {
  int completed = 0, failed = 0;
  GamelibAPI::EvaluateCommand("cmd", [&](const std::string&) { ++completed; },
                              [&](std::int32_t code, const std::string&) {
                                ++failed;
                                EXPECT_EQ(code, 0);
                              });
  Pump();
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(failed, 1);
}

TEST_F(LessUsedCallsTest, RegainedFocusCancelsAnOpenSubmissionAndQuitShutsTheLibraryDown) {
  Testing::LogLines log(false);
  GamelibAPI::EnsureBridgeObjects();
  GamelibAPI::EnsureBridgeObjects();  // found again, not doubled
  EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "[MGL] Create MGLReceiver"), 1);
  Engine::Lifecycle::SendFocus(false);
  EXPECT_EQ(lib->TryCancelingSubmitCount(), 0);
  Engine::Lifecycle::SendFocus(true);
  EXPECT_EQ(lib->TryCancelingSubmitCount(), 1);
  GamelibAPI::IsInitialized(false);
  Engine::Lifecycle::SendQuit();
  EXPECT_TRUE(GamelibAPI::IsInitialized());  // Shutdown initialises a library that was not
}

}  // namespace
