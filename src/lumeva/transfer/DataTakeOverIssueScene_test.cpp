// lumeva: compile alone (a heavy file: it gains little from a batch; cmake/Modules.cmake)
#include "lumeva/transfer/DataTakeOverIssueScene.h"

#include <gtest/gtest.h>

#include "lumeva/transfer/testing/TransferTesting.h"
#include "mirqgamelib/social/SocialKit.h"
#include "tarsk/platform/MngMGLData.h"

namespace {

using namespace Lumeva;
using MirqGameLib::Testing::ScriptedAnswer;
using Tarsk::MGL::SocialPlatform;

// Fixture that drives the overlay through its buttons. The counter goes up each time the closing
// callback runs, so a test can tell one leave from two.
class IssueTest : public Testing::TransferTest {
 protected:
  DataTakeOverIssueScene* Scene() { return DataTakeOverIssueScene::Instance(); }
  void OpenOverlay() {
    DataTakeOverIssueScene::Open([this] { ++left; });
    // Scene() is null until the overlay has registered itself, so it is tested before the dialog
    // is reached. A failed ASSERT ends only this helper, not the test that called it.
    ASSERT_TRUE(RunUntil([&] { return Scene() && Scene()->InfoDialog()->IsOpened(); }));
    Settle();
  }
  void ToPassword() {
    Scene()->InfoDialog()->TakeOverButton()->SimulateClick();
    ASSERT_TRUE(RunUntil([&] { return Scene()->IssueDialog()->IsOpened(); }));
    Settle();
  }
  // Does not wait for a particular dialog, so it serves accepted and refused passwords alike; the
  // caller checks which one came.
  void Ok(const std::string& password) {
    Type(Scene()->IssueDialog()->PasswordInput()->Field(), password);
    Scene()->IssueDialog()->OkButton()->SimulateClick();
    Settle();
  }
  int left = 0;
};

// Follows the whole code path, from the start page to the closing callback, and checks what
// reaches the library, the clipboard and the log.
TEST_F(IssueTest, IssuingACodeRegistersThePasswordShowsTheIdAndEndsOnceWithNothingHeld) {
  OpenOverlay();
  ToPassword();
  // The nine characters of MIGRATE01 are shown in groups of four, each with a blank in front,
  // leaving a last group of one.
  EXPECT_EQ(Scene()->IssueDialog()->ShownId(), " MIGR ATE0 1");
  EXPECT_FALSE(Scene()->InfoDialog()->IsOpened());
  // Blanks, symbols and other letters never stay in the field.
  Type(Scene()->IssueDialog()->PasswordInput()->Field(), "ab c!d-é12");
  // The blank, the exclamation mark, the hyphen and the accented letter are dropped; the remaining
  // letters and digits keep their order.
  EXPECT_EQ(Scene()->IssueDialog()->PasswordInput()->Value(), "abcd12");

  Ok("Secret99word");
  ASSERT_TRUE(RunUntil([&] { return Scene()->CompleteDialog()->IsOpened(); }));
  ASSERT_EQ(lib->CountOf("registerMigrationPassword"), 1);
  // The exact match also shows that typing replaced the earlier "abcd12" instead of adding to it.
  EXPECT_EQ(lib->CallsOf("registerMigrationPassword").at(0).args["password"], "Secret99word");
  EXPECT_EQ(Scene()->CompleteDialog()->ShownId(), " MIGR ATE0 1");
  EXPECT_EQ(Scene()->CompleteDialog()->CopyLabel(), "");
  Settle();
  Scene()->CompleteDialog()->CopyButton()->SimulateClick();
  // The clipboard gets the plain id, without the blanks of the grouped display.
  EXPECT_EQ(clipboard->texts, std::vector<std::string>{"MIGRATE01"});
  EXPECT_EQ(Scene()->CompleteDialog()->CopyLabel(), Tarsk::TextMstTable::GetText("Migration_IDCopy"));
  EXPECT_EQ(textDialog->Row()->Id(), "Migration_IdCopy");

  Scene()->CompleteDialog()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return left == 1; }));
  // The extra wait gives a second, unwanted call of the closing callback time to show up before
  // the count is checked again.
  Settle(30);
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(Idle());
  // The password must not be written to the log anywhere along the way.
  EXPECT_FALSE(Logged("Secret99word"));
}

