/*
 * Drives a text dialog both through the static TextDialog facade and through the object behind it,
 * then checks slots, texts, sounds, locks and result codes. Create fills the dialog from a master
 * row and leaves it closed, while the facade's Open fills and opens it, so settings made through
 * the facade come after either call. Opening, closing and button clicks are followed by Frames,
 * because the dialog changes state over several frames. The later fixtures swap in the real input
 * and back key managers, a blurred background and a scrolling message.
 */
#include "tarsk/ui/dialog/TextDialog.h"

#include <gtest/gtest.h>

#include "tarsk/system/BackKeyManager.h"
#include "tarsk/system/InputManager.h"
#include "engine/render/Texture.h"
#include "engine/controls/Scrollbar.h"
#include "engine/ui/Camera.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

class TextDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dialog = MakeDialog<TextDialogObject>("TextDialog");
    // The facade calls below name no dialog, so the tests depend on this initialized object being
    // the one they reach.
    dialog->Initialize();
  }
  // Slot 0 is the escape button and slot n is appended button n - 1, so Press(2) clicks
  // AppendButton(1). The frames afterwards let the click take effect before the caller checks the
  // state.
  void Press(int slot) {
    ButtonEvent* b = slot == 0 ? dialog->EscapeButton() : dialog->AppendButton(slot - 1);
    b->SimulateClick();
    Frames();
  }
  TextDialogObject* dialog = nullptr;
};

// The row "One" lists just OkButton. A lone button that is not the close button goes to slot 1 and
// leaves slot 0 hidden, yet the back key must still close the dialog with the Escape result.
TEST_F(TextDialogTest, OneOkButtonShowsInSlotOneAndTheBackKeyRunsSlotZero) {
  TextDialog::Create(nullptr, "One", {});
  EXPECT_FALSE(dialog->IsSlotShown(0));
  EXPECT_TRUE(dialog->IsSlotShown(1));
  EXPECT_FALSE(dialog->IsSlotShown(2));
  EXPECT_EQ(dialog->SlotText(1), "OK");
  EXPECT_EQ(dialog->TitleText(), "お知らせ");
  OpenAndSettle(dialog);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(shell->OnBackKey());
  Frames();
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TextDialog::ResultCode(), DialogResultCode::Escape);
  // Checked before the second opening, so the list holds the back key's sound alone. It is the
  // decide sound, although slot 0 shows no button.
  EXPECT_EQ(sounds, (std::vector<std::string>{"Button_Se_Decide00"}));
  // Opened again without another Create: the content stays, and the new press must replace the
  // earlier Escape result.
  OpenAndSettle(dialog);
  Press(1);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TextDialog::ResultCode(), DialogResultCode::Ok);
}

// CloseButton is the exception to the lone button rule: it takes slot 0 and leaves slot 1 hidden,
// and its press plays the cancel sound.
TEST_F(TextDialogTest, ACloseButtonAloneSitsInSlotZeroWithTheCancelSound) {
  TextDialog::Open(nullptr, "OneClose", {});
  Frames(3);
  EXPECT_TRUE(dialog->IsSlotShown(0));
  EXPECT_FALSE(dialog->IsSlotShown(1));
  Press(0);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(sounds, (std::vector<std::string>{"Button_Se_Cancel00"}));
}

// Every slot sets its own result; a slot with an action runs it and stays open.
TEST_F(TextDialogTest, ButtonsOneToEightGiveTheirResultCodes) {
  TextDialog::Create(nullptr, "Three", {});
  // The fixture has button objects for slots 0 to 3, so the actions are called directly to reach
  // slots 4 to 8 as well.
  for (int slot = 0; slot <= 8; ++slot) {
    int ran = 0;
    // The action refers to a counter local to this pass, so it must not run once the pass is over.
    // Each pass calls just the slot it has set.
    TextDialog::SetButtonEvent(slot, [&ran] { ++ran; });
    dialog->CallAction(slot);
    EXPECT_EQ(static_cast<int>(TextDialog::ResultCode()), slot) << "slot " << slot;
    EXPECT_EQ(ran, 1) << "slot " << slot;
  }
  // Cancel and Escape share the value 0 and Ok is 1. Append_n is n + 1, so slot 8 gives Append_7.
  EXPECT_EQ(DialogResultCode::Cancel, DialogResultCode::Escape);
  EXPECT_EQ(static_cast<int>(DialogResultCode::Append_7), 8);
}

