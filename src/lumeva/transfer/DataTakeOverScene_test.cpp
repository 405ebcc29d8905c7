/*
 * Drives the take-over overlay through simulated clicks, with the platform library, the social kit
 * and the API server replaced by scriptable test doubles. An answer is scripted before the click
 * that needs it, and RunUntil then waits for the dialog that should follow. Three counters in the
 * fixture tell the outcomes apart: a cancelled overlay, a renewed login and an application reset.
 * The saved account is checked by loading the record again, so the tests see what was stored and
 * not the object in memory. The last test skips the overlay and calls the save data replacement
 * directly.
 */
#include "lumeva/transfer/DataTakeOverScene.h"

#include <gtest/gtest.h>

#include "engine/net/WebRequest.h"
#include "lumeva/transfer/TransferScenes.h"
#include "lumeva/transfer/testing/TransferTesting.h"
#include "peers/api/ApiPeer.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/data/save/MngSaveData.h"
#include "tarsk/data/save/UserSaveData.h"
#include "tarsk/masterdata/ResultCodeMstTable.h"
#include "tarsk/network/NetworkSecrets.h"
#include "tarsk/network/Protocol.h"
#include "tarsk/network/testing/TransportTest.h"
#include "tarsk/platform/MngMGLData.h"
#include "tarsk/system/TarskUtils.h"

namespace {

using namespace Lumeva;
using MirqGameLib::Testing::ScriptedAnswer;

// The overlay against the scriptable platform library and the API test peer.
class TakeOverTest : public Testing::PeerTransferTest {
 protected:
  // The base setup runs first, then the reset and the renewed login are swapped for counters. The
  // login double calls its success callback at once and ignores the error callback, so no transfer
  // here stops at the login step.
  void SetUp() override {
    PeerTransferTest::SetUp();
    Tarsk::TarskUtils::SetResetApplicationRoutine([this] { ++resets; });
    Transfer::SetRenewLogin([this](System::Action<> done, System::Action<>) {
      ++logins;
      done.Call();
    });
  }
  // Scripts a single user_migration answer. Answers are used up in the order they were scripted,
  // so a test that shows two accounts calls this twice, the account being taken over first.
  void AnswerMigration(const char* name, int rank) {
    ::Testing::ApiAnswer answer;
    answer.dataJson = nlohmann::json{{"user_name", name}, {"user_rank", rank}}.dump();
    peer->Script("user_migration", answer);
  }

  DataTakeOverScene* Scene() { return DataTakeOverScene::Instance(); }
  // Helpers that use ASSERT macros must return void, because a failed ASSERT is a plain return. It
  // ends the helper and not the test that called it.
  void OpenOverlay() {
    DataTakeOverScene::Open([this] { ++left; });
    // Scene() is tested first because Instance() can still be null while the scene loads.
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->InfoDialog()->IsOpened(); }));
    Settle();
    EXPECT_FALSE(Scene()->IsCommonOkShown());
  }
  // Must start on the info page, with any special verifyMigrationCode answer already scripted. It
  // returns right after the OK click without waiting, because callers expect different results:
  // the confirmation, a retry message or an error.
  void EnterCode(const std::string& id, const std::string& password) {
    Scene()->InfoDialog()->TakeOverButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return Scene()->InputDialog()->IsOpened(); }));
    Settle();
    EXPECT_TRUE(Scene()->IsCommonOkShown());
    Type(Scene()->InputDialog()->IdInput(), id);
    Scene()->InputDialog()->IdInput()->onEndEdit.Invoke(id);
    Type(Scene()->InputDialog()->PasswordInput()->Field(), password);
    Scene()->InputDialog()->OkButton()->SimulateClick();
  }
  // An account already played on this device.
  static void SaveUser(std::uint64_t userId) {
    auto& user = Tarsk::MngSaveData::UserSaveData();
    user.IsInit(true);
    user.UserID(userId);
    ASSERT_TRUE(user.Save());
  }
  // Works from the info page or while the overlay is still on its way back to it, since it waits
  // for that page before pressing escape.
  void LeaveByCancel() {
    ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
    Settle();
    Scene()->InfoDialog()->OnClickEscapeButton();
    ASSERT_TRUE(RunUntil([&] { return left == 1; }));
    // Keeps the loop running after the first callback: a second call would raise left to 2 and
    // fail the next check.
    Settle(30);
    EXPECT_EQ(left, 1);
  }

  // left counts the callback given to Open, resets the application resets, logins the renewed
  // logins.
  int left = 0, resets = 0, logins = 0;
};

