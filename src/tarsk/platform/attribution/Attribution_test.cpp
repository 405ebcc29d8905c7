/*
 * Exercises the attribution and analytics managers through fakes that implement their ports and
 * keep what they were asked. The fixture installs a new recorder before each test, and a test then
 * supplies its input: a config asset, tracking rows in CSV form, a scripted payment log or a
 * scripted analytics service. The static managers are called as the application would call them,
 * and the checks read the recorder or the saved user data. The last test swaps in the desktop
 * services and checks the captured log messages instead.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "tarsk/data/model/AttributionTrackEventUtils.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/mst/home/AdjustTrackingListMstTable.h"
#include "tarsk/platform/attribution/AttributionManager.h"

namespace Tarsk {
namespace {

// Keeps starts, events and push tokens in call order. The ids it answers are not empty, so a test
// can tell an answer from the service from the empty one given when the master switch is off.
struct RecordingService final : IAttributionService {
  std::vector<AttributionServiceConfig> starts;
  std::vector<AttributionEvent> events;
  std::vector<std::string> pushTokens;
  void Start(const AttributionServiceConfig& config) override { starts.push_back(config); }
  void SetEnabled(bool) override {}
  bool IsEnabled() const override { return true; }
  void SetOfflineMode(bool) override {}
  void TrackEvent(const AttributionEvent& event) override { events.push_back(event); }
  void GdprForgetMe() override {}
  std::string GetIdfa() const override { return "idfa"; }
  void GetGoogleAdId(System::Action<const std::string&> success) override { success.Call("gaid"); }
  std::string GetAdid() const override { return "adid"; }
  void SetPushToken(const std::string& token) override { pushTokens.push_back(token); }
  // Flattens each event to one string, so that order, count and the presence of revenue are
  // compared at once: tokB with 120.0 gives "tokB+revenue", tokF without revenue gives "tokF". The
  // amount itself is not part of the string.
  std::vector<std::string> Tokens() const {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.token + (e.revenue ? "+revenue" : ""));
    return out;
  }
};

// Answers inside the call itself with exactly one of the two callbacks, so a test can check the
// outcome as soon as PaymentTrackEvent returns.
struct PaymentLog final : IPaymentLogPort {
  int requests = 0;
  int transactions = 0;
  bool fails = false;
  void QueryPaymentLog(int length, int page, System::Action<int> onSuccess, System::Action<> onError) override {
    ++requests;
    // A first page of one entry is enough, because the caller only has to learn whether an earlier
    // transaction exists.
    EXPECT_EQ(length, 1);
    EXPECT_EQ(page, 0);
    if (fails) onError.Call();
    else onSuccess.Call(transactions);
  }
};

struct ScriptedAnalytics final : IAnalyticsService {
  Dependency dependency = Dependency::Available;
  System::Action<const std::string&> onToken;
  std::vector<std::string> events;
  // Counts token and message subscriptions together, so a complete setup adds 2.
  int subscriptions = 0;
  void CheckDependencies(System::Action<Dependency> onResult) override { onResult.Call(dependency); }
  void SubscribeTokenReceived(System::Action<const std::string&> token) override {
    ++subscriptions;
    onToken = token;
  }
  void SubscribeMessageReceived(System::Action<const std::string&>) override { ++subscriptions; }
  void GetInstallationId(std::function<void(std::optional<std::string>)> onResult) override {
    // The answer comes from another thread, which the port allows, while the join ensures it has
    // arrived before this call returns. The callback must therefore not wait for the calling
    // thread.
    std::thread([onResult] { onResult(std::string("install-42")); }).join();
  }
  void SetUserId(const std::string& id) override { events.push_back("user " + id); }
  void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
    events.push_back(name + " " + parameter + "=" + value);
  }
};

class AttributionTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    service = std::make_shared<RecordingService>();
    AttributionManager::SetService(service);
  }
  // Adds the header line, so the rows passed in need the five columns in this order and a line end
  // each. A trailing comma leaves the value column empty.
  void LoadRows(const std::string& rows) {
    ASSERT_TRUE(MstTesting::WriteAndLoad<AdjustTrackingListMstTable>("id,name,tracking_id,tracking_type,value\n" + rows));
  }
  // Writes the asset as a converter name line followed by the JSON. Call it before Init, which
  // passes the tracker on to the service. The temporary stream closes at the end of its statement,
  // so the file is complete on return.
  void WriteConfig(const std::string& json) {
    const auto dir = Engine::Application::resourcesPath() / "Config";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "AttributionConfigObject.asset") << "RawJsonConverter\n" << json;
  }
  std::shared_ptr<RecordingService> service;
};

TEST_F(AttributionTest, InitStartsTheServiceOnceWithTheAppTokenAndTracker) {
  WriteConfig(R"({"token":"unused","tracker":"trk1"})");
  AttributionManager::Init();
  AttributionManager::Init();
  ASSERT_EQ(service->starts.size(), 1u);
  // The token in the asset is "unused", yet the service gets the manager's own setting: only the
  // tracker is taken from the asset here.
  EXPECT_EQ(service->starts[0].appToken, AttributionManager::kDefaultAppToken);
  EXPECT_EQ(service->starts[0].defaultTracker, "trk1");
  EXPECT_EQ(service->starts[0].logLevel, AttributionLogLevel::Error);
  EXPECT_FALSE(service->starts[0].allowSuppressLogLevel);
  EXPECT_TRUE(service->starts[0].launchDeferredDeeplink);
}

TEST_F(AttributionTest, AnEmptyTrackerLeavesTheDefaultUnsetAndTheTokenIsASetting) {
  WriteConfig(R"({"token":"","tracker":""})");
  AttributionManager::SetAppToken("abcdefghijkl");
  AttributionManager::Init();
  ASSERT_EQ(service->starts.size(), 1u);
  // An empty tracker string has to arrive as no value at all, not as an empty name.
  EXPECT_FALSE(service->starts[0].defaultTracker.has_value());
  EXPECT_EQ(service->starts[0].appToken, "abcdefghijkl");
}

TEST_F(AttributionTest, MasterSwitchOffAnswersNeutralValues) {
  AttributionManager::SetSdkEnable(false);
  AttributionManager::Init();
  AttributionManager::TrackEvent({"tok", std::nullopt, ""});
  // Starts as "unset" to prove that the callback still runs with the switch off: it must be
  // overwritten by an empty id, not left waiting.
  std::string adId = "unset";
  AttributionManager::GetGoogleAdId([&](const std::string& id) { adId = id; });
  EXPECT_EQ(adId, "");
  EXPECT_EQ(AttributionManager::GetAdid(), "");
  AttributionManager::SetPushNotificationToken("push");
  EXPECT_TRUE(service->starts.empty());
  EXPECT_TRUE(service->events.empty());
  EXPECT_TRUE(service->pushTokens.empty());
}

// The log reports 0 transactions, so the first sale sends tokB with revenue, then tokF, and saves
// the flag. The second sale adds only its revenue event, making 3 in total, and the saved flag
// keeps the log from being asked again, so requests stays at 1.
TEST_F(AttributionTest, FirstPurchaseSendsRevenueThenFirstChargeAndStoresTheFlag) {
  LoadRows("1,billing,tokB,BILLING,\n2,first,tokF,FIRST_CHARGE,\n");
  auto log = std::make_shared<PaymentLog>();
  AttributionTrackEventUtils::SetPaymentLogPort(log);
  AttributionTrackEventUtils::PaymentTrackEvent(120.0, "JPY");
  EXPECT_EQ(service->Tokens(), (std::vector<std::string>{"tokB+revenue", "tokF"}));
  EXPECT_EQ(service->events[0].revenue, 120.0);
  EXPECT_EQ(service->events[0].currency, "JPY");
  EXPECT_TRUE(Data::SaveData::UserSaveData::Load().IsFirstPayEnded());
  AttributionTrackEventUtils::PaymentTrackEvent(120.0, "JPY");
  EXPECT_EQ(service->Tokens().size(), 3u);
  EXPECT_EQ(log->requests, 1);
}

// Without a billing row nothing is sent, even though a first-charge row exists. One earlier
// transaction sets the flag without an event, as this is not the first purchase. When the log
// fails or the first-charge row is absent the flag stays false, so a later purchase is not taken
// as already handled.
TEST_F(AttributionTest, PurchaseCasesWithoutAFirstChargeEvent) {
  struct Case {
    std::string rows;
    int transactions;
    bool logFails;
    std::vector<std::string> sent;
    bool flag;
  };
  const std::vector<Case> cases{
      {"2,first,tokF,FIRST_CHARGE,\n", 0, false, {}, false},                          // no billing row
      {"1,billing,tokB,BILLING,\n2,first,tokF,FIRST_CHARGE,\n", 1, false, {"tokB+revenue"}, true},  // history exists
      {"1,billing,tokB,BILLING,\n2,first,tokF,FIRST_CHARGE,\n", 0, true, {"tokB+revenue"}, false},  // log fails
      {"1,billing,tokB,BILLING,\n", 0, false, {"tokB+revenue"}, false},               // no first-charge row
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    // The flag lives in the save data and outlasts a case. Without this reset the true left by the
    // second case would carry over into the third, which expects false.
    Data::SaveData::UserSaveData user = Data::SaveData::UserSaveData::Load();
    user.IsFirstPayEnded(false);
    user.Save();
    service->events.clear();
    LoadRows(c.rows);
    auto log = std::make_shared<PaymentLog>();
    log->transactions = c.transactions;
    log->fails = c.logFails;
    AttributionTrackEventUtils::SetPaymentLogPort(log);
    AttributionTrackEventUtils::PaymentTrackEvent(1.5, "USD");
    EXPECT_EQ(service->Tokens(), c.sent);
    EXPECT_EQ(Data::SaveData::UserSaveData::Load().IsFirstPayEnded(), c.flag);
  }
}

TEST_F(AttributionTest, AnalyticsStartsOnlyWhenAvailableAndPublishesTheInstallId) {
  auto analytics = std::make_shared<ScriptedAnalytics>();
  analytics->dependency = IAnalyticsService::Dependency::Missing;
  AnalyticsManager::SetService(analytics);
  EXPECT_EQ(AnalyticsManager::InstallId(), "");
  auto* object = Engine::SceneObject::Create("Analytics");
  object->AddComponent<AnalyticsManager>();
  Frames();
  EXPECT_EQ(analytics->subscriptions, 0);
  EXPECT_EQ(AnalyticsManager::InstallId(), "");

  analytics->dependency = IAnalyticsService::Dependency::Available;
  // A second object is needed because a component runs Start once, and the first has already met
  // the Missing answer.
  Engine::SceneObject::Create("Analytics2")->AddComponent<AnalyticsManager>();
  Frames();
  EXPECT_EQ(analytics->subscriptions, 2);
  EXPECT_EQ(AnalyticsManager::InstallId(), "install-42");
  // Plays the push service delivering a token, which must travel through the analytics manager to
  // the attribution service.
  analytics->onToken("push-token");
  EXPECT_EQ(service->pushTokens, std::vector<std::string>{"push-token"});
}

TEST_F(AttributionTest, DesktopFormSendsMilestonesAndLogsWithoutSecrets) {
  LoadRows("1,rank_10,tokR10,PLAYER_RANK,10\n");
  // Replaces the recorder from SetUp, so from here on the evidence is in the log and not in
  // service.
  InstallDesktopAttribution();
  AttributionManager::Init();
  Tarsk::AttributionTrackEventUtils::Tracking(TRACKING_TYPE::PLAYER_RANK, "10");
  AttributionManager::SetPushNotificationToken("secret-push-token");
  auto* object = Engine::SceneObject::Create("Analytics");
  object->AddComponent<AnalyticsManager>();
  Frames();
  // The id is handed over from a worker thread, so poll for it: at most 200 waits of 5 ms, about
  // one second.
  for (int i = 0; i < 200 && AnalyticsManager::InstallId().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(AnalyticsManager::InstallId().size(), 32u);
  bool sent = false, logged = false;
  // The two expected messages may stand anywhere in the log, but neither token may appear in a
  // single message.
  for (const auto& e : logs) {
    sent = sent || e.message.find("attribution: event tokR10") != std::string::npos;
    logged = logged || e.message.find("analytics: event rank_10 (EventToken = tokR10)") != std::string::npos;
    EXPECT_EQ(e.message.find("secret-push-token"), std::string::npos);
    EXPECT_EQ(e.message.find(AttributionManager::kDefaultAppToken), std::string::npos);
  }
  EXPECT_TRUE(sent);
  EXPECT_TRUE(logged);
}

}  // namespace
}  // namespace Tarsk
