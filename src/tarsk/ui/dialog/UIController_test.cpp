/*
 * Runs the controller against two templates written as JSON, so no asset files are needed for the
 * dialogs. The tests follow a dialog from creation through pushing, stacking and closing, and then
 * cover a change of screen, the self-closing toast and the calls made with nothing set up. The
 * last fixture leaves the database unset to exercise a failed load.
 */
#include "tarsk/ui/dialog/UIController.h"

#include <gtest/gtest.h>

#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;

// The value of m_Text matches the name of the child, which carries the text components.
constexpr const char* kToast = R"({"name": "ShortMessageDialog", "rect": {"sizeDelta": [600, 80]},
  "components": [{"type": "Tarsk.ShortMessageDialog", "m_Text": "Text"}],
  "children": [{"name": "Text", "rect": {}, "components": [{"type": "Text"}, {"type": "Tarsk.TextMeshUI"}]}]})";
constexpr const char* kPlain = R"({"name": "PickupMemberWindow", "rect": {}, "components": [{"type": "Tarsk.SimpleDialog"}]})";

class UIControllerTest : public Testing::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Set before the controller is made: its Awake asks for the database, finds it loaded and so
    // starts no asset load that could replace these entries.
    UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Parse(kToast, "toast")},
               {"PickupMemberWindow", Engine::SceneTemplate::Parse(kPlain, "plain")}});
    UIController::Initialize();
    Frames();
  }
};

TEST_F(UIControllerTest, OpenWithoutQueuingCreatesThenPushOpensAndStacks) {
  // The empty name falls back to the type's kTemplateName, which has to match the first entry in
  // SetUp.
  auto* toast = UIController::OpenUI<ShortMessageDialog>("", false);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->transform()->parent(), UIController::Instance()->MainCanvas()->transform());
  EXPECT_EQ(UIController::StackCount(), 0);
  EXPECT_TRUE(toast->IsClosed());
  UIController::PushUI(toast, true);
  Frames(2);
  EXPECT_EQ(UIController::StackCount(), 1);
  EXPECT_TRUE(toast->IsOpened());
  // Neither an unqueued push nor a null dialog may add an entry, so the count stays at 1.
  UIController::PushUI(toast, false);
  UIController::PushUI(nullptr, true);
  EXPECT_EQ(UIController::StackCount(), 1);
}

TEST_F(UIControllerTest, CloseCountsClosesNewestAndReopensTheOneBelow) {
  auto* a = UIController::OpenUI<SimpleDialog>("PickupMemberWindow", true);
  auto* b = UIController::OpenUI<SimpleDialog>("PickupMemberWindow", true);
  Frames(3);
  ASSERT_TRUE(a->IsOpened() && b->IsOpened());
  // Closing a directly leaves its stack entry in place. With a closed beforehand, seeing it open
  // later proves that CloseUI reopened it.
  a->Close();
  UIController::CloseUI(1);
  Frames(3);
  EXPECT_TRUE(b->IsClosed());
  EXPECT_TRUE(a->IsOpened()) << "the one below was reopened";
  // Pops nothing, so the entry for a remains; the following count of 5 then stops after that
  // single entry.
  UIController::CloseUI(0);
  EXPECT_EQ(UIController::StackCount(), 1);
  UIController::CloseUI(5);
  EXPECT_EQ(UIController::StackCount(), 0);
  EXPECT_TRUE(a->IsClosed());
}

TEST_F(UIControllerTest, UnknownNameLogsAndGivesNothing) {
  EXPECT_EQ(UIController::OpenUI<SimpleDialog>("Nope", true), nullptr);
  EXPECT_EQ(UIController::StackCount(), 0);
  bool found = false;
  // Searches all the logs, since other messages may have been written before this one.
  for (const auto& l : logs) found = found || l.message.find("Not found View - Nope") != std::string::npos;
  EXPECT_TRUE(found);
}

TEST_F(UIControllerTest, NewScreenRemovesTheDialogsAtOnce) {
  auto* a = UIController::OpenUI<SimpleDialog>("PickupMemberWindow", true);
  Engine::Ref<SimpleDialog> ref(a);
  int closed = 0;
  a->OnClosed = [&](DialogResultCode) { ++closed; };
  Frames(3);
  UIController::Initialize();
  // Checked without running a frame, so the old dialog must already be gone when Initialize
  // returns. Destruction is not a close, so its callback stays silent, and the count is that of
  // the new, empty controller.
  EXPECT_FALSE(ref);
  EXPECT_EQ(closed, 0);
  EXPECT_EQ(UIController::StackCount(), 0);
}

TEST_F(UIControllerTest, ToastClosesItselfAfterItsTimeAndIgnoresTheBackKey) {
  auto* toast = UIController::OpenUI<ShortMessageDialog>("", false);
  toast->Initialize("保存しました", 1.8f);
  UIController::PushUI(toast, true);
  Frames(2);
  ASSERT_TRUE(toast->IsOpened());
  EXPECT_EQ(toast->Text(), "保存しました");
  // False means that the dialog did not take the key.
  EXPECT_FALSE(shell->OnBackKey());
  Frames(100);  // 1.67 s
  EXPECT_TRUE(toast->IsOpened());
  // At 60 frames a second, 102 frames since the push are 1.70 s, still under 1.8 s. Ten more make
  // 112 frames, 1.87 s, which is past it.
  Frames(10);
  EXPECT_TRUE(toast->IsClosed());
}

TEST_F(UIControllerTest, SecondMessageClosesTheVisibleToastWithoutReopening) {
  auto* toast = UIController::OpenUI<ShortMessageDialog>("", false);
  toast->Initialize("一", 1.8f);
  UIController::PushUI(toast, true);
  Frames(2);
  toast->Initialize("二", 1.8f);
  // Pushes the same object while it is still showing. Four frames are far less than 1.8 s, so it
  // is this second opening that closes the toast and not its timer.
  UIController::PushUI(toast, true);
  Frames(2);
  EXPECT_TRUE(toast->IsClosed());
}

// Runs without a fixture, so no controller exists: opening gives null, and closing, pushing and
// counting do nothing harmful.
TEST(UIControllerMissing, NoControllerOrDatabaseFailsTheOneCall) {
  EXPECT_EQ(UIController::OpenUI<SimpleDialog>("PickupMemberWindow", true), nullptr);
  UIController::CloseUI(3);
  UIController::PushUI(nullptr, true);
  EXPECT_EQ(UIController::StackCount(), 0);
}

class UIDBLoadTest : public Testing::DialogTest {};

TEST_F(UIDBLoadTest, FailedLoadStillCallsBackOnceAndFindLogs) {
  int calls = 0;
  // No database is set and the asset cannot be loaded, so the failure path has to store an empty
  // database and still call back once.
  UIDB::Initialize(false, [&] { ++calls; });
  Frames(3);
  EXPECT_EQ(calls, 1);
  ASSERT_NE(UIDB::Inctance(), nullptr);
  EXPECT_EQ(UIDB::Inctance()->Find("ShortMessageDialog"), nullptr);
  // The other path is not tried, because a database exists by now, and the callback has run before
  // the call returns.
  UIDB::Initialize(true, [&] { ++calls; });
  EXPECT_EQ(calls, 2) << "a loaded database answers at once";
}

}  // namespace