// name becomes the test's suffix. hasAccount decides whether user 1001 is saved beforehand and
// whether a second panel is expected.
struct DeviceCase {
  const char* name;
  bool hasAccount;
};

class TakeOverByCodeTest : public TakeOverTest, public ::testing::WithParamInterface<DeviceCase> {};

// With an account, two user_migration requests fill two panels; on a fresh device one request
// fills one panel. The rest of the path is the same for both cases.
TEST_P(TakeOverByCodeTest, ConfirmsBothAccountsAppliesReplacesTheSaveDataAndResets) {
  auto& user = Tarsk::MngSaveData::UserSaveData();
  user.IsInit(GetParam().hasAccount);
  user.UserID(GetParam().hasAccount ? 1001 : 0);
  user.UserName("Old name");
  ASSERT_TRUE(user.Save());
  if (!GetParam().hasAccount) lib->SetUuid("");
  AnswerMigration("Rin", 88);
  // Used only when the device has an account; otherwise just the first answer is requested.
  AnswerMigration("Mio", 12);
  lib->Script("verifyMigrationCode", ScriptedAnswer::Ok({{"migration_token", "tok"}, {"src_uuid", "u"}, {"src_x_uid", "12345"},
                                                          {"balance_charge_gem", 300}, {"balance_free_gem", 4000}}));
  OpenOverlay();
  // The password is typed with a space on each side, and the library must receive it trimmed, as
  // pass1234.
  EnterCode("ABCD1234EFGH56", " pass1234 ");
  ASSERT_TRUE(RunUntil([&] { return Scene()->ConfirmDialog()->IsOpened(); }));
  EXPECT_EQ(lib->CallsOf("verifyMigrationCode").at(0).args["code"], "ABCD1234EFGH56");
  EXPECT_EQ(lib->CallsOf("verifyMigrationCode").at(0).args["password"], "pass1234");
  DataTakeOverConfirmDialog* confirm = Scene()->ConfirmDialog();
  // The id arrives as the text 12345, is shown here with a leading space, and is stored further
  // down as the number 12345.
  EXPECT_EQ(confirm->Panel(0)->ShownUserId(), " 12345");
  EXPECT_EQ(confirm->Panel(0)->ShownName(), "Rin");
  EXPECT_EQ(confirm->Panel(0)->ShownPaid(), Tarsk::TextMstTable::GetText("Common_Piece", "300"));
  EXPECT_EQ(confirm->Panel(1)->sceneObject()->activeSelf(), GetParam().hasAccount);
  EXPECT_EQ(confirm->ArrowsShown(), GetParam().hasAccount);
  if (GetParam().hasAccount) {
    EXPECT_EQ(confirm->Panel(1)->ShownUserId(), " 1001");
    EXPECT_EQ(confirm->Panel(1)->ShownName(), "Mio");
    EXPECT_EQ(Routes(), (std::vector<std::string>{"user_migration", "user_migration"}));
    // The order of requests matters: the account being taken over is asked for first, the one on
    // this device second, which matches the order of the scripted answers.
    EXPECT_NE(peer->Attempts().at(1).json.find("1001"), std::string::npos);
  } else {
    EXPECT_EQ(Routes(), std::vector<std::string>{"user_migration"});
  }
  EXPECT_NE(peer->Attempts().at(0).json.find("12345"), std::string::npos);
  Settle();
  confirm->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->FinalConfirmDialog()->IsOpened(); }));
  Settle();
  Scene()->FinalConfirmDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return systemDialog->IsOpened(); }));
  EXPECT_EQ(systemDialog->Row()->Id(), "Migration_Complet");
  EXPECT_EQ(lib->CountOf("requestMigration"), 1);
  EXPECT_EQ(logins, 1);
  EXPECT_FALSE(Scene()->IsWindowActive());
  // While the completion dialog is open the transfer is already applied and stored. The empty name
  // shows that the record was replaced and not just given a new id, as "Old name" would otherwise
  // remain.
  const auto saved = Tarsk::Data::SaveData::UserSaveData::Load();
  EXPECT_EQ(saved.UserID(), 12345u);
  EXPECT_EQ(saved.UserName(), "");
  EXPECT_TRUE(saved.IsInit());
  EXPECT_TRUE(saved.IsTutorialEnd());
  // The reset waits for the player to close the dialog.
  EXPECT_EQ(resets, 0);
  Settle();
  PressShown(systemDialog);
  ASSERT_TRUE(RunUntil([&] { return resets == 1; }));
  // A finished transfer ends in the reset, so the cancel callback must not run as well.
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(Logged("pass1234"));
}