// One row of the length test: the name becomes the suffix of the test's name, and registered tells
// whether a password of that length should reach the library.
struct PasswordCase {
  const char* name;
  int length;
  bool registered;
};

class PasswordLengthTest : public IssueTest, public ::testing::WithParamInterface<PasswordCase> {};

// Both outcomes share one body: an accepted length must register once and open the completion
// dialog, a refused one must show the error notice and keep the password dialog open.
TEST_P(PasswordLengthTest, OnlyEightToThirtyTwoCharactersAreRegistered) {
  OpenOverlay();
  ToPassword();
  // Blanks around the password are trimmed before it is counted.
  Ok("  " + std::string(static_cast<std::size_t>(GetParam().length), 'a'));
  // There is no single dialog to wait for in both outcomes, so a fixed wait lets either one
  // finish.
  Settle(20);
  EXPECT_EQ(lib->CountOf("registerMigrationPassword"), GetParam().registered ? 1 : 0);
  EXPECT_EQ(Scene()->CompleteDialog()->IsOpened(), GetParam().registered);
  if (!GetParam().registered) {
    EXPECT_EQ(textDialog->Row()->Id(), "Migration_InputPasswordError");
    EXPECT_TRUE(Scene()->IssueDialog()->IsOpened());
  }
  EXPECT_TRUE(Idle());
}

// The lengths sit on either side of both limits: 7 and 8 at the lower, 32 and 33 at the upper.
INSTANTIATE_TEST_SUITE_P(Lengths, PasswordLengthTest,
                         ::testing::Values(PasswordCase{"Seven", 7, false}, PasswordCase{"Eight", 8, true},
                                           PasswordCase{"ThirtyTwo", 32, true}, PasswordCase{"ThirtyThree", 33, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers two ways back to the start page, a code request that fails and a password step that is
// cancelled, then a plain exit from it.
TEST_F(IssueTest, AFailedIssueLeavesTheStartPageOpenAndCancellingLeavesOnce) {
  OpenOverlay();
  // Scripted before the click, because the click is what sends the request.
  lib->Script("requestMigrationCode", ScriptedAnswer::Fail(5555));
  Scene()->InfoDialog()->TakeOverButton()->SimulateClick();
  Settle();
  EXPECT_EQ(libDialog->CurrentId(), "StayOther");
  ASSERT_TRUE(libDialog->Press(0));  // the player gives up
  Settle();
  EXPECT_TRUE(Scene()->InfoDialog()->IsOpened());
  EXPECT_FALSE(Scene()->IssueDialog()->IsOpened());
  EXPECT_TRUE(Idle());

  // The password step cancelled registers nothing and brings the start page back.
  ToPassword();
  // Here the code was issued, so the start page had been closed and has to be opened again by the
  // cancel handler.
  Scene()->IssueDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
  EXPECT_EQ(lib->CountOf("registerMigrationPassword"), 0);
  Settle();
  Scene()->InfoDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return left == 1; }));
  Settle(30);
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(Scene()->InfoDialog()->IsOpened());
  EXPECT_TRUE(Idle());
}

// On a desktop the library has no migration server: issuing an id and linking an account tell
// the player so, and each leaves the page it started from open, with nothing held. The
// desktop's social kit fails a sign-in with the code that the library's form explains.
static_assert(MirqGameLib::DesktopGameLib::SocialLoginFailedCode ==
              MirqGameLib::SocialKit::SocialKit::ERROR_CODE_LOGIN_FAILED);