TEST_F(TextDialogTest, ActionIndexBeyondTheGivenActionsCloses) {
  TextDialog::Open(nullptr, "Three", {});
  Frames(3);
  // Slot 3 gets an action and slot 2 gets none. Pressing slot 2 must therefore close the dialog
  // instead of borrowing its neighbour's action, and it still reports its own result, Append_1,
  // which is 2.
  TextDialog::SetButtonEvent(3, [] {});
  Press(2);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TextDialog::ResultCode(), DialogResultCode::Append_1);
}

TEST_F(TextDialogTest, ClosedOnceFiresOnceAndClosedOnEveryClose) {
  int once = 0, every = 0;
  TextDialog::Create(nullptr, "One", {});
  // Set after Create and before the first opening. The first close uses this callback up, while
  // OnClosed stays in place: two rounds give once = 1 and every = 2.
  TextDialog::SetOnClosedOnce([&](DialogResultCode) { ++once; });
  dialog->OnClosed = [&](DialogResultCode) { ++every; };
  for (int i = 0; i < 2; ++i) {
    OpenAndSettle(dialog);
    Press(1);
  }
  EXPECT_EQ(once, 1);
  EXPECT_EQ(every, 2);
}

TEST_F(TextDialogTest, MessageParametersFillThePlaceholder) {
  TextDialog::Create(nullptr, "Three", {});
  // The row's message is "{0}個使いますか？". With no parameters the placeholder turns into nothing
  // instead of showing as {0}.
  EXPECT_EQ(dialog->MessageText(), "個使いますか？");
  TextDialog::SetMessageParameters({"3"});
  EXPECT_EQ(dialog->MessageText(), "3個使いますか？");
}

// A slot whose button has no row gets an empty key, so later slots keep their own sounds.
TEST_F(TextDialogTest, SoundKeysStayWithTheirSlotsPastAMissingButtonRow) {
  // The row lists NoSuchButton, OkButton and CancelButton, and the first has no entry in the
  // button table.
  TextDialog::Create(nullptr, "Holes", {});
  EXPECT_FALSE(dialog->IsSlotShown(0));
  // The index is the slot: 0 is the missing button, 1 is Ok, 2 is Cancel, and 3 is unused by this
  // row. Dropping the empty key would move Cancel's sound to slot 1.
  EXPECT_EQ(dialog->SoundKeys(), (std::vector<std::string>{"", "Button_Se_Decide00", "Button_Se_Cancel00", ""}));
  dialog->CallAction(2);
  EXPECT_EQ(sounds, (std::vector<std::string>{"Button_Se_Cancel00"}));
}

// An id without a row must still give the player a dialog that can be dismissed, so it opens with
// the fixed title and a visible slot 0, and the back key closes it.
TEST_F(TextDialogTest, UnknownDialogIdStillOpensTheErrorDialog) {
  TextDialog::Open(nullptr, "NoSuchDialog", {});
  Frames(3);
  EXPECT_GE(CountLogs(Engine::LogType::Error), 1u);
  EXPECT_TRUE(dialog->IsOpened());
  EXPECT_EQ(dialog->TitleText(), TextDialogObject::kIrregularTitle);
  EXPECT_TRUE(dialog->IsSlotShown(0));
  EXPECT_TRUE(shell->OnBackKey());
  Frames();
  EXPECT_TRUE(dialog->IsClosed());
}

TEST_F(TextDialogTest, BackKeyDisabledIgnoresEscapeButKeepsAppendedButtons) {
  TextDialog::Open(nullptr, "Three", {});
  Frames(3);
  // The switch covers the escape button as well as the back key, so neither of the next two inputs
  // may close the dialog. Slot 1 still does.
  TextDialog::SetIsEnableBackKeyEvent(false);
  shell->OnBackKey();
  Press(0);
  EXPECT_TRUE(dialog->IsOpened());
  Press(1);
  EXPECT_TRUE(dialog->IsClosed());
}

// The owner passed to Open ties the dialog to that object's life. When the owner goes, the dialog
// closes by itself within two frames, and the closed callback must not run.
TEST_F(TextDialogTest, OwnerDestroyedClosesTheDialogWithoutItsCallbacks) {
  auto* ownerObject = Engine::SceneObject::Create("Owner");
  int closed = 0;
  TextDialog::Open(ownerObject->transform(), "One", {});
  TextDialog::SetOnClosedOnce([&](DialogResultCode) { ++closed; });
  Frames(3);
  Engine::Object::DestroyImmediate(ownerObject);
  Frames(2);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(closed, 0);
}

