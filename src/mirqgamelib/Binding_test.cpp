#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "engine/Log.h"
#include "mirqgamelib/KeywordFilter.h"
#include "mirqgamelib/MGLLog.h"
#include "mirqgamelib/Payment.h"
#include "mirqgamelib/testing/GameLibTest.h"

namespace {

using namespace MirqGameLib;
using MirqGameLib::Testing::GameLibTest;
using MirqGameLib::Testing::ScriptedAnswer;

using Outcome = MirqGameLib::Testing::CallEnds;

struct AsyncCall {
  const char* method;  // the native method the fake records
  std::function<void(Outcome&)> start;
};

std::vector<AsyncCall> AllPaymentCalls() {
  const Product product(R"({"product_id": "gem.100"})");
  return {
      {"authorize", [](Outcome& o) { Payment::authorize("{}", o.Done(), o.Failed()); }},
      {"queryXuid", [](Outcome& o) { Payment::queryXUserIdWithRetry(o.Value<Xuid>(), o.Failed(), 4); }},
      {"registerAge", [](Outcome& o) { Payment::registerAge(false, "2000-01-02", o.Done(), o.Failed()); }},
      {"verifyAge", [](Outcome& o) { Payment::verifyAge(o.Value<AgeVerification>(), o.Failed()); }},
      {"updateUserToken", [](Outcome& o) { Payment::updateUserToken(o.Done(), o.Failed()); }},
      {"requestMigrationCode",
       [](Outcome& o) { Payment::requestMigrationCode(0, o.Value<std::string>(), o.Failed()); }},
      {"registerMigrationPassword", [](Outcome& o) { Payment::registerMigrationPassword("pw", o.Done(), o.Failed()); }},
      {"verifyMigrationCode",
       [](Outcome& o) { Payment::verifyMigrationCode("c", "pw", o.Value<MigrationCodeVerifyResult>(), o.Failed()); }},
      {"requestMigration",
       [](Outcome& o) { Payment::requestMigration(MigrationVerifyResult("{}"), o.Done(), o.Failed()); }},
      {"requestMigration3rdPartyUserAccount",
       [](Outcome& o) {
         Payment::requestMigration3rdPartyUserAccount(o.Value<std::vector<Migration3rdPartyUserAccount>>(), o.Failed());
       }},
      {"registerMigration3rdPartyUserAccount",
       [](Outcome& o) { Payment::registerMigration3rdPartyUserAccount(2, "id", "tok", o.Done(), o.Failed()); }},
      {"unregisterMigration3rdPartyUserAccount",
       [](Outcome& o) { Payment::unregisterMigration3rdPartyUserAccount(2, o.Done(), o.Failed()); }},
      {"verifyMigration3rdPartyUserAccount",
       [](Outcome& o) {
         Payment::verifyMigration3rdPartyUserAccount(2, "id", "tok", o.Value<MigrationVerifyResult>(), o.Failed());
       }},
      {"clearMigration3rdPartyUserAccount",
       [](Outcome& o) { Payment::clearMigration3rdPartyUserAccount(2, "id", "tok", o.Value<std::string>(), o.Failed()); }},
      {"queryProductList", [](Outcome& o) { Payment::queryProductList(o.Value<ProductList>(), o.Failed()); }},
      {"querySubscriptionProductList",
       [](Outcome& o) { Payment::querySubscriptionProductList(o.Value<ProductList>(), o.Failed()); }},
      {"queryOrder",
       [product](Outcome& o) { Payment::queryOrder(product, o.Value<Order>(), o.Failed(), o.Value<Order>()); }},
      {"queryUnfinishedOrders",
       [](Outcome& o) { Payment::queryUnfinishedOrders(o.Value<std::vector<Order>>(), o.Failed()); }},
      {"submit", [](Outcome& o) { Payment::submit(Order(R"({"purchase_id": "p"})"), o.Done(), o.Failed()); }},
      {"restorePurchaseTransaction", [](Outcome& o) { Payment::restoreOrder(o.Done(), o.Failed()); }},
      {"querySubmittedOrder", [](Outcome& o) { Payment::querySubmittedOrder("p", o.Value<Order>(), o.Failed()); }},
      {"queryBalance", [](Outcome& o) { Payment::queryBalance(o.Value<Balance>(), o.Failed(), -1); }},
      {"queryHistory",
       [](Outcome& o) { Payment::queryTransactionHistory(o.Value<TransactionHistory>(), o.Failed(), 0, 20); }},
      {"queryPurchaseAlert",
       [product](Outcome& o) { Payment::queryPurchaseAlert(product, o.Value<PurchaseAlert>(), o.Failed()); }},
      {"updatePurchaseAlertSetting",
       [](Outcome& o) { Payment::updatePurchaseAlertSetting(PurchaseAlertSetting(true, 0), o.Done(), o.Failed()); }},
      {"queryTicketStatus", [](Outcome& o) { Payment::queryTicketStatus(o.Value<std::vector<Ticket>>(), o.Failed()); }},
      {"resetAuthorizationWith",
       [](Outcome& o) {
         Payment::resetAuthorization(System::Action<bool>([&o](bool ok) { ok ? ++o.successes : ++o.failures; }));
       }},
  };
}

class BindingTest : public GameLibTest {};

TEST_F(BindingTest, EveryAsynchronousCallAnswersExactlyOnceWhateverTheNativeSideAnswers) {
  struct Variant {
    const char* name;
    std::function<void(Testing::ScriptedGameLib&, const std::string&)> script;
    bool success;
    std::int32_t code;
  };
  const std::vector<Variant> variants = {
      {"default", [](auto&, const std::string&) {}, true, -1},
      {"network error", [](auto& l, const std::string& m) { l.Script(m, ScriptedAnswer::Fail(1000)); }, false, 1000},
      {"malformed", [](auto& l, const std::string& m) { l.Script(m, ScriptedAnswer::Malformed("{oops")); }, false,
       PaymentError::ErrorCodeType::JSON_PARSE_ERROR},
      {"unexpected result",
       [](auto& l, const std::string& m) { l.Script(m, ScriptedAnswer::Malformed(R"({"RESULT":"CANCEL","DATA":{}})")); },
       false, PaymentError::ErrorCodeType::JSON_PARSE_ERROR},
  };
  lib->SetProducts({{"gem.100", "100 gems", 120, 100, false}});
  for (const auto& call : AllPaymentCalls()) {
    for (const auto& variant : variants) {
      variant.script(*lib, call.method);
      if (std::string(call.method) == "queryUnfinishedOrders" || std::string(call.method) == "restorePurchaseTransaction" ||
          std::string(call.method) == "submit" || std::string(call.method) == "querySubmittedOrder") {
        if (std::string(variant.name) == "default") lib->Script(call.method, ScriptedAnswer::Ok({{"orders", nlohmann::json::array()}}));
      }
      Outcome o;
      call.start(o);
      Pump();
      Pump();
      EXPECT_EQ(o.Total(), 1) << call.method << " / " << variant.name;
      const bool isReset = std::string(call.method) == "resetAuthorizationWith";
      if (variant.success) {
        EXPECT_EQ(o.successes, 1) << call.method << " / " << variant.name << " code " << o.code;
      } else {
        EXPECT_EQ(o.failures, 1) << call.method << " / " << variant.name;
        if (!isReset) {
          EXPECT_EQ(o.code, variant.code) << call.method << " / " << variant.name;
        }
      }
    }
  }
}

TEST_F(BindingTest, AReplyDroppedUnansweredEndsTheCallWithAFailure) {
  lib->Script("verifyAge", ScriptedAnswer::Held());
  Outcome o;
  Payment::verifyAge(o.Value<AgeVerification>(), o.Failed());
  Pump();
  EXPECT_EQ(o.Total(), 0);
  lib.reset();  // still installed
  Payment::SetImplementation(nullptr);
  Pump();
  EXPECT_EQ(o.failures, 1);
  EXPECT_EQ(o.code, PaymentError::ErrorCodeType::COMMON_INTERNAL_CLIENT_ERROR);
}

TEST_F(BindingTest, FailureDataAndRecordsThatCannotBeBuilt) {
  auto& receiver = MGLReceiver::Receiver();
  struct Case {
    const char* answer;
    std::int32_t code;
    std::string description;
    const char* logged;  // a line the log holds ("" when nothing is asked)
  } cases[] = {
      {R"({"RESULT":"FAILED","DATA":{"code":"16002","description":"x"}})", 16002, "x", ""},
      {R"({"RESULT":"FAILED","DATA":{"code":16002,"description":"x"}})", 0, "x", ""},
      {R"({"RESULT":"FAILED","DATA":{"code":"abc"}})", 90001, "Internal error occurred . (90001)",
       "[error] Json parse. \n json={\"code\":\"abc\"} \n error=the code \"abc\" is not a 32-bit integer"},
      {R"({"RESULT":"FAILED"})", 90001, "Internal error occurred . (90001)", "[error] Json parse."},
      {R"({"RESULT":"SUCCESS"})", 90001, "Internal error occurred . (90001)", "message is none."},
      {R"({"RESULT":"SUCCESS","DATA":{"has_next":"no"}})", 90001, "Internal error occurred . (90001)",
       "The answer of queryTransactionHistory could not be read"},
  };
  for (const auto& c : cases) {
    Testing::LogLines log;
    lib->Script("queryHistory", ScriptedAnswer::Malformed(c.answer));
    Outcome o;
    Payment::queryTransactionHistory(o.Value<TransactionHistory>(), o.Failed(), 0, 1);
    Pump();
    EXPECT_EQ(o.failures, 1) << c.answer;
    EXPECT_EQ(o.code, c.code) << c.answer;
    EXPECT_EQ(o.description, c.description) << c.answer;
    EXPECT_TRUE(log.Has(c.logged)) << c.logged;
  }
  // An answer for a type nobody waits on is dropped.
  NativeMessages::Deliver("MGLReceiver", "verifyAge", R"({"RESULT":"SUCCESS","DATA":{}})");
  EXPECT_EQ(receiver.Waiting("verifyAge"), 0u);
  // Without data, an operation that answers nothing succeeds.
  lib->Script("updateUserToken", ScriptedAnswer::OkWithoutData());
  Outcome done;
  Payment::updateUserToken(done.Done(), done.Failed());
  Pump();
  EXPECT_EQ(done.successes, 1);
}

// What the receiver logs when an answer cannot reach a callback, and which callback still runs.
TEST_F(BindingTest, TheReceiverLogsWhyAnAnswerReachesNoCallback) {
  struct Case {
    const char* name;
    // Registers what waits under "verifyAge" (nothing, or the success and failure callbacks).
    std::function<void(MessageCallback, MessageCallback)> wait;
    const char* answer;
    std::vector<std::string> logged;
    int successes, failures;
  };
  const auto both = [](MessageCallback ok, MessageCallback failed) {
    MGLReceiver::Receiver().Enqueue("verifyAge", {std::move(ok), std::move(failed)});
  };
  const Case cases[] = {
      {"not JSON", both, "not json",
       {"JsonDecode error", "failed to call callback due to no result. json[<not JSON, 8 bytes>]"}, 0, 1},
      {"no result", both, R"({"DATA":{}})",
       {"no result found.", "failed to call callback due to no result. json[{\"DATA\":{}}]"}, 0, 1},
      {"unexpected result", both, R"({"RESULT":"CANCEL","DATA":{}})", {"Unexpected result."}, 0, 1},
      {"no data", both, R"({"RESULT":"SUCCESS"})", {"message is none."}, 1, 0},
      {"nobody waits", [](MessageCallback, MessageCallback) {}, R"({"RESULT":"SUCCESS","DATA":{}})",
       {"Callback Not Found: verifyAge (MGLReceiver)", "failed to call callback."}, 0, 0},
      {"no failure callback", [](MessageCallback ok, MessageCallback) {
         MGLReceiver::Receiver().Enqueue("verifyAge", {std::move(ok), nullptr});
       },
       R"({"RESULT":"FAILED","DATA":{"code":"1"}})",
       {"Callback is not saved for event type: verifyAge", "failed to call callback."}, 0, 0},
      {"a callback throws", [](MessageCallback, MessageCallback failed) {
         MGLReceiver::Receiver().Enqueue(
             "verifyAge", {MessageCallback([](const std::optional<std::string>&) { throw std::runtime_error("boom"); }),
                           std::move(failed)});
       },
       R"({"RESULT":"SUCCESS","DATA":{"receipt":"R-SECRET"}})",
       {"failed to call callback. \n json={\"DATA\":{\"receipt\":\"***\"},\"RESULT\":\"SUCCESS\"} \n error=boom"}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int successes = 0, failures = 0;
    c.wait([&](const std::optional<std::string>&) { ++successes; }, [&](const std::optional<std::string>&) { ++failures; });
    Testing::LogLines log;
    NativeMessages::Deliver("MGLReceiver", "verifyAge", c.answer);
    for (const auto& line : c.logged) EXPECT_TRUE(log.Has(line)) << line;
    EXPECT_FALSE(log.Has("SECRET"));
    EXPECT_EQ(successes, c.successes);
    EXPECT_EQ(failures, c.failures);
    EXPECT_EQ(MGLReceiver::Receiver().Waiting("verifyAge"), 0u);
  }
}

// The configuration pair is unsupported on every platform: each says so in the log.
TEST_F(BindingTest, TheConfigurationPairIsNotSupported) {
  Testing::LogLines log(false);
  EXPECT_EQ(Payment::Implementation().getConfig("gamelib_version"), "");
  EXPECT_EQ(log.lines.size(), 1u);
  Payment::Implementation().setConfig("gamelib_version", "1");
  ASSERT_EQ(log.lines.size(), 2u);
  for (const auto& line : log.lines) EXPECT_NE(line.find("Not supported platform."), std::string::npos) << line;
}

TEST_F(BindingTest, RequestsOfOneTypeKeepTheirOwnCallbacksInOrder) {
  lib->Script("verifyAge", ScriptedAnswer::Held());
  lib->Script("verifyAge", ScriptedAnswer::Held());
  std::vector<int> groups;
  auto take = [&groups](const AgeVerification& a) { groups.push_back(static_cast<int>(a.getGroup())); };
  Payment::verifyAge(take, nullptr);
  Payment::verifyAge(take, nullptr);
  lib->ReleaseHeld(ScriptedAnswer::Ok({{"age_group", 3}}));
  Pump();
  EXPECT_EQ(groups, (std::vector<int>{3, 3}));
  NativeMessages::Deliver("MGLReceiver", "verifyAge", R"({"RESULT":"SUCCESS","DATA":{"age_group":1}})");
  EXPECT_EQ(groups.size(), 2u);  // a third answer finds nobody
}

TEST_F(BindingTest, OrdersGoThroughTheProductCacheAndTheCaution) {
  Outcome unknown;
  Payment::queryOrder("gem.100", unknown.Value<Order>(), unknown.Failed(), nullptr);
  EXPECT_EQ(unknown.code, 17213);
  EXPECT_EQ(unknown.description, "ProductIdentifier is invalid");
  EXPECT_EQ(lib->CountOf("queryOrder"), 0);

  lib->SetProducts({{"gem.100", "100 gems", 120, 100, true}});
  Payment::queryProductList(nullptr, nullptr);
  Pump();
  ASSERT_TRUE(Payment::CachedProduct("gem.100"));
  Outcome plain, caution;
  Payment::queryOrder("gem.100", plain.Value<Order>(), plain.Failed(), caution.Value<Order>());
  Pump();
  EXPECT_EQ(caution.successes, 1);
  EXPECT_EQ(plain.Total(), 0);
  Payment::queryOrder("gem.100", plain.Value<Order>(), plain.Failed(), nullptr);
  Pump();
  EXPECT_EQ(plain.successes, 1);  // no caution callback: the caller is still answered
}

TEST_F(BindingTest, TheInvokerRunsWorkOfOtherThreadsOnTheMainThreadInOrder) {
  MGLUIThreadInvoker::Reset();
  EXPECT_EQ(MGLUIThreadInvoker::Instance(), nullptr);
  MGLUIThreadInvoker::Init();
  std::vector<int> order;
  const auto mainThread = std::this_thread::get_id();
  std::thread worker([&order, mainThread] {
    for (int i = 0; i < 3; ++i)
      MGLUIThreadInvoker::Instance()->Invoke([&order, i, mainThread] {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        order.push_back(i);
        if (i == 2) MGLUIThreadInvoker::Instance()->Invoke([&order] { order.push_back(9); });
      });
  });
  worker.join();
  EXPECT_TRUE(order.empty());
  EXPECT_EQ(MGLUIThreadInvoker::Instance()->ProcessQueue(), 4);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 9}));
}