TEST_F(IssueTest, OnTheDesktopFormIssuingAndLinkingSayTransferIsUnavailableAndLeaveThePageOpen) {
  // Has to come before the overlay opens, so that every request of the test meets the desktop
  // form.
  UseDesktopPlatform();
  OpenOverlay();
  Scene()->InfoDialog()->TakeOverButton()->SimulateClick();
  ExpectErrorAndClose();
  EXPECT_TRUE(Scene()->InfoDialog()->IsOpened());
  EXPECT_FALSE(Scene()->IssueDialog()->IsOpened());
  EXPECT_TRUE(Idle());

  Scene()->InfoDialog()->SnsButton()->SimulateClick();
  // Asking for the linked accounts succeeds on the desktop, so this page opens; it is the linking
  // itself that is refused.
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsDialog()->IsOpened(); }));
  Settle();
  Scene()->SnsDialog()->TwitterButton()->SimulateClick();
  ExpectErrorAndClose();
  EXPECT_TRUE(Scene()->SnsDialog()->IsOpened());
  EXPECT_FALSE(Scene()->SnsCompleteDialog()->IsOpened());
  EXPECT_TRUE(Idle());

  // A social sign-in that fails says so, and keeps the page too.
  kit->failure = MirqGameLib::DesktopGameLib::SocialLoginFailedCode;
  Scene()->SnsDialog()->GoogleButton()->SimulateClick();
  ExpectErrorAndClose(MirqGameLib::DesktopGameLib::SocialLoginFailedMessage);
  EXPECT_TRUE(Scene()->SnsDialog()->IsOpened());
  EXPECT_TRUE(Idle());

  Scene()->SnsDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
  Settle();
  Scene()->InfoDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return left == 1; }));
  EXPECT_TRUE(Idle());
}

// Links an account, unlinks it again, then makes the refresh after the unlinking fail.
TEST_F(IssueTest, LinkingAndUnlinkingThroughTheSocialKit) {
  OpenOverlay();
  Scene()->InfoDialog()->SnsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsDialog()->IsOpened(); }));
  Settle();
  for (auto platform : {SocialPlatform::Twitter, SocialPlatform::Google})
    EXPECT_TRUE(Scene()->SnsDialog()->ShowsSignIn(static_cast<int>(platform)));
  // Apple's button is hidden on this platform, so only Twitter and Google are checked above.
  EXPECT_FALSE(Scene()->SnsDialog()->IsAppleShown());

  // Link Twitter: the kit signs in, the library links; the fresh list shows it linked.
  lib->Script("requestMigration3rdPartyUserAccount",
              ScriptedAnswer::Ok({{"accounts", {{{"platform", 2}, {"status", 1}}}}}));
  // The list scripted above is used later, when closing the completion dialog asks for the linked
  // accounts again. Its platform 2 is Twitter, the same number the kit and the library receive
  // below.
  Scene()->SnsDialog()->TwitterButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsCompleteDialog()->IsOpened(); }));
  EXPECT_EQ(kit->log.at(0), "login 2");
  ASSERT_EQ(lib->CountOf("registerMigration3rdPartyUserAccount"), 1);
  EXPECT_EQ(lib->CallsOf("registerMigration3rdPartyUserAccount").at(0).args["platform"], 2);
  EXPECT_EQ(Scene()->SnsCompleteDialog()->TitleText(), Tarsk::TextMstTable::GetText("Migration_CompleteSnsLink"));
  Settle();
  Scene()->SnsCompleteDialog()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsDialog()->IsOpened(); }));
  Settle();
  // Twitter is in the fresh list, so its button now offers a sign-out, while Google, which is
  // missing from it, still offers a sign-in.
  EXPECT_FALSE(Scene()->SnsDialog()->ShowsSignIn(static_cast<int>(SocialPlatform::Twitter)));
  EXPECT_TRUE(Scene()->SnsDialog()->ShowsSignIn(static_cast<int>(SocialPlatform::Google)));

  // Unlinking asks first; the escape sends nothing.
  Scene()->SnsDialog()->TwitterButton()->SimulateClick();
  Settle();
  EXPECT_EQ(textDialog->Row()->Id(), "DataTakeOver_SNSSignOutConfirm");
  // Button 0 answers with the escape, so no request may follow; button 1 further down confirms.
  PressText(0);
  EXPECT_EQ(lib->CountOf("unregisterMigration3rdPartyUserAccount"), 0);
  EXPECT_TRUE(Scene()->SnsDialog()->IsOpened());
  Scene()->SnsDialog()->TwitterButton()->SimulateClick();
  Settle();
  PressText(1);
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsCompleteDialog()->IsOpened(); }));
  EXPECT_EQ(lib->CountOf("unregisterMigration3rdPartyUserAccount"), 1);
  EXPECT_EQ(Scene()->SnsCompleteDialog()->TitleText(), Tarsk::TextMstTable::GetText("Migration_CompleteSnsSignOut"));
  Settle();

  // A fresh list that cannot be had brings the start page back rather than no dialog at all.
  lib->Script("requestMigration3rdPartyUserAccount", ScriptedAnswer::Fail(5555));
  Scene()->SnsCompleteDialog()->EscapeButton()->SimulateClick();
  Settle();
  ASSERT_TRUE(libDialog->Press(0));
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
  // Falling back to the start page is not a leave, so the closing callback must not have run.
  EXPECT_EQ(left, 0);
  EXPECT_TRUE(Idle());
}