TEST_F(TextDialogTest, OpenTwiceIsIgnoredWhileBusyAndCloseBeforeOpenDoesNothing) {
  // Closing a dialog that was not opened must leave it closed and raise no error.
  dialog->Close();
  EXPECT_TRUE(dialog->IsClosed());
  int opens = 0;
  dialog->OnOpen = [&] { ++opens; };
  dialog->Open();
  // The second Open arrives while the first is still running. It must take no lock of its own and
  // must not raise OnOpen again, hence one lock now, none after the sequence, and one OnOpen call.
  dialog->Open();
  EXPECT_TRUE(dialog->IsBusy());
  EXPECT_EQ(shell->LockCount(), 1);
  Frames(3);
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(shell->LockCount(), 0);
  EXPECT_EQ(DialogBase::ActiveInstanceCount(), 1);
}

TEST_F(TextDialogTest, DestroyedWhileOpeningReleasesItsLock) {
  dialog->Open();
  Frames(2);
  dialog->Open();
  // No frame runs between the destruction and the check, so the lock has to be given back by the
  // destruction itself. A count left behind would keep input locked with no dialog left to release
  // it.
  Engine::Object::DestroyImmediate(dialog->sceneObject());
  EXPECT_EQ(shell->LockCount(), 0);
}

TEST_F(TextDialogTest, ButtonLooksComeFromTheAtlasByTheRowsSpriteNames) {
  Engine::Texture2D* texture = Engine::Texture2D::Create(4, 4);
  auto* atlas = Engine::SpriteAtlas::Create("buttons");
  auto* pink = Engine::Sprite::Create(texture, {0, 0, 4, 4});
  pink->setName("btn_pink");
  atlas->Add(pink);
  auto* cache = dialog->sceneObject()->AddComponent<CachingSpriteAtlas>();
  cache->Initialize(atlas);
  // The atlas has to be in place before Create, which is where the button looks are applied. The
  // sprites are checked right after it, without running a frame.
  dialog->SetButtonSpriteAtlas(cache);
  Engine::Image* slot0 = dialog->EscapeButton()->GetComponent<Engine::Image>();
  Engine::Image* slot1 = dialog->AppendButton(0)->GetComponent<Engine::Image>();
  TextDialog::Create(nullptr, "Confirm", {});  // CancelButton (btn_gray, not in the atlas), OkButton (btn_pink)
  EXPECT_EQ(slot0->sprite(), nullptr) << "a name the atlas lacks keeps the look";
  ASSERT_NE(slot1->sprite(), nullptr);
  EXPECT_EQ(slot1->sprite()->name(), "btn_pink");
}

// The facade greys out either half of the buttons; the next Create restores both.
TEST_F(TextDialogTest, FacadeGreysOutTheEscapeOrTheAppendedButtonsUntilTheNextCreate) {
  TextDialog::Create(nullptr, "Confirm", {});
  // Set after Create, since Create clears both greyed states. A greyed button ignores its press,
  // so the dialog stays open.
  TextDialog::SetGrayoutCancelButton(true);
  OpenAndSettle(dialog);
  Press(0);
  EXPECT_TRUE(dialog->IsOpened());
  TextDialog::SetGrayoutAppendButton(true);
  Press(1);
  EXPECT_TRUE(dialog->IsOpened());
  // Lifting the grey from the appended buttons makes slot 1 work again while cancel is still grey.
  TextDialog::SetGrayoutAppendButton(false);
  Press(1);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TextDialog::ResultCode(), DialogResultCode::Ok);

  // Cancel was left grey above, so this press of slot 0 works just because the second Create
  // restored it.
  TextDialog::Create(nullptr, "Confirm", {});
  OpenAndSettle(dialog);
  Press(0);
  EXPECT_TRUE(dialog->IsClosed());
  EXPECT_EQ(TextDialog::ResultCode(), DialogResultCode::Escape);
}

// Uses no fixture, so no dialog object exists. Each call must return quietly, and the result code
// reads as Escape, the value 0, for the text dialog and the system dialog alike.
TEST(TextDialogFacade, WithoutAnObjectEveryCallIsANoOp) {
  TextDialog::Open(nullptr, "One", {});
  TextDialog::SetMessageParameters({"x"});
  TextDialog::SetMessageAlignment(Engine::TextAlignmentOptions::Left);
  TextDialog::SetGrayoutCancelButton(true);
  TextDialog::SetGrayoutAppendButton(true);
  TextDialog::Close();
  EXPECT_EQ(TextDialog::ResultCode(), DialogResultCode::Escape);
  SystemDialog::Open("One", {});
  SystemDialog::Open(RESULT_CODE::SUCCESS);
  EXPECT_EQ(SystemDialog::ResultCode(), DialogResultCode::Escape);
}

}  // namespace

