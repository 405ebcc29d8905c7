/*
 * Runs requests against scripted library answers and checks what each run leaves behind. Execute
 * starts a request, Pump delivers the library's answer and the completion callback records the
 * outcome, so callbacks are registered before Execute and results are read after Pump. The failure
 * tests go further: ErrorCall may open a dialog, and a Press on it ends in a cancel, a reset or a
 * retry. The keyword authorisation and the social sign-in do not go through the library here and
 * complete inside Execute.
 */
#include "tarsk/mgl/MGLRequest.h"

#include <gtest/gtest.h>

#include "tarsk/mgl/Requests.h"
#include "tarsk/mgl/testing/MGLTest.h"

namespace {

using namespace Tarsk::MGL;
using MirqGameLib::Testing::ScriptedAnswer;
using Tarsk::MGL::Testing::MGLTest;

class MGLRequestTest : public MGLTest {
 protected:
  // The callbacks write here through a captured reference, so a Run has to stay in scope for as
  // long as its request can still complete or be cancelled. lastCode starts at -1 so that a 0
  // proves the callback ran.
  struct Run {
    int completions = 0;
    int cancels = 0;
    std::int32_t lastCode = -1;
    bool lastSuccess = false;
  };
  // Starts a balance query that calls ErrorCall on every failure.
  std::shared_ptr<Payment::MGLQueryBalance> Start(Run& run) {
    auto request = Make<Payment::MGLQueryBalance>();
    request->OnCancel = [&run] { ++run.cancels; };
    request->OnCompleted([&run](Payment::MGLQueryBalance& req, const Payment::MGLQueryBalance::Result& result) {
      ++run.completions;
      run.lastCode = result.ResponceCode();
      run.lastSuccess = result.IsSuccess();
      // The counters are written before ErrorCall, which may cancel on the spot when the code has
      // a silent row.
      if (result.IsError()) req.ErrorCall();
    });
    request->Execute();
    return request;
  }
};

TEST_F(MGLRequestTest, ASuccessLeavesNoLockAndCodeZero) {
  Run run;
  auto request = Start(run);
  // Execute takes the lock and the indicator itself, so both read 1 before Pump has delivered
  // anything.
  EXPECT_EQ(Tarsk::Network::InputLock::Count(), 1);
  EXPECT_EQ(Tarsk::Network::LoadingIndicator::Count(), 1);
  Pump();
  EXPECT_EQ(run.completions, 1);
  EXPECT_TRUE(run.lastSuccess);
  EXPECT_EQ(run.lastCode, 0);
  EXPECT_FALSE(request->GetResult().IsError());
  EXPECT_TRUE(Idle());
  EXPECT_EQ(lib->CallsOf("queryBalance").at(0).args["days"], -1);
}

TEST_F(MGLRequestTest, ErrorHandlingByMasterRow) {
  // Each row is one failure and its expected end. For example, 4243 has no master row and its
  // record has level 2, so ErrorTitle opens and button 1 gives one reset and no cancel; 4242 with
  // level 1 gets ErrorStay, where the same button cancels.
  struct Case {
    const char* name;
    std::int32_t code;
    std::int32_t level;  // of the library's error record
    bool force;
    // Button 0 ends in a cancel in each row that presses it. What button 1 does depends on the
    // dialog: a reset on Maintenance and ErrorTitle, a cancel on StayOther and ErrorStay.
    int press;  // button pressed on the dialog, -1 none
    std::vector<std::string> dialogs;
    int completions, cancels, resets;
  } cases[] = {
      {"silent row", 17214, 1, false, -1, {}, 1, 1, 0},
      {"silent row forced", 17214, 1, true, 0, {"NotPermitted"}, 1, 1, 0},
      {"reset row", 10006, 1, false, 1, {"Maintenance"}, 1, 0, 1},
      {"stay other code, button", 5555, 1, false, 1, {"StayOther"}, 1, 1, 0},
      {"stay other code, escape", 5555, 1, false, 0, {"StayOther"}, 1, 1, 0},
      {"network error, escape", 1000, 1, false, 0, {"NetworkError"}, 1, 1, 0},
      {"no row, warning", 4242, 1, false, 1, {"ErrorStay"}, 1, 1, 0},
      {"no row, error level", 4243, 2, false, 1, {"ErrorTitle"}, 1, 0, 1},
      {"unreadable answer, error level", 90001, 2, false, 1, {"ErrorStay"}, 1, 1, 0},
  };
  for (const auto& c : cases) {
    // The rows share one fixture, so dialogs, resets and the force list are cleared first;
    // otherwise a row would also count what earlier rows left.
    dialog->opened.clear();
    resets = 0;
    MGLErrorInfo::ClearForceErrorCodeTypes();
    if (c.force) MGLErrorInfo::AddForceErrorCodeTypes(c.code);
    lib->SetErrorLevel(c.code, c.level);
    lib->Script("queryBalance", ScriptedAnswer::Fail(c.code, "lib"));
    Run run;
    auto request = Start(run);
    Pump();
    // The unforced silent row opens nothing to press, yet its cancel is still expected.
    if (c.press >= 0) {
      EXPECT_TRUE(dialog->Press(c.press)) << c.name;
    }
    EXPECT_EQ(dialog->OpenedIds(), c.dialogs) << c.name;
    EXPECT_EQ(run.completions, c.completions) << c.name;
    EXPECT_EQ(run.cancels, c.cancels) << c.name;
    EXPECT_EQ(resets, c.resets) << c.name;
    EXPECT_TRUE(Idle()) << c.name;
    if (!c.dialogs.empty() && c.dialogs[0] == "StayOther") {
      EXPECT_EQ(dialog->opened[0].parameters, std::vector<std::string>{"5555"});
    }
    if (!c.dialogs.empty() && c.dialogs[0] == "ErrorTitle") {
      EXPECT_EQ(dialog->opened[0].parameters,
                std::vector<std::string>{"システムに内部エラーが発生しました。エラーコード:4243"});
      // The dialog came from the record's level alone, and showing it must not put the code on the
      // force list.
      EXPECT_FALSE(MGLErrorInfo::Contains(4243));
    }
  }
}

TEST_F(MGLRequestTest, ANetworkErrorIsRetriedFromItsDialogAndCompletesAgain) {
  // One failure is scripted, so it answers only the first call; the retry gets the library's
  // normal answer and succeeds.
  lib->Script("queryBalance", ScriptedAnswer::Fail(1000));
  Run run;
  auto request = Start(run);
  Pump();
  EXPECT_EQ(run.lastCode, 1000);
  ASSERT_TRUE(dialog->Press(1));
  // The press has already started the second run, which holds the lock again until the next Pump.
  EXPECT_EQ(Tarsk::Network::InputLock::Count(), 1);
  Pump();
  // The retry runs the same request with the same callback, so the count goes from 1 to 2, and a
  // retry does not count as a cancel.
  EXPECT_EQ(run.completions, 2);
  EXPECT_TRUE(run.lastSuccess);
  EXPECT_EQ(run.cancels, 0);
  EXPECT_TRUE(Idle());
}

TEST_F(MGLRequestTest, ForceListAndDispose) {
  // The force list counts duplicates. Two adds and one remove leave one entry, so 7 is still
  // found; another add makes two, and RemoveAllForceErrorCodeTypes drops both.
  MGLErrorInfo::AddForceErrorCodeTypes(7);
  MGLErrorInfo::AddForceErrorCodeTypes(7);
  MGLErrorInfo::RemoveForceErrorCodeTypes(7);
  EXPECT_TRUE(MGLErrorInfo::Contains(7));
  MGLErrorInfo::AddForceErrorCodeTypes(7);
  MGLErrorInfo::RemoveAllForceErrorCodeTypes(7);
  EXPECT_FALSE(MGLErrorInfo::Contains(7));

  Run run;
  auto request = Start(run);
  Pump();
  request->Dispose();
  // Dispose also clears the result of the finished run, so the request no longer reports itself as
  // done.
  EXPECT_FALSE(request->GetResult().IsDone());
  request->Retry();
  Pump();
  EXPECT_EQ(run.completions, 1);  // the callback went with Dispose
  EXPECT_TRUE(Idle());

  // A silent failure without OnCancel ends quietly.
  lib->Script("queryBalance", ScriptedAnswer::Fail(17214));
  auto quiet = Make<Payment::MGLQueryBalance>();
  quiet->OnCompleted([](Payment::MGLQueryBalance& r, const auto&) { r.ErrorCall(); });
  quiet->Execute();
  Pump();
  EXPECT_TRUE(dialog->opened.empty());
  EXPECT_TRUE(Idle());
}

TEST_F(MGLRequestTest, WhatTheRequestsSend) {
  using namespace std::chrono;
  // The second argument is isAdult, while the library is sent isMinor, so false here must arrive
  // as true below.
  Make<Payment::MGLRegisterAge>(year_month_day{year{2001}, month{3}, day{5}}, false)->Execute();
  Make<Payment::MGLGetUser>()->Execute();
  Make<Payment::MGLRequestMigrationCode>()->Execute();
  Pump();
  const auto age = lib->CallsOf("registerAge").at(0).args;
  EXPECT_EQ(age["isMinor"], true);
  EXPECT_EQ(age["birthDay"], "2001-03-05");
  // The 4 is MGLGetUser's RETRY_COUNT, passed along in a single call.
  EXPECT_EQ(lib->CallsOf("queryXuid").at(0).args["retryCount"], 4);
  EXPECT_EQ(lib->CallsOf("requestMigrationCode").at(0).args["renew"], 0);
  EXPECT_EQ(Payment::MGLRegisterAge(year_month_day{year{2000}, month{1}, day{2}}, true).BirthDay(), "2000-01-02");
  EXPECT_TRUE(Payment::MGLVerifyMigrationCode::CanRetry(7004));
  EXPECT_FALSE(Payment::MGLVerifyMigrationCode::CanRetry(7005));
  EXPECT_EQ(MGLPaymentPayload{{"3.1.0"}}.ToJson(), R"({"client_version":"3.1.0"})");

  // A user-token failure resets the authorisation once, before the completion callback.
  lib->Script("updateUserToken", ScriptedAnswer::Fail(8011));
  // The reset count is read inside the callback, so a 1 proves the reset came first; a reading
  // after Pump could not show the order. The -1 would remain if the callback never ran.
  int resetsSeen = -1;
  auto token = Make<Payment::MGLUpdateUserToken>();
  token->OnCompleted([this, &resetsSeen](auto&, const auto&) { resetsSeen = lib->ResetAuthorizationCount(); });
  token->Execute();
  Pump();
  EXPECT_EQ(resetsSeen, 1);

  // An order that needs a caution completes with IsAlert.
  lib->SetProducts({{"gem", "Gem", 120, 10, true}, {"plain", "Plain", 120, 10, false}});
  // The product list is fetched and pumped before the orders name its ids. Its answer is not
  // checked, hence the null callbacks.
  MirqGameLib::Payment::queryProductList(nullptr, nullptr);
  Pump();
  auto caution = Make<Payment::MGLQueryOrder>("gem");
  auto plain = Make<Payment::MGLQueryOrder>("plain");
  caution->Execute();
  plain->Execute();
  Pump();
  EXPECT_TRUE(caution->IsAlert);
  EXPECT_TRUE(caution->GetResult().IsSuccess());
  EXPECT_FALSE(plain->IsAlert);
}

TEST_F(MGLRequestTest, KeywordRequestsEndEitherWay) {
  bool authorised = false;
  auto auth = Make<Keyword::MGLAuth>(MGLKeywordPayload{{"3.1.0"}, "42"});
  auth->OnCompleted([&authorised](auto&, const auto& result) { authorised = result.IsSuccess(); });
  auth->Execute();
  // There is no Pump before this check because the request completes within Execute.
  EXPECT_TRUE(authorised);
  EXPECT_TRUE(lib->Calls().empty());

  // A failed judgement releases the lock and completes with the error.
  lib->Script("filterWithBase64EncodedString", ScriptedAnswer::Fail(1000));
  std::int32_t code = -1;
  auto filter = Make<Keyword::MGLWordFiltering>("text");
  filter->OnCompleted([&code](auto&, const auto& result) { code = result.ResponceCode(); });
  filter->Execute();
  Pump();
  EXPECT_EQ(code, 1000);
  EXPECT_TRUE(Idle());

  // Two judgements at once each complete with their own verdict.
  lib->Script("filterWithBase64EncodedString", ScriptedAnswer::Held());
  // One held answer is queued for each request, so both stay open together and the loading
  // indicator counts 2.
  lib->Script("filterWithBase64EncodedString", ScriptedAnswer::Held());
  std::vector<int> verdicts;
  for (int i = 0; i < 2; ++i) {
    auto f = Make<Keyword::MGLWordFiltering>("t");
    f->OnCompleted([&verdicts](auto&, const auto& result) {
      // A failure is stored as its negated code, for example -1000, so it cannot be mistaken for a
      // filter status such as 1.
      verdicts.push_back(result.IsSuccess() ? static_cast<int>(*result.Result()) : -result.ResponceCode());
    });
    f->Execute();
  }
  EXPECT_EQ(Tarsk::Network::LoadingIndicator::Count(), 2);
  lib->ReleaseHeld(ScriptedAnswer::Ok({{"filter_status", 1}}));
  Pump();
  EXPECT_EQ(verdicts, (std::vector<int>{1, 1}));
  EXPECT_TRUE(Idle());
}

TEST_F(MGLRequestTest, SocialSignIn) {
  // This kit answers inside Login, so the test needs no Pump. The log keeps the order of calls.
  struct Kit final : ISocialKit {
    bool succeed = true;
    std::vector<std::string> log;
    void Init() override { log.push_back("init"); }
    void Login(SocialPlatform p, System::Action<const SocialUserAccount&> ok,
               System::Action<std::int32_t, const std::string&> fail) override {
      log.push_back("login " + std::to_string(static_cast<int>(p)));
      if (succeed)
        ok.Invoke({"user", "token"});
      else
        fail.Invoke(9, "no");
    }
    void Logout(SocialPlatform p) override { log.push_back("logout " + std::to_string(static_cast<int>(p))); }
  };
  auto kit = std::make_shared<Kit>();
  SocialKitPort::Set(kit);
  auto ok = Make<SocialKit::MGLLogin>(SocialPlatform::Twitter);
  ok->Execute();
  EXPECT_TRUE(ok->GetResult().IsSuccess());
  EXPECT_EQ(ok->AccountId, "user");
  EXPECT_EQ(ok->AccessToken, "token");

  kit->succeed = false;
  auto failed = Make<SocialKit::MGLLogin>(SocialPlatform::Line);
  std::vector<std::string> atCompletion;
  // The log is copied at the moment of completion, so its last entry shows that the sign-out came
  // before the callback. Line has the value 4, hence "logout 4".
  failed->OnCompleted([&atCompletion, kit](auto&, const auto&) { atCompletion = kit->log; });
  failed->Execute();
  EXPECT_EQ(atCompletion.back(), "logout 4");
  EXPECT_TRUE(failed->AccountId.empty());
  EXPECT_TRUE(Idle());
}

}  // namespace
