/*
 * Drives the facade against a scripted game library and a scripted dialog, both supplied by the
 * base fixture. A test scripts an answer for a named library call, starts the operation, and calls
 * Pump to let queued answers arrive. It then presses dialog buttons where the player has to
 * choose. Outcomes are read from the callbacks' notes, the ids of opened dialogs and the library's
 * record of calls. A scripted answer serves one call, so a repeated call meets the default answer
 * and can succeed.
 */
#include "tarsk/platform/MngMGLData.h"

#include <gtest/gtest.h>

#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/mgl/MGLConfig.h"
#include "tarsk/mgl/testing/MGLTest.h"

namespace {

using namespace Tarsk;
using MirqGameLib::Testing::ScriptedAnswer;
using Tarsk::MGL::SocialPlatform;

class MngMGLDataTest : public MGL::Testing::MGLTest {
 protected:
  // Callback notes in order of arrival. Comparing the whole vector proves both which callback ran
  // and that no second one did, so a test clears it before reusing it for a new phase.
  std::vector<std::string> events;
  // The returned action holds a pointer to the fixture, so it must not run after the test object
  // is gone.
  System::Action<> Note(std::string what) {
    return [this, what] { events.push_back(what); };
  }
};

TEST_F(MngMGLDataTest, DeviceChangeCheck) {
  std::optional<bool> changed;
  MngMGLData::CheckDeviceChanged([&changed](bool c) { changed = c; }, Note("error"));
  // No Pump comes before this check: an unchanged device is answered inside the call and opens no
  // dialog.
  EXPECT_EQ(changed, false);
  EXPECT_TRUE(dialog->opened.empty());

  lib->SetDeviceChanged(true);
  MngMGLData::CheckDeviceChanged([&changed](bool c) { changed = c; }, Note("error"));
  // Button 0 declines the move to this device and ends in the error path, without a Pump.
  ASSERT_TRUE(dialog->Press(0));
  EXPECT_EQ(events, std::vector<std::string>{"error"});

  changed.reset();
  MngMGLData::CheckDeviceChanged([&changed](bool c) { changed = c; }, Note("error"));
  // Button 1 registers this device. That is a library request, so its answer needs the Pump that
  // follows.
  ASSERT_TRUE(dialog->Press(1));
  Pump();
  EXPECT_EQ(changed, true);
  EXPECT_EQ(lib->CountOf("updateUserToken"), 1);

  // The registration fails and the player gives up: the check ends in its error path.
  lib->Script("updateUserToken", ScriptedAnswer::Fail(8011));
  events.clear();
  MngMGLData::CheckDeviceChanged([&changed](bool c) { changed = c; }, Note("error"));
  ASSERT_TRUE(dialog->Press(1));
  Pump();
  // Two dialogs stand between the failure and the caller: the request's own error dialog, given up
  // with button 1, then the notice that registration failed. The error callback runs once, after
  // the second is closed.
  EXPECT_EQ(dialog->CurrentId(), "ErrorStay");
  ASSERT_TRUE(dialog->Press(1));
  EXPECT_EQ(dialog->CurrentId(), "Migration_ErrorRegisterNewDevice");
  ASSERT_TRUE(dialog->Press(0));
  EXPECT_EQ(events, std::vector<std::string>{"error"});
  EXPECT_TRUE(Idle());
}

TEST_F(MngMGLDataTest, AuthorisationAndUserId) {
  Network::ClientInfo info;
  info.ClientVersion = "3.1.0";
  Network::ClientInfoPort::Set(info);
  // Code 20 has its own callback: the caller hears that the account has migrated and no dialog
  // opens. Code 10006 below goes to the common error handling instead, which shows the maintenance
  // dialog.
  lib->Script("authorize", ScriptedAnswer::Fail(20));
  MngMGLData::SendAuthPayment(Note("done"), Note("migrated"), Note("error"));
  Pump();
  EXPECT_EQ(events, std::vector<std::string>{"migrated"});
  EXPECT_TRUE(dialog->opened.empty());
  EXPECT_EQ(lib->CallsOf("authorize").at(0).args["payload"], R"({"client_version":"3.1.0"})");

  lib->Script("authorize", ScriptedAnswer::Fail(10006));
  MngMGLData::SendAuthPayment(Note("done"), Note("migrated"), Note("error"));
  Pump();
  EXPECT_EQ(dialog->OpenedIds(), std::vector<std::string>{"Maintenance"});

  // A user-id time-out with a saved user id: at once; without one, the authorisation is reset first.
  events.clear();
  // The saved id decides how a time-out (3000) is treated. With 42 saved the authorisation is
  // kept; with 0, which counts as no saved id, it is reset once before the same callback runs.
  MngSaveData::UserSaveData().UserID(42);
  lib->Script("queryXuid", ScriptedAnswer::Fail(3000));
  MngMGLData::SendGetUserId(nullptr, Note("timeout"), Note("error"));
  Pump();
  EXPECT_EQ(events, std::vector<std::string>{"timeout"});
  EXPECT_EQ(lib->CountOf("resetAuthorizationWith"), 0);
  MngSaveData::UserSaveData().UserID(0);
  lib->Script("queryXuid", ScriptedAnswer::Fail(3000));
  MngMGLData::SendGetUserId(nullptr, Note("timeout"), Note("error"));
  Pump();
  EXPECT_EQ(events, (std::vector<std::string>{"timeout", "timeout"}));
  EXPECT_EQ(lib->CountOf("resetAuthorizationWith"), 1);

  std::string userId;
  MngMGLData::SendGetUserId([&userId](const ReceiveMGLGetUserIdR& r) { userId = r.user_id; }, nullptr, nullptr);
  Pump();
  EXPECT_EQ(userId, "1001");
  EXPECT_TRUE(Idle());
}

TEST_F(MngMGLDataTest, AgeHistoryAndIdentity) {
  // The facade takes isAdult while the library takes isMinor, so true must arrive as false. The
  // date is sent zero-padded, as 2000-01-02.
  MngMGLData::SendRegisterAge(true, std::chrono::year_month_day{std::chrono::year{2000}, std::chrono::month{1},
                                                                 std::chrono::day{2}},
                              Note("registered"), Note("error"));
  // The page number becomes an offset: length 20 times page 3 gives 60. A negative page is held at
  // 0 instead of giving -20.
  MngMGLData::SendGetPaymentLog(20, 3, nullptr, nullptr);
  MngMGLData::SendGetPaymentLog(20, -1, nullptr, nullptr);
  Pump();
  EXPECT_EQ(lib->CallsOf("registerAge").at(0).args["isMinor"], false);
  EXPECT_EQ(lib->CallsOf("registerAge").at(0).args["birthDay"], "2000-01-02");
  EXPECT_EQ(events, std::vector<std::string>{"registered"});
  const auto history = lib->CallsOf("queryHistory");
  EXPECT_EQ(history.at(0).args, (nlohmann::json{{"offset", 60}, {"limit", 20}}));
  EXPECT_EQ(history.at(1).args["offset"], 0);

  std::vector<bool> deleted;
  lib->SetUuid("");
  MngMGLData::DeleteUserData([&deleted](bool ok) { deleted.push_back(ok); });
  lib->SetUuid("uuid-1");
  MngMGLData::DeleteUserData([&deleted](bool ok) { deleted.push_back(ok); });
  Pump();
  // Both deletions report success, yet the count below shows that just one of them reached the
  // library.
  EXPECT_EQ(deleted, (std::vector<bool>{true, true}));
  EXPECT_EQ(lib->CountOf("resetAuthorizationWith"), 1);

  // The configuration goes in before InitPayment, which takes the application id from it.
  MngMGLData::SetServerType(std::make_shared<MGL::MGLConfig>("app-7", "secret"));
  MngMGLData::InitPayment();
  EXPECT_EQ(lib->CallsOf("initializePayment").at(0).args["appId"], "app-7");
  EXPECT_EQ(lib->CallsOf("initializePayment").at(0).args["config"]["gamelib_version"], "2.4.14");
  EXPECT_EQ(lib->CallsOf("keywordInitialize").at(0).args["config"].count("ujevv"), 0u);
}

TEST_F(MngMGLDataTest, MigrationAndSocialAccounts) {
  lib->Script("requestMigration3rdPartyUserAccount",
              ScriptedAnswer::Ok({{"accounts", {{{"platform", 2}, {"status", 1}}, {{"platform", 3}, {"status", 0}}}}}));
  std::optional<std::vector<SocialPlatform>> platforms;
  MngMGLData::GetRegisteredPlatformList([&platforms](const auto& p) { platforms = p; }, nullptr);
  Pump();
  ASSERT_TRUE(platforms);
  // Platform 3 is in the answer with status 0 and is left out; platform 2 with status 1 is the one
  // that counts as registered.
  EXPECT_EQ(*platforms, std::vector<SocialPlatform>{SocialPlatform::Twitter});

  // Code 7004 goes to the retry callback without a dialog, leaving the caller to ask for the code
  // again.
  lib->Script("verifyMigrationCode", ScriptedAnswer::Fail(7004));
  MngMGLData::SendCheckMigration("code", "pw", nullptr, Note("retry"), Note("error"));
  Pump();
  EXPECT_EQ(events, std::vector<std::string>{"retry"});
  EXPECT_TRUE(dialog->opened.empty());

  std::vector<std::uint64_t> ids;
  MngMGLData::SendApplyMigration(MirqGameLib::MigrationVerifyResult(R"({"src_x_uid": "12345"})"),
                                 [&ids](std::uint64_t id) { ids.push_back(id); }, nullptr);
  MngMGLData::SendApplyMigration(MirqGameLib::MigrationVerifyResult(R"({"src_x_uid": ""})"),
                                 [&ids](std::uint64_t id) { ids.push_back(id); }, nullptr);
  Pump();
  // The id arrives as a number. Text that is not a decimal id still ends in success, with 0, so
  // callers have to tell 0 from a real id.
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{12345, 0}));

  // Answers a login inside the call and logs the order of logins and logouts, which the library's
  // own call record does not show.
  struct Kit final : MGL::ISocialKit {
    std::vector<std::string> log;
    void Init() override {}
    void Login(SocialPlatform, System::Action<const MGL::SocialUserAccount&> ok,
               System::Action<std::int32_t, const std::string&>) override {
      log.push_back("login");
      ok.Invoke({"account", "token"});
    }
    void Logout(SocialPlatform) override { log.push_back("logout"); }
  };
  auto kit = std::make_shared<Kit>();
  MGL::SocialKitPort::Set(kit);
  // Linked elsewhere: the player moves the link; the link is cleared and made again.
  lib->Script("registerMigration3rdPartyUserAccount", ScriptedAnswer::Fail(8044));
  events.clear();
  MngMGLData::SendSocialKitLoginOut(SocialPlatform::Google, true, Note("linked"), Note("error"));
  Pump();
  EXPECT_EQ(dialog->CurrentId(), "Register3rdPartyAccountAlreadyRegistedAcountConfirm");
  ASSERT_TRUE(dialog->Press(1));
  Pump();
  EXPECT_EQ(events, std::vector<std::string>{"linked"});
  EXPECT_EQ(lib->CountOf("clearMigration3rdPartyUserAccount"), 1);
  EXPECT_EQ(lib->CountOf("registerMigration3rdPartyUserAccount"), 2);
  EXPECT_EQ(lib->CallsOf("registerMigration3rdPartyUserAccount").at(1).args["accessToken"], "token");
  // Moving the link runs the login a second time before registering again; the sign-out comes
  // once, at the end.
  EXPECT_EQ(kit->log, (std::vector<std::string>{"login", "login", "logout"}));

  // The player keeps the other link: the operation ends in its error path, signed out.
  lib->Script("registerMigration3rdPartyUserAccount", ScriptedAnswer::Fail(8044));
  events.clear();
  MngMGLData::SendSocialKitLoginOut(SocialPlatform::Google, true, Note("linked"), Note("error"));
  Pump();
  ASSERT_TRUE(dialog->Press(0));
  EXPECT_EQ(events, std::vector<std::string>{"error"});
  // The log still holds the first half's entries, so just its last one is checked.
  EXPECT_EQ(kit->log.back(), "logout");

  std::uint64_t moved = 0;
  MngMGLData::SendApplyMigrationForSns(SocialPlatform::Line, [&moved](std::uint64_t id) { moved = id; }, nullptr);
  Pump();
  EXPECT_EQ(moved, 777u);
  EXPECT_TRUE(Idle());
}