namespace {

// With the shell's own managers: the open sequence holds the global input lock and the back
// key reaches the dialog.
class ShellDialogTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // The base SetUp installs a local shell, so it is removed after that call; the other way round
    // the local shell would be back. The managers are then constructed and given a frame before a
    // dialog uses them.
    Tarsk::DialogShell::Set(nullptr);
    Tarsk::InputManager::Construct();
    Tarsk::BackKeyManager::Construct();
    Frames();
  }
};

TEST_F(ShellDialogTest, OpenLocksInputAndTheBackKeyClosesTheDialog) {
  auto* dialog = MakeDialog<Tarsk::TextDialogObject>("TextDialog");
  dialog->Initialize();
  Tarsk::TextDialog::Create(nullptr, "Three", {});
  dialog->Open();
  // The lock is held as soon as Open returns and is released by the time the dialog counts as
  // opened.
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  Frames(3);
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  ASSERT_TRUE(dialog->IsOpened());
  Tarsk::BackKeyManager::Object()->OnBackKey();
  Frames();
  EXPECT_TRUE(dialog->IsClosed());
  // "Three" has CancelButton in slot 0, so the back key plays the cancel sound here, unlike the
  // row "One".
  EXPECT_EQ(sounds, (std::vector<std::string>{"Button_Se_Cancel00"}));
}

}  // namespace

namespace {

class BlurDialogTest : public Testing::DialogTest {};

TEST_F(BlurDialogTest, OpeningCapturesTheBlurredBackground) {
  auto* cameraObject = Engine::SceneObject::Create("Camera");
  cameraObject->setTag("MainCamera");
  auto* camera = cameraObject->AddComponent<Engine::Camera>();
  // The camera draws into a 32 by 32 texture, which gives the blur a picture to capture without a
  // window.
  camera->setTargetTexture(Engine::RenderTexture::Create(32, 32));
  auto* dialog = MakeDialog<Tarsk::TextDialogObject>("TextDialog");
  auto* blur = Place("Blur", dialog->transform(), {0, 0, 10, 10})->AddComponent<StaticBluredScreen>();
  // The blur has to be attached before Open, because the capture happens during the opening.
  dialog->SetBlur(blur);
  dialog->Open();
  Frames(3);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_NE(blur->texture(), nullptr);
}

}  // namespace

namespace {

// The message sits in a 150 px scroll view with a vertical scroll bar.
class MessageScrollTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    dialog = MakeDialog<Tarsk::TextDialogObject>("TextDialog");
    dialog->Initialize();
    auto* view = Place("View", dialog->transform(), {100, 250, 600, 150});
    scroll = view->AddComponent<Tarsk::ScrollRectUI>();
    scroll->setHorizontal(false);
    auto* bar = Place("Bar", view->transform(), {690, 250, 10, 150})->AddComponent<Engine::Scrollbar>();
    scroll->setVerticalScrollbar(bar);
    auto* content = Place("Content", view->transform(), {100, 250, 600, 150});
    scroll->setContent(Rt(content->transform()));
    message = Label("Message", content->transform(), {100, 250, 600, 150});
    // Binds a second time so that the dialog works with the label inside the scroll content. The
    // one MakeDialog bound sits directly under the root, outside the scroll view.
    dialog->Bind(nullptr, message, {}, {});
    dialog->SetScrollRect(scroll);
  }
  Tarsk::TextDialogObject* dialog = nullptr;
  Tarsk::ScrollRectUI* scroll = nullptr;
  Tarsk::TextMeshUI* message = nullptr;
};

TEST_F(MessageScrollTest, LongMessageOpensAtTheTopWithTheBarAndAShortOneCentred) {
  std::string longText;
  // Thirty lines are far taller than the 150 px view, so the message must hang from its top edge
  // (pivot y = 1) and the bar must show.
  for (int i = 0; i < 30; ++i) longText += "長いお知らせの行です。\n";
  message->SetText(longText);
  dialog->Open();
  Frames(4);
  EXPECT_EQ(message->rectTransform()->pivot().y, 1.0f);
  EXPECT_TRUE(scroll->verticalScrollbar()->sceneObject()->activeSelf());
  dialog->Close();
  Frames();
  // The text changes while the dialog is closed. The next opening has to measure it afresh and
  // undo the earlier layout, which means pivot y back to 0.5 and the bar hidden.
  message->SetText("短い");
  dialog->Open();
  Frames(4);
  EXPECT_EQ(message->rectTransform()->pivot().y, 0.5f);
  EXPECT_FALSE(scroll->verticalScrollbar()->sceneObject()->activeSelf());
}

}  // namespace