TEST_F(BindingTest, TheMessageHandlerGetsTheCoreMessages) {
  std::vector<std::pair<int, std::string>> seen;
  GamelibAPI::SendMessage(GamelibAPI::MessageCode::GemSubmitted, "early");
  Pump();
  GamelibAPI::SetMessageHandler([&seen](GamelibAPI::MessageCode code, const std::optional<std::string>& message) {
    seen.emplace_back(static_cast<int>(code), message.value_or("<none>"));
  });
  EXPECT_EQ(lib->MessageHandlerEntry(), "messageHandler");
  NativeMessages::Send("MirqGLReceiver", "messageHandler", R"({"RESULT":"OK","DATA":{"code":110003,"message":"p1"}})");
  NativeMessages::Send("MirqGLReceiver", "messageHandler", R"({"RESULT":"ERROR","DATA":{"code":110003}})");
  NativeMessages::Send("MirqGLReceiver", "messageHandler", "garbage");
  GamelibAPI::SendMessage(GamelibAPI::MessageCode::GemPurchased, "late");
  Pump();
  EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{110003, "p1"}, {110002, "late"}}));
}

TEST_F(BindingTest, KeywordVerdictsFailuresAndOneCallbackPerRequest) {
  struct Case {
    ScriptedAnswer answer;
    KeywordFilter::Result verdict;
  } cases[] = {
      {ScriptedAnswer::Ok({{"filter_status", 0}}), KeywordFilter::Result::BLACK},
      {ScriptedAnswer::Ok({{"filter_status", 1}}), KeywordFilter::Result::GRAY},
      {ScriptedAnswer::Ok({{"filter_status", 2}}), KeywordFilter::Result::OK},
      {ScriptedAnswer::Ok({{"filter_status", 7}}), KeywordFilter::Result::ERROR},
      {ScriptedAnswer::Ok({{"filter_status", -1}}), KeywordFilter::Result::ERROR},
      {ScriptedAnswer::Fail(5), KeywordFilter::Result::ERROR},
      {ScriptedAnswer::Malformed("]"), KeywordFilter::Result::ERROR},
  };
  for (const auto& c : cases) {
    lib->Script("filterWithBase64EncodedString", c.answer);
    std::vector<KeywordFilter::Result> got;
    KeywordFilter::Service::Filter("text", [&got](KeywordFilter::Result r) { got.push_back(r); });
    Pump();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0], c.verdict);
  }
  EXPECT_EQ(lib->CallsOf("filterWithBase64EncodedString").back().args["base64"], "dGV4dA==");

  // Two requests before either answers: each gets its own answer.
  lib->Script("filterWithBase64EncodedString", ScriptedAnswer::Held());
  lib->Script("filterWithBase64EncodedString", ScriptedAnswer::Held());
  std::vector<std::string> got;
  KeywordFilter::Service::Filter("a", [&got](KeywordFilter::Result) { got.push_back("first"); });
  KeywordFilter::Service::Filter(
      "b", [&got](KeywordFilter::Result) { got.push_back("second"); },
      [&got](std::int32_t code, const std::string&) { got.push_back("second failed " + std::to_string(code)); });
  lib->ReleaseHeld(ScriptedAnswer::Fail(1000));
  Pump();
  EXPECT_EQ(got, (std::vector<std::string>{"first", "second failed 1000"}));

  // The word list: the failure's code and description reach onFailed; no code gives 0.
  std::vector<std::string> list;
  lib->Script("queryKeywordList", ScriptedAnswer::Fail(1234, "d"));
  lib->Script("queryKeywordList", ScriptedAnswer::Malformed(R"({"RESULT":"ERROR","DATA":{"description":"e"}})"));
  lib->Script("queryKeywordList", ScriptedAnswer::OkWithoutData());
  for (int i = 0; i < 3; ++i)
    KeywordFilter::Service::UpdateKeywordList(
        [&list] { list.push_back("ok"); },
        [&list](std::int32_t code, const std::string& d) { list.push_back(std::to_string(code) + d); });
  Pump();
  EXPECT_EQ(list, (std::vector<std::string>{"1234d", "0e", "ok"}));
}

