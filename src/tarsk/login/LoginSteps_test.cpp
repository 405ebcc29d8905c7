#include "tarsk/login/LoginSteps.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "EngineFixture.h"
#include "tarsk/boot/ServerConfig.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/login/LoginFlow.h"
#include "tarsk/login/LoginPorts.h"

namespace {

using namespace Tarsk::Login;
using R = TitleFlowResult;

// A step run directly, with a completion that records the code.
template <class T, class... A>
std::optional<R> RunStep(FlowContext& context, A&&... args) {
  std::optional<R> code;
  T step(std::forward<A>(args)...);
  step.Bind(&context);
  step.OnComplete([&code](R rc) { code = rc; });
  step.Execute();
  return code;
}

class LoginStepsTest : public Testing::EngineTest {};

TEST_F(LoginStepsTest, TheUserIdTakenFromThePlatform) {
  struct Case {
    const char* xuid;
    std::optional<R> code;
    std::uint64_t saved;
  };
  for (const Case& c : {Case{"0", R::Cancel, 0}, Case{"18446744073709551615", R::Next, 18446744073709551615ull},
                        Case{"42", R::Next, 42}, Case{"abc", R::Cancel, 0}, Case{"", R::Cancel, 0},
                        Case{"18446744073709551616", R::Cancel, 0}, Case{"12x", R::Cancel, 0}}) {
    Tarsk::MngSaveData::UserSaveData().UserID(0);
    FlowContext context{{"xuid", std::string(c.xuid)}};
    EXPECT_EQ(RunStep<AuthKeywordStep>(context), c.code) << c.xuid;
    EXPECT_EQ(Tarsk::MngSaveData::UserSaveData().UserID(), c.saved) << c.xuid;
  }
  // A missing id is no number either.
  FlowContext empty;
  EXPECT_EQ(RunStep<AuthKeywordStep>(empty), R::Cancel);
}

TEST_F(LoginStepsTest, TheDeviceUuidIsMadeOnceAndKept) {
  Tarsk::MngSaveData::UserSaveData().UUID("");
  FlowContext first;
  EXPECT_EQ(RunStep<GenerateUuidStep>(first), R::Next);
  const std::string uuid = std::any_cast<std::string>(first["uuid"]);
  EXPECT_TRUE(std::regex_match(uuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"))) << uuid;
  EXPECT_EQ(Tarsk::MngSaveData::UserSaveData().UUID(), uuid);
  FlowContext second;
  EXPECT_EQ(RunStep<GenerateUuidStep>(second), R::Next);
  EXPECT_EQ(std::any_cast<std::string>(second["uuid"]), uuid);
  std::set<std::string> made;
  for (int i = 0; i < 64; ++i) made.insert(GenerateUuidStep::NewUuid());
  EXPECT_EQ(made.size(), 64u);
}

// The platform facade's answers, scripted per test.
class ScriptedPlatform final : public ILoginPlatform {
 public:
  enum class Answer { Ok, Changed, Migrated, Timeout, Error };
  Answer answer = Answer::Ok;
  bool IsUseMGL() const override { return true; }
  void CheckDeviceChanged(System::Action<bool> onCompleted, System::Action<> onError) override {
    if (answer == Answer::Error) onError.Call();
    else onCompleted.Call(answer == Answer::Changed);
  }
  void SendAuthPayment(System::Action<> onCompleted, System::Action<> onMigrated, System::Action<> onError) override {
    (answer == Answer::Ok ? onCompleted : answer == Answer::Migrated ? onMigrated : onError).Call();
  }
  std::string GetUUID() const override { return "device-uuid"; }
  void SendGetUserId(System::Action<const std::string&> onCompleted, System::Action<> onTimeout, System::Action<> onError) override {
    if (answer == Answer::Ok) onCompleted.Call("1234");
    else (answer == Answer::Timeout ? onTimeout : onError).Call();
  }
  void DeleteUserData(System::Action<bool> onComplete) override { onComplete.Call(answer == Answer::Ok); }
};

TEST_F(LoginStepsTest, ThePlatformStepsEndWithTheirCodesAndPassTheirValuesOn) {
  auto platform = std::make_shared<ScriptedPlatform>();
  LoginPlatform::Install(platform);
  auto server = std::make_shared<Tarsk::AccessConfigJson>();
  server->api_server = "http://127.0.0.1:1";  // the login after a device change is refused before it
  Tarsk::MngLoginData::SetServerType(server);
  using A = ScriptedPlatform::Answer;
  struct Case {
    A answer;
    R device, payment, userId;
  };
  for (const Case& c : {Case{A::Ok, R::AuthPayment, R::GetMGLUserId, R::AuthKeyword},
                        Case{A::Migrated, R::AuthPayment, R::MigratedDeviceError, R::Cancel},
                        Case{A::Timeout, R::AuthPayment, R::Cancel, R::Cancel},
                        Case{A::Error, R::Cancel, R::Cancel, R::Cancel},
                        // A changed device logs in again, and that login is refused here: the
                        // check ends cancelled, not on to the authorisation.
                        Case{A::Changed, R::Cancel, R::Cancel, R::Cancel}}) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    platform->answer = c.answer;
    FlowContext context;
    EXPECT_EQ(RunStep<CheckDeviceChanged>(context), c.device);
    EXPECT_EQ(RunStep<AuthPaymentStep>(context), c.payment);
    EXPECT_EQ(RunStep<GetMGLUserIdStep>(context), c.userId);
    EXPECT_EQ(context.count("uuid"), c.answer == A::Ok ? 1u : 0u);
    EXPECT_EQ(context.count("xuid"), c.answer == A::Ok ? 1u : 0u);
  }
  FlowContext context;
  platform->answer = A::Ok;
  RunStep<AuthPaymentStep>(context);
  RunStep<GetMGLUserIdStep>(context);
  EXPECT_EQ(std::any_cast<std::string>(context["uuid"]), "device-uuid");
  EXPECT_EQ(RunStep<AuthKeywordStep>(context), R::Next);
  EXPECT_EQ(Tarsk::MngSaveData::UserSaveData().UserID(), 1234u);
}

TEST(MaintenanceJsonTest, TheWindowIncludesBothEnds) {
  // 2026-01-10 03:00:00 UTC.
  const auto at = [](std::int64_t unix) { return Fenlow::GameTime::CreateLocal(unix); };
  const std::int64_t opened = 1768014000;
  const std::int64_t closed = opened + 3600;
  const auto json = MaintenanceJson::Parse(R"({"opened_at":"2026/01/10 03:00:00","closed_at":"2026/01/10 04:00:00","message":"m"})");
  EXPECT_TRUE(json.IsMaintenance(at(opened)));
  EXPECT_TRUE(json.IsMaintenance(at(closed)));
  EXPECT_FALSE(json.IsMaintenance(at(closed + 1)));
  EXPECT_FALSE(json.IsMaintenance(at(opened - 1)));
  auto server = json;
  server.server = true;
  EXPECT_FALSE(server.IsMaintenance(at(opened + 10)));
  // An unparsable start counts as the epoch; an unparsable end never lets the window open.
  const auto noStart = MaintenanceJson::Parse(R"({"opened_at":"soon","closed_at":"2026/01/10 04:00:00"})");
  EXPECT_TRUE(noStart.IsMaintenance(at(opened)));
  const auto noEnd = MaintenanceJson::Parse(R"({"opened_at":"2026/01/10 03:00:00","closed_at":"later"})");
  EXPECT_FALSE(noEnd.IsMaintenance(at(opened)));
}

TEST(MaintenanceJsonTest, ABodyOfAnotherFormIsAnError) {
  for (const char* body : {"", "[]", "not json", R"({"server":"yes"})", R"({"opened_at":5})"})
    EXPECT_THROW(MaintenanceJson::Parse(body), System::FormatException) << body;
  EXPECT_NO_THROW(MaintenanceJson::Parse("{}"));
}

TEST(MaintenanceAddressTest, HttpsOrLoopbackOnly) {
  struct Case {
    const char* url;
    bool allowed;
  };
  for (const Case& c : {Case{"https://cdn.example/m.json", true}, Case{"http://127.0.0.1:8080/m.json", true},
                        Case{"http://localhost/m.json", true}, Case{"http://cdn.example/m.json", false},
                        Case{"http://127.0.0.1.evil.example/m.json", false}, Case{"https://", false},
                        Case{"file:///etc/passwd", false}, Case{"", false}, Case{"ftp://cdn.example/m", false}})
    EXPECT_EQ(MaintenanceCheckStep::IsAllowedAddress(c.url), c.allowed) << c.url;
}

TEST(LoginDialogRowsTest, EveryDialogTheLoginOpensHasItsRow) {
  std::ifstream in(std::string(LUMEVA_CONTENT_MST) + "/dialog.csv");
  std::stringstream text;
  text << in.rdbuf();
  std::set<std::string> ids;
  std::string line;
  while (std::getline(text, line)) ids.insert(line.substr(0, line.find(',')));
  for (const char* id : {"ErrorTitle", "NetworkError_Title", "NetworkError_NotReachable_Retry", "Migration_Completed"})
    EXPECT_EQ(ids.count(id), 1u) << id;
}

}  // namespace

namespace {

using Entry = Tarsk::Login::DeleteExpiredMovieStep::Entry;
using Tarsk::Login::DeleteExpiredMovieStep;

// Five entries viewed at 100..500 (a viewed last), none expired at the safe date 0.
std::vector<Entry> FiveViewed() { return {{"a", 500}, {"b", 400}, {"c", 300}, {"d", 200}, {"e", 100}}; }

TEST(DeleteExpiredMovieTest, SurplusBeyondTheKeptCountGoesOldestFirstWithinTheLimit) {
  using V = std::vector<std::string>;
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(FiveViewed(), {}, {}, 3, 0, 10), (V{"d", "e"}));
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(FiveViewed(), {}, {}, 3, 0, 1), (V{"e"}));
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(FiveViewed(), {}, {}, 0, 0, 10), (V{"a", "b", "c", "d", "e"}));
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(FiveViewed(), {}, {}, 3, 0, 0), V{});
}

TEST(DeleteExpiredMovieTest, ExpiredAtTheSafeDateStaleFirstAndGoneBeyondTheLimit) {
  using V = std::vector<std::string>;
  // Viewed exactly at the safe date: expired, and deleted before the surplus.
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(FiveViewed(), {}, {}, 5, 200, 10), (V{"d", "e"}));
  // Stale story movies are kept at the end of the joined list, so the limit takes them first.
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(FiveViewed(), {}, {"s"}, 3, 0, 1), (V{"s"}));
  // A movie whose row is gone is deleted even with a limit of 0, once.
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(FiveViewed(), {"c", "c"}, {}, 5, 0, 0), (V{"c"}));
}

TEST(DeleteExpiredMovieTest, EqualViewTimesKeepTheHistoryOrderAsNewerFirst) {
  using V = std::vector<std::string>;
  const std::vector<Entry> history{{"x", 100}, {"y", 100}};
  EXPECT_EQ(DeleteExpiredMovieStep::SelectDeletions(history, {}, {}, 1, 0, 10), (V{"y"}));
}

}  // namespace
