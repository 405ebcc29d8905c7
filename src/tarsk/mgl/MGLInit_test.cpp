/*
 * Checks the configuration maps, the key setting and the payment start-up with its sale reports.
 * The first test only builds maps and text; the second uses the MGLTest fixture, whose library
 * gives scripted answers and records calls and configurations. There, messages go in as JSON to
 * the handler that Execute installed, and Pump runs before the sales are read.
 */
#include "tarsk/mgl/MGLInit.h"

#include <gtest/gtest.h>

#include "system/Exceptions.h"
#include "tarsk/mgl/MGLConfig.h"
#include "tarsk/mgl/PlatformPorts.h"
#include "tarsk/mgl/testing/MGLTest.h"

namespace {

using namespace Tarsk::MGL;
using Tarsk::MGL::Testing::MGLTest;

using Map = MirqGameLib::StringMap;

TEST(MGLInitTest, ConfigurationMaps) {
  // Kept to check later that Restore brings back the same key.
  const std::string key = KeywordScrambleKey::Get();
  EXPECT_EQ(key.size(), 16u);
  EXPECT_EQ(Payment::AndroidInitPayment().BuildConfig(), (Map{{"isTestUser", "false"}, {"storeType", "google"}}));
  EXPECT_EQ(Keyword::AndroidInitKeyword().BuildConfig(),
            (Map{{"ujevv", key}, {"isTestUser", "false"}, {"storeType", "google"}}));
  EXPECT_EQ(Keyword::iOSInitKeyword().BuildConfig().at("storeType"), "apple");
  EXPECT_EQ(Keyword::EditorInitKeyword().BuildConfig(), (Map{{"isTestUser", "false"}}));
  EXPECT_EQ(SocialKit::EmptyInitSocialKit().BuildConfig(), (Map{{"isTestUser", "false"}}));
  EXPECT_EQ(Payment::MGLInitPayment::Create()->GetStoreType(), "google");

  KeywordScrambleKey::Set("A1b2C3d4E5f6G7h8");
  EXPECT_EQ(Keyword::MGLInitKeyword::Create()->BuildConfig().at("ujevv"), "A1b2C3d4E5f6G7h8");
  EXPECT_THROW(KeywordScrambleKey::Set("short"), System::ArgumentException);
  // This key is 16 characters long, so only the check for letters and digits can refuse it;
  // "short" already fails on its length.
  EXPECT_THROW(KeywordScrambleKey::Set("A1b2C3d4E5f6G7h!"), System::ArgumentException);
  // The key is process-wide, so leaving the changed one in place would carry it beyond this test.
  KeywordScrambleKey::Restore();
  EXPECT_EQ(KeywordScrambleKey::Get(), key);

  EXPECT_EQ(MGLConfig("app-1", "s3cret").ToString(), "AppId :app-1");
}

class MGLInitRunTest : public MGLTest {};

TEST_F(MGLInitRunTest, PaymentInitialisationInstallsTheHandlerThatReportsSales) {
  std::vector<std::pair<double, std::string>> sales;
  AttributionPort::SetPaymentTrackEvent([&sales](double price, const std::string& currency) {
    sales.emplace_back(price, currency);
  });
  Payment::MGLInitPayment::Create()->Execute("app", "secret");
  EXPECT_EQ(lib->MessageHandlerEntry(), "messageHandler");
  EXPECT_EQ(lib->LastConfig().count("ujevv"), 0u);  // the keyword service got the payment map
  EXPECT_EQ(lib->CountOf("initializePayment"), 1);
  EXPECT_EQ(lib->CountOf("keywordInitialize"), 1);

  // The two answers serve the queries for p1 and p2 in turn. The second order is a subscription,
  // so it must be queried but not reported.
  lib->Script("querySubmittedOrder", MirqGameLib::Testing::ScriptedAnswer::Ok(
                                         {{"purchase_id", "p1"}, {"price", 480}, {"currency_code", "JPY"}}));
  lib->Script("querySubmittedOrder", MirqGameLib::Testing::ScriptedAnswer::Ok(
                                         {{"purchase_id", "p2"}, {"price", 980}, {"subscription", true}}));
  for (const char* id : {"p1", "p2"})
    MirqGameLib::NativeMessages::Send(
        "MirqGLReceiver", "messageHandler",
        nlohmann::json{{"RESULT", "SUCCESS"}, {"DATA", {{"code", 110003}, {"message", id}}}}.dump());
  // Code 110002 must not start a query: p3 has no scripted answer, and the count below stays at 2.
  MirqGameLib::NativeMessages::Send("MirqGLReceiver", "messageHandler",
                                    R"({"RESULT":"SUCCESS","DATA":{"code":110002,"message":"p3"}})");
  Pump();
  EXPECT_EQ(sales, (std::vector<std::pair<double, std::string>>{{480, "JPY"}}));
  EXPECT_EQ(lib->CountOf("querySubmittedOrder"), 2);

  Keyword::MGLInitKeyword::Create()->Execute("app", "secret");
  // Unlike the payment map above, the keyword map carries the key.
  EXPECT_EQ(lib->LastConfig().at("ujevv"), KeywordScrambleKey::Get());
}

}  // namespace