TEST_F(BindingTest, AnswersAreLoggedOnlyInDebugAndRedacted) {
  std::vector<std::string> lines;
  Engine::Log::Handler handler([&lines](const std::string& m, const std::string&, Engine::LogType) { lines.push_back(m); });
  Engine::Log::AddAllThreadsHandler(handler);
  const nlohmann::json order = {{"purchase_id", "p1"},           {"receipt", "RECEIPT-SECRET"},
                                {"purchase_token", "TOKEN-SECRET"}, {"signature", "SIG-SECRET"}};
  auto contains = [&lines](const std::string& text) {
    for (const auto& line : lines)
      if (line.find(text) != std::string::npos) return true;
    return false;
  };
  for (bool debug : {false, true}) {
    lines.clear();
    MGLLog::SetDebug(debug);
    lib->Script("querySubmittedOrder", ScriptedAnswer::Ok(order));
    lib->Script("querySubmittedOrder", ScriptedAnswer::Malformed("{\"receipt\": \"RECEIPT-SECRET\""));
    Payment::querySubmittedOrder("p1", nullptr, nullptr);
    Payment::querySubmittedOrder("p1", nullptr, nullptr);
    Pump();
    EXPECT_FALSE(contains("SECRET")) << debug;
    EXPECT_EQ(contains("querySubmittedOrder json:"), debug);
    if (debug) {
      EXPECT_TRUE(contains("\"receipt\":\"***\""));
    }
  }
  MGLLog::SetDebug(false);
  Engine::Log::RemoveAllThreadsHandler(handler);
}

}  // namespace