// The suffix must be a valid test name, so DeviceCase names may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Devices, TakeOverByCodeTest,
                         ::testing::Values(DeviceCase{"WithAnAccount", true}, DeviceCase{"Fresh", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A refused code stops before any user_migration request, and the input page stays open under the
// message so the player can try again.
TEST_F(TakeOverTest, AWrongPasswordAsksAgainAndLeavingEndsOnceWithNothingHeld) {
  OpenOverlay();
  lib->Script("verifyMigrationCode", ScriptedAnswer::Fail(7004));
  EnterCode("ABCD1234EFGH56", "wrongpass");
  ASSERT_TRUE(RunUntil([&] { return systemDialog->IsOpened(); }));
  EXPECT_EQ(systemDialog->Row()->Id(), "Migration_RetryPassword");
  EXPECT_TRUE(Scene()->InputDialog()->IsOpened());
  EXPECT_FALSE(Scene()->ConfirmDialog()->IsOpened());
  EXPECT_EQ(lib->CountOf("requestMigration"), 0);
  EXPECT_TRUE(peer->Attempts().empty());
  Settle();
  PressShown(systemDialog);
  EXPECT_FALSE(systemDialog->IsOpened());
  Scene()->InputDialog()->OnClickEscapeButton();
  LeaveByCancel();
  EXPECT_EQ(resets, 0);
  EXPECT_TRUE(Idle());
  EXPECT_FALSE(Logged("wrongpass"));
}

// Covers both ways back: a failed request returns to the input page, and cancelling the final
// confirmation reruns the confirmation with fresh data.
TEST_F(TakeOverTest, AFailedConfirmationStepGoesBackToTheInputAndTheFinalCancelAsksTheServerAgain) {
  OpenOverlay();
  ::Testing::ApiAnswer failure;
  failure.code = static_cast<std::int32_t>(Tarsk::RESULT_CODE::ERROR_FUNCTION_LOCK);
  peer->Script("user_migration", failure);
  lib->SetUuid("");
  EnterCode("ABCD1234EFGH56", "pass1234");
  ASSERT_TRUE(RunUntil([&] { return libDialog->CurrentId() == "Error_FunctionLock"; }));
  ASSERT_TRUE(libDialog->Press(0));
  ASSERT_TRUE(RunUntil([&] { return Scene()->InputDialog()->IsOpened(); }));
  EXPECT_FALSE(Scene()->ConfirmDialog()->IsOpened());
  EXPECT_TRUE(Idle());

  // Again, answered; the final confirmation's cancel runs the confirmation's steps anew.
  AnswerMigration("Rin", 88);
  // The ranks stand for two runs: 88 answers the retry, 89 the rerun after the final cancel.
  AnswerMigration("Rin", 89);
  Settle();
  // Nothing is typed again; the retry uses what EnterCode left in the fields.
  Scene()->InputDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->ConfirmDialog()->IsOpened(); }));
  Settle();
  Scene()->ConfirmDialog()->OkButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->FinalConfirmDialog()->IsOpened(); }));
  Settle();
  Scene()->FinalConfirmDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return Scene()->ConfirmDialog()->IsOpened(); }));
  // One failed request, one for the retry and one for the rerun make three.
  EXPECT_EQ(Routes().size(), 3u);
  EXPECT_EQ(lib->CountOf("requestMigration"), 0);
  Settle();
  // Escape goes back one page at a time: confirmation, input, info, and from there out of the
  // overlay.
  Scene()->ConfirmDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return Scene()->InputDialog()->IsOpened(); }));
  Settle();
  Scene()->InputDialog()->OnClickEscapeButton();
  LeaveByCancel();
  EXPECT_TRUE(Idle());
}

