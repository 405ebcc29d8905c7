/*
 * Runs the login flows against a scripted platform library and checks which callback ends each
 * flow, which native calls were made and whether the busy flag is down by then. A test scripts
 * answers by native method name, starts a flow with callbacks from a Flow recorder, pumps so that
 * queued answers arrive, then compares what was recorded. Calls without a script succeed with the
 * fixture's own answers. Call counts add up over a whole test, so later expectations in a test
 * include the earlier flows' calls.
 */
#include "mirqgamelib/LoginHelper.h"

#include <gtest/gtest.h>

#include "mirqgamelib/testing/GameLibTest.h"

namespace {

using namespace MirqGameLib;
using MirqGameLib::Testing::GameLibTest;
using MirqGameLib::Testing::ScriptedAnswer;

// Records how one flow ended. The callbacks capture this, so a Flow must stay in place and outlive
// the flow it is given to, including one whose answer is held.
struct Flow {
  std::vector<std::string> users;
  std::vector<std::int32_t> codes;
  int done = 0;
  // Starts true so that expecting false proves two things: a callback ran, and the flag was
  // already down inside it. Done() does not write it, so it says nothing about flows that end
  // there.
  bool busyAtEnd = true;
  OnValue<Xuid> User() {
    return [this](const Xuid& x) {
      busyAtEnd = LoginHelper::isInProgress();
      users.push_back(x.mXuid);
    };
  }
  OnDone Done() {
    return [this] { ++done; };
  }
  OnFailure Failed() {
    return [this](std::int32_t code, const std::string&) {
      busyAtEnd = LoginHelper::isInProgress();
      codes.push_back(code);
    };
  }
  // Sums every kind of ending: 0 means still running, and a flow that answered twice would give 2.
  int Ends() const { return static_cast<int>(users.size() + codes.size()) + done; }
};

class LoginHelperTest : public GameLibTest {};

// The two lists overlap: 3000 is in both, while 7004 is only a login error and 20 only an
// authorisation error.
TEST(LoginHelperCodes, AuthAndLoginErrorLists) {
  for (std::int32_t code : {4, 14, 15, 17, 18, 20, 3000, 8012, 40000}) EXPECT_TRUE(LoginHelper::isAuthError(code)) << code;
  for (std::int32_t code : {7002, 7003, 7004, 8073, 3000}) EXPECT_TRUE(LoginHelper::isLoginError(code)) << code;
  EXPECT_FALSE(LoginHelper::isAuthError(7004));
  EXPECT_FALSE(LoginHelper::isLoginError(20));
  EXPECT_EQ(LoginHelper::queryXuidRetryCount(), 3);
}

TEST_F(LoginHelperTest, AuthorizeAnswersTheUserIdAndASecondFlowMeanwhileIsRefused) {
  lib->Script("authorize", ScriptedAnswer::Held());
  Flow first, second;
  LoginHelper::authorize(first.User(), first.Failed());
  LoginHelper::signup("{}", second.User(), second.Failed());
  // Checked before any Pump, so the refusal has to arrive inside the signup call itself, while the
  // first flow stays unanswered.
  EXPECT_EQ(second.codes, std::vector<std::int32_t>{LoginHelper::ERROR_CODE_PROCESSING_IS_PROGRESS});
  EXPECT_EQ(first.Ends(), 0);
  lib->ReleaseHeld(ScriptedAnswer::OkWithoutData());
  Pump();
  EXPECT_EQ(first.users, std::vector<std::string>{"1001"});
  EXPECT_FALSE(first.busyAtEnd);
  // The user id is a second native call, made after authorize succeeds, and it passes on
  // queryXuidRetryCount().
  ASSERT_EQ(lib->CallsOf("queryXuid").size(), 1u);
  EXPECT_EQ(lib->CallsOf("queryXuid")[0].args["retryCount"], 3);
  EXPECT_EQ(lib->CallsOf("authorize")[0].args["payload"], "");
}

TEST_F(LoginHelperTest, AuthorizeWithoutLocalAuthorisationFailsWithoutAnyCall) {
  // An empty uuid is how the fixture shows that no authorisation is stored. The failure comes
  // without a Pump, since no native call is involved.
  lib->SetUuid("");
  Flow flow;
  LoginHelper::authorize(flow.User(), flow.Failed());
  EXPECT_EQ(flow.codes, std::vector<std::int32_t>{LoginHelper::ERROR_CODE_LOGIN_LOCAL_AUTH_NOT_FOUND_ERROR});
  EXPECT_FALSE(flow.busyAtEnd);
  EXPECT_EQ(lib->CountOf("authorize") + lib->CountOf("queryXuid") + lib->CountOf("updateUserToken"), 0);
  Flow again;  // the flag was released
  lib->SetUuid("uuid-1");
  LoginHelper::authorize(again.User(), again.Failed());
  Pump();
  EXPECT_EQ(again.users.size(), 1u);
}

TEST_F(LoginHelperTest, AChangedDeviceRenewsTheTokenInsteadOfAuthorising) {
  lib->SetDeviceChanged(true);
  // A script serves one call: the first renewal fails with 1000, and the second flow below gets
  // the default success.
  lib->Script("updateUserToken", ScriptedAnswer::Fail(1000));
  Flow flow;
  LoginHelper::authorize(flow.User(), flow.Failed());
  Pump();
  EXPECT_EQ(flow.codes, std::vector<std::int32_t>{1000});
  EXPECT_FALSE(flow.busyAtEnd);
  EXPECT_EQ(lib->CountOf("authorize"), 0);
  Flow ok;
  LoginHelper::authorize(ok.User(), ok.Failed());
  Pump();
  EXPECT_EQ(ok.users.size(), 1u);
  // The device still counts as changed after the failure, so the second attempt renews again: one
  // failed call plus one good one.
  EXPECT_EQ(lib->CountOf("updateUserToken"), 2);
}

TEST_F(LoginHelperTest, SignupDropsTheStoredAuthorisationFirst) {
  Flow flow;
  LoginHelper::signup(R"({"client_version":"1"})", flow.User(), flow.Failed());
  Pump();
  EXPECT_EQ(lib->ResetAuthorizationCount(), 1);
  // The payload reaches authorize unchanged, whereas a plain authorize() sends an empty one.
  EXPECT_EQ(lib->CallsOf("authorize")[0].args["payload"], R"({"client_version":"1"})");
  EXPECT_EQ(flow.users.size(), 1u);
}

TEST_F(LoginHelperTest, LoginByCodeVerifiesThenMigratesThenAnswersTheUserId) {
  Flow flow;
  LoginHelper::login("CODE", "pw", flow.User(), flow.Failed());
  Pump();
  EXPECT_EQ(flow.users, std::vector<std::string>{"1001"});
  EXPECT_FALSE(flow.busyAtEnd);
  ASSERT_EQ(lib->CallsOf("requestMigration").size(), 1u);
  // The verification result travels to requestMigration as text, so the token is searched for with
  // its quotes.
  EXPECT_NE(lib->CallsOf("requestMigration")[0].args["result"].get<std::string>().find("\"tok\""), std::string::npos);

  lib->Script("verifyMigrationCode", ScriptedAnswer::Fail(7004));
  Flow wrong;
  LoginHelper::login("CODE", "bad", wrong.User(), wrong.Failed());
  Pump();
  EXPECT_EQ(wrong.codes, std::vector<std::int32_t>{7004});
  EXPECT_FALSE(wrong.busyAtEnd);
  // Still 1 from the first login: a failed verification ends the flow before any migration is
  // requested.
  EXPECT_EQ(lib->CountOf("requestMigration"), 1);
}

TEST_F(LoginHelperTest, LoginBySocialAccountAndAFailingUserIdStep) {
  // Fails the last step, after verification has passed, to show that a late error also reaches the
  // caller and drops the flag.
  lib->Script("queryXuid", ScriptedAnswer::Fail(3000));
  Flow flow;
  LoginHelper::login(2, "acc", "tok", flow.User(), flow.Failed());
  Pump();
  EXPECT_EQ(flow.codes, std::vector<std::int32_t>{3000});
  EXPECT_FALSE(flow.busyAtEnd);
  EXPECT_EQ(lib->CallsOf("verifyMigration3rdPartyUserAccount")[0].args["accountId"], "acc");
}

TEST_F(LoginHelperTest, LinkingASocialAccountLinkedElsewhereMovesIt) {
  // One 8044 gives register, clear, register: two registrations and one clear, and the caller sees
  // only success.
  lib->Script("registerMigration3rdPartyUserAccount", ScriptedAnswer::Fail(8044));
  Flow moved;
  LoginHelper::registerLogin3rdPartyUserAccount(1, "acc", "tok", moved.Done(), moved.Failed());
  Pump();
  EXPECT_EQ(moved.done, 1);
  EXPECT_EQ(lib->CountOf("clearMigration3rdPartyUserAccount"), 1);
  EXPECT_EQ(lib->CountOf("registerMigration3rdPartyUserAccount"), 2);

  // With 8044 on both attempts the move is tried once and the second 8044 is reported, so there is
  // no endless loop. The clear count rises to 2.
  lib->Script("registerMigration3rdPartyUserAccount", ScriptedAnswer::Fail(8044));
  lib->Script("registerMigration3rdPartyUserAccount", ScriptedAnswer::Fail(8044));
  Flow twice;
  LoginHelper::registerLogin3rdPartyUserAccount(1, "acc", "tok", twice.Done(), twice.Failed());
  Pump();
  EXPECT_EQ(twice.codes, std::vector<std::int32_t>{8044});

  // Another code, here 1000, is passed on without clearing, which is why the clear count stays at
  // 2.
  lib->Script("registerMigration3rdPartyUserAccount", ScriptedAnswer::Fail(1000));
  Flow other;
  LoginHelper::registerLogin3rdPartyUserAccount(1, "acc", "tok", other.Done(), other.Failed());
  Pump();
  EXPECT_EQ(other.codes, std::vector<std::int32_t>{1000});
  EXPECT_EQ(lib->CountOf("clearMigration3rdPartyUserAccount"), 2);
}

TEST_F(LoginHelperTest, CredentialCallsAndLogoutDoNotTakeTheBusyFlag) {
  // Holding the answer keeps the flag up while the other calls run, so a call that needed the flag
  // would fail here with 17219.
  lib->Script("authorize", ScriptedAnswer::Held());
  Flow busy, id, pw;
  LoginHelper::authorize(busy.User(), busy.Failed());
  LoginHelper::requestLoginID([&](const std::string&) { ++id.done; }, id.Failed());
  LoginHelper::registerLoginPassword("pw", pw.Done(), pw.Failed());
  LoginHelper::logout();
  Pump();
  EXPECT_EQ(lib->CallsOf("requestMigrationCode")[0].args["renew"], 0);
  EXPECT_EQ(id.done, 1);
  EXPECT_EQ(pw.done, 1);
  // This one reset comes from logout; authorize itself drops nothing.
  EXPECT_EQ(lib->ResetAuthorizationCount(), 1);
  EXPECT_TRUE(LoginHelper::isInProgress());
  // Logging out does not end the running flow: it still waits for its own answer and then fails
  // with 20.
  lib->ReleaseHeld(ScriptedAnswer::Fail(20));
  Pump();
  EXPECT_EQ(busy.codes, std::vector<std::int32_t>{20});
  EXPECT_FALSE(LoginHelper::isInProgress());
}

}  // namespace