// With these three features off the requests are answered locally, so both paths must work without
// a single registration reaching the library.
TEST_F(IssueTest, WithoutThePlatformLibraryThePlaceholderCodeAndEveryLinkAreOffered) {
  Tarsk::MngMGLData::IsEnablePayment(false);
  Tarsk::MngMGLData::IsEnableKeyWord(false);
  Tarsk::MngMGLData::IsEnableSocialKit(false);
  OpenOverlay();
  ToPassword();
  EXPECT_EQ(Scene()->IssueDialog()->ShownId(), Transfer::GroupedId(DataTakeOverIssueScene::kPlaceholderCode, 4));
  EXPECT_EQ(std::string(DataTakeOverIssueScene::kPlaceholderCode).size(), 14u);
  // Fourteen characters make three full groups of four and a last group of two.
  EXPECT_EQ(Scene()->IssueDialog()->ShownId(), " LV00 00DE SKTO P0");
  Ok("abcdefgh");
  ASSERT_TRUE(RunUntil([&] { return Scene()->CompleteDialog()->IsOpened(); }));
  // The completion dialog opens although nothing was sent, because the local answer to the
  // registration is a success.
  EXPECT_EQ(lib->CountOf("registerMigrationPassword"), 0);
  Settle();
  Scene()->CompleteDialog()->EscapeButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return left == 1; }));

  DataTakeOverIssueScene::Open([this] { ++left; });
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
  Settle();
  Scene()->InfoDialog()->SnsButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->SnsDialog()->IsOpened(); }));
  // The local answer carries no list, and every platform then counts as not linked.
  for (auto platform : {SocialPlatform::Twitter, SocialPlatform::Google, SocialPlatform::Apple})
    EXPECT_TRUE(Scene()->SnsDialog()->ShowsSignIn(static_cast<int>(platform)));
}

// Compares the scene object and its capture count over a visit to the web page and over a real
// second opening.
TEST_F(IssueTest, ASecondOpeningReusesTheSceneAndCapturesAnewTheDetailsPageDoesNot) {
  OpenOverlay();
  DataTakeOverIssueScene* first = Scene();
  const int captures = first->CaptureCount();
  EXPECT_EQ(captures, 1);
  Scene()->InfoDialog()->WebViewButton()->SimulateClick();
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->WebView()->IsOpened(); }));
  EXPECT_EQ(Scene()->InfoDialog()->WebView()->Url(), "https://api.game.example/help/migration");
  Settle();
  Scene()->InfoDialog()->WebView()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
  // The web page returns through OpenDialog(false), which keeps the still taken at the first
  // opening.
  EXPECT_EQ(Scene()->CaptureCount(), captures);
  Settle();
  Scene()->InfoDialog()->OnClickEscapeButton();
  ASSERT_TRUE(RunUntil([&] { return left == 1; }));
  Settle(30);
  // Left, the overlay leaves nothing over the screen: its blurred still is gone too.
  ASSERT_NE(Scene()->Still(), nullptr);
  // The still's object survives the leave but is switched off, ready for the next opening.
  EXPECT_FALSE(Scene()->Still()->sceneObject()->activeInHierarchy());

  DataTakeOverIssueScene::Open([this] { ++left; });
  ASSERT_TRUE(RunUntil([&] { return Scene()->InfoDialog()->IsOpened(); }));
  EXPECT_EQ(Scene(), first);
  // Leaving and opening again takes one new capture, because the screen underneath may have
  // changed.
  EXPECT_EQ(Scene()->CaptureCount(), captures + 1);
  EXPECT_TRUE(Scene()->Still()->sceneObject()->activeInHierarchy());
  EXPECT_NE(Scene()->Still()->texture(), nullptr);
  EXPECT_TRUE(Idle());
}

}  // namespace