// No code, confirmation or user_migration request is involved: the click on the social button
// leads straight to the system dialog, with the new user id already saved.
TEST_F(TakeOverTest, ASocialAccountIsTakenOverAtOnce) {
  OpenOverlay();
  Scene()->InfoDialog()->SnsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsDialog()->IsOpened(); }));
  EXPECT_FALSE(Scene()->IsCommonOkShown());
  Settle();
  Scene()->SnsDialog()->GoogleButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return systemDialog->IsOpened(); }));
  // The same platform value, 3, must reach both the kit's login and the library's migration call.
  EXPECT_EQ(kit->log.at(0), "login 3");
  EXPECT_EQ(lib->CallsOf("verifyMigration3rdPartyUserAccount").at(0).args["platform"], 3);
  EXPECT_EQ(Tarsk::Data::SaveData::UserSaveData::Load().UserID(), 777u);
  EXPECT_TRUE(peer->Attempts().empty());
  EXPECT_EQ(left, 0);
}

// On a desktop the library has no migration server: a take-over by id or by a social account
// tells the player so, deletes nothing and leaves the page it started from open.
TEST_F(TakeOverTest, OnTheDesktopFormATakeOverSaysTransferIsUnavailableAndKeepsTheAccount) {
  // Set before the overlay opens, with account 55 saved so that a lost record would show at the
  // end.
  UseDesktopPlatform();
  SaveUser(55);
  OpenOverlay();
  EnterCode("ABCD1234EFGH56", "pass1234");
  ExpectErrorAndClose();
  EXPECT_TRUE(Scene()->InputDialog()->IsOpened());
  EXPECT_FALSE(Scene()->ConfirmDialog()->IsOpened());
  EXPECT_TRUE(Idle());

  Scene()->InputDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
  Settle();
  Scene()->InfoDialog()->SnsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsDialog()->IsOpened(); }));
  Settle();
  Scene()->SnsDialog()->GoogleButton()->SimulateClick();
  ExpectErrorAndClose();
  EXPECT_TRUE(Scene()->SnsDialog()->IsOpened());
  EXPECT_TRUE(Idle());
  // From here the social login itself fails, so its own message is expected instead of the default
  // one.
  kit->failure = MirqGameLib::DesktopGameLib::SocialLoginFailedCode;
  Scene()->SnsDialog()->TwitterButton()->SimulateClick();
  ExpectErrorAndClose(MirqGameLib::DesktopGameLib::SocialLoginFailedMessage);
  EXPECT_TRUE(Scene()->SnsDialog()->IsOpened());
  EXPECT_TRUE(Idle());

  EXPECT_EQ(Tarsk::Data::SaveData::UserSaveData::Load().UserID(), 55u);
  EXPECT_TRUE(peer->Attempts().empty());
  EXPECT_EQ(logins, 0);
  EXPECT_EQ(resets, 0);
  Scene()->SnsDialog()->OnClickEscapeButton();
  LeaveByCancel();
  EXPECT_TRUE(Idle());
}

// With all three features switched off, the code can still be entered, but OK leads to the
// unavailable message, and account 55 stays saved.
TEST_F(TakeOverTest, WithoutThePlatformLibraryNothingIsDeleted) {
  Tarsk::MngMGLData::IsEnablePayment(false);
  Tarsk::MngMGLData::IsEnableKeyWord(false);
  Tarsk::MngMGLData::IsEnableSocialKit(false);
  SaveUser(55);
  OpenOverlay();
  EnterCode("ABCD1234EFGH56", "pass1234");
  ASSERT_TRUE(RunUntil([&] { return systemDialog->IsOpened(); }));
  EXPECT_EQ(systemDialog->Row()->Id(), "Migration_Unavailable");
  EXPECT_EQ(Tarsk::Data::SaveData::UserSaveData::Load().UserID(), 55u);
  EXPECT_EQ(logins, 0);
}

// The old record has id 31, so reading 0 afterwards proves that it was replaced. The new record
// still counts as initialised and past the tutorial.
TEST_F(TakeOverTest, ATransferAnsweredWithUserIdZeroLeavesTheIdUnset) {
  auto& user = Tarsk::MngSaveData::UserSaveData();
  user.UserID(31);
  user.UserName("Before");
  ASSERT_TRUE(user.Save());
  DataTakeOverScene::MigrationUserData(0);
  const auto saved = Tarsk::Data::SaveData::UserSaveData::Load();
  EXPECT_EQ(saved.UserID(), 0u);
  EXPECT_TRUE(saved.IsInit());
  EXPECT_TRUE(saved.IsTutorialEnd());
}

}  // namespace