TEST_F(MngMGLDataTest, KeywordFilterOnAndOff) {
  std::vector<int> verdicts;
  auto take = [&verdicts](MirqGameLib::KeywordFilter::Result r) { verdicts.push_back(static_cast<int>(r)); };
  lib->Script("filterWithBase64EncodedString", ScriptedAnswer::Ok({{"filter_status", 0}}));
  MngMGLData::SendGeteNGWordList(Note("list"), Note("error"));
  // Both requests are started before a single Pump, so the judgement is queued while the list
  // request is still open.
  MngMGLData::SendNgWord("bad", take, Note("error"));
  Pump();
  EXPECT_EQ(verdicts, std::vector<int>{0});
  EXPECT_EQ(events, std::vector<std::string>{"list"});

  // A failed judgement shows the error, then the caller's error path; nothing stays held.
  lib->Script("filterWithBase64EncodedString", ScriptedAnswer::Fail(4242));
  MngMGLData::SendNgWord("x", take, Note("error"));
  Pump();
  ASSERT_TRUE(dialog->Press(1));
  EXPECT_EQ(events, (std::vector<std::string>{"list", "error"}));
  EXPECT_TRUE(Idle());

  // With the filter switched off the verdict, 2, is delivered inside the call, so no Pump follows.
  MngMGLData::IsEnableKeyWord(false);
  MngMGLData::SendNgWord("x", take, nullptr);
  EXPECT_EQ(verdicts, (std::vector<int>{0, 2}));
}

}  // namespace
