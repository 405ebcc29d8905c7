// The shipped dialogs with one button can be tapped anywhere on their panel: the touch area
// presses the one shown button, wherever the dialog row put it. With more buttons the area
// takes nothing, and the buttons (and the Bluetooth notice's check box) stay above it.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "tarsk/ui/controls/ToggleButton.h"
#include "tarsk/ui/dialog/SimpleCardDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;

struct AreaCase {
  const char* name;
  const char* dialogId;
  bool closes;
  DialogResultCode result;
  const char* sound;
};

class TextDialogAreaTest : public Testing::UiPictureTest {
 protected:
  // The text dialog, or the system dialog (a text dialog of its own template).
  TextDialogObject* Load(bool system) {
    auto* o = Engine::SceneTemplate::Load(system ? "UI/Dialogs/SystemDialog" : "UI/Dialogs/TextDialog")->Instantiate(Root());
    o->SetActive(false);
    auto* dialog = o->GetComponent<TextDialogObject>();
    dialog->Initialize();
    return dialog;
  }
};

TEST_P(TextDialogAreaTest, ATapOnThePanelPressesTheOneShownButton) {
  const AreaCase cases[] = {{"OkAlone", "One", true, DialogResultCode::Ok, "Button_Se_Decide00"},
                            {"CloseAlone", "OneClose", true, DialogResultCode::Escape, "Button_Se_Cancel00"},
                            {"TwoButtons", "Confirm", false, DialogResultCode::Escape, ""}};
  for (const bool system : {false, true}) {
    TextDialogObject* dialog = Load(system);
    for (const AreaCase& c : cases) {
      const std::string what = std::string(c.name) + (system ? " (system dialog)" : " (text dialog)");
      TextDialog::Create(nullptr, c.dialogId, {});
      int closed = 0;
      DialogResultCode result = DialogResultCode::Append_7;
      TextDialog::SetOnClosedOnce([&closed, &result](DialogResultCode code) {
        ++closed;
        result = code;
      });
      TextDialog::Open();
      Frames(4);
      ASSERT_TRUE(dialog->IsOpened()) << what;
      sounds.clear();
      // The middle of the message: on the panel, away from every button.
      TapAt(ScreenMiddle(dialog->MessageLabel()));
      Frames(4);
      EXPECT_EQ(closed, c.closes ? 1 : 0) << what;
      if (c.closes) {
        EXPECT_EQ(result, c.result) << what;
        EXPECT_EQ(sounds, std::vector<std::string>{c.sound}) << what;
      } else {
        EXPECT_TRUE(sounds.empty()) << what;
        EXPECT_TRUE(dialog->IsOpened()) << what;
        TextDialog::Close();
        Frames(4);
      }
    }
    Engine::Object::DestroyImmediate(dialog->sceneObject());
    Frames();
  }
}

// A long message of a one-button dialog still scrolls under the finger: the area hands the
// drag to the message's scroll view, and the drag presses nothing.
TEST_P(TextDialogAreaTest, ALongMessageUnderTheAreaStillScrolls) {
  TextDialogObject* dialog = Load(false);
  TextDialog::Create(nullptr, "One", {});
  std::string longText;
  for (int i = 0; i < 30; ++i) longText += "長いお知らせの行です。\n";
  dialog->MessageLabel()->SetText(longText);
  TextDialog::Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  auto* scroll = dialog->MessageLabel()->sceneObject()->GetComponentInParent<ScrollRectUI>();
  ASSERT_NE(scroll, nullptr);
  const float before = scroll->content()->anchoredPosition().y;
  const Engine::Vector2 from = ScreenMiddle(scroll);
  Swipe(from, {from.x, from.y + 120}, 6);
  EXPECT_GT(scroll->content()->anchoredPosition().y, before + 20);
  EXPECT_TRUE(dialog->IsOpened()) << "a drag presses nothing";
}

TEST_P(TextDialogAreaTest, TheBluetoothNoticeClosesOnAPanelTapAndItsCheckBoxStillToggles) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/BluetoothNotificationDialog")->Instantiate(Root());
  auto* dialog = o->GetComponent<BluetoothNotificationDialog>();
  dialog->Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  TapAt(ScreenMiddle(dialog->CheckBox()));
  Frames(2);
  EXPECT_FALSE(dialog->CheckBox()->IsSelected());
  EXPECT_TRUE(dialog->IsOpened());
  TapAt(ScreenMiddle(dialog->MessageLabel()));
  Frames(4);
  EXPECT_TRUE(dialog->IsClosed());
  // The notice's one button is its escape button.
  EXPECT_EQ(dialog->ResultCode(), DialogResultCode::Escape);
}

INSTANTIATE_TEST_SUITE_P(Screen, TextDialogAreaTest, ::testing::Values(Testing::ScreenSize{"1920x1080", 1920, 1080}),
                         Testing::UiPictureScreenName);

}  // namespace
