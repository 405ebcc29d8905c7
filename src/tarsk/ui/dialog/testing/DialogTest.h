/*
 * Gives the dialog tests fixed master rows, a local shell in place of the input and back key
 * managers, and a list of the sounds played. SetUp installs the shell and the sound player, then
 * writes and loads the button, text and dialog tables. A test then builds its dialog with
 * MakeDialog, fills it from one of the rows and runs frames to let it open or close.
 */
#pragma once
// Test support: dialog master rows, and a text or system dialog built in code with a title,
// a message and four button slots (slot 0 the escape button).

#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "tarsk/masterdata/DialogMstTable.h"
#include "tarsk/masterdata/MstTestSupport.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/controls/UiSound.h"
#include "tarsk/ui/dialog/DialogShell.h"
#include "tarsk/ui/dialog/TextDialog.h"

namespace Testing {

class DialogTest : public ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    shell = std::make_shared<Tarsk::LocalDialogShell>();
    Tarsk::DialogShell::Set(shell);
    // The player refers to this fixture, so it must not be called after the fixture is gone.
    Tarsk::UiSound::SetPlayer([this](const std::string& key) { sounds.push_back(key); });
    // A failed ASSERT leaves this SetUp alone; the SetUp of a derived fixture carries on after it.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogButtonMstTable>(
        "id,sprite_name,master_text_id,master_text_id_color,master_release_label_id\n"
        "CloseButton,btn_gray,Button_Close,Common_WhiteText,1\n"
        "CancelButton,btn_gray,Button_Cancel,Common_WhiteText,1\n"
        "OkButton,btn_pink,Button_Ok,Common_WhiteText,1\n"));
    // A button's label is found in two steps: OkButton names Button_Ok, whose text is "OK".
    // Common_WhiteText is a bare {0}, so it passes the label through unchanged.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nButton_Close,閉じる,Close,1\nButton_Cancel,キャンセル,Cancel,1\n"
        "Button_Ok,OK,OK,1\nCommon_WhiteText,{0},{0},1\n"));
    // The order of names in button_id decides the slots, so "Three" puts Cancel in slot 0 and Ok
    // in 1 and 2. NoSuchButton has no row above, which makes the hole in "Holes". Messages with a
    // line break have to be quoted. The tests compare these texts literally, so changing a row
    // means changing its tests.
    ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<Tarsk::DialogMstTable>(
        "id,title,message,button_id,master_release_label_id\n"
        "One,お知らせ,購入しました。,[OkButton],1\n"
        "OneClose,お知らせ,閉じます。,[CloseButton],1\n"
        "Three,確認,{0}個使いますか？,[CancelButton/OkButton/OkButton],1\n"
        "Holes,確認,穴あき,[NoSuchButton/OkButton/CancelButton],1\n"
        "Code,エラー,エラーコード {0},[OkButton],1\n"
        "Confirm,スタミナ回復,\"ジュエルを{0}個使って\nスタミナを回復しますか？\",[CancelButton/OkButton],1\n"
        "Saved,お知らせ,\"ライブの設定を保存しました。\nSettings saved.\",[OkButton],1\n"
        "Live_BluetoothAudioMode,Bluetooth接続の確認,\"Bluetooth機器では音が遅れて聞こえることがあります。\n"
        "タイミングはライブ設定で調整できます。\",[OkButton],1\n"));
  }

  // T needs Bind, SetEscapeButton and SetAppendButtons. The dialog is returned wired but not
  // initialized, and a test that needs Initialize calls it itself.
  template <class T>
  T* MakeDialog(const char* name) {
    auto* root = Place(name, canvas->transform(), {100, 100, 600, 400});
    // Made inactive before the component is added, so the texts and buttons are bound before the
    // dialog is first shown.
    root->SetActive(false);
    auto* dialog = root->AddComponent<T>();
    auto* title = Label("Title", root->transform(), {100, 420, 600, 60});
    auto* message = Label("Message", root->transform(), {100, 250, 600, 150});
    std::vector<Engine::Image*> images;
    std::vector<Tarsk::TextMeshUI*> texts;
    std::vector<Tarsk::ButtonEvent*> buttons;
    for (int i = 0; i < 4; ++i) {
      // The slots start at x = 110, 255, 400 and 545 and are 140 wide, so they don't overlap, and
      // the last ends at 685, inside the root's right edge at 700.
      auto* image = MakeImage("Slot", root->transform(), {110.0f + 145.0f * static_cast<float>(i), 110, 140, 60});
      buttons.push_back(image->sceneObject()->AddComponent<Tarsk::ButtonEvent>());
      images.push_back(image);
      texts.push_back(Label("Label", image->transform(), {110.0f + 145.0f * static_cast<float>(i), 110, 140, 60}));
    }
    dialog->Bind(title, message, images, texts);
    dialog->SetEscapeButton(buttons[0]);
    // The appended buttons start at slot 1, so AppendButton(0) is slot 1.
    dialog->SetAppendButtons({buttons[1], buttons[2], buttons[3]});
    return dialog;
  }
  static Tarsk::TextMeshUI* Label(const char* name, Engine::Transform* parent, Engine::Rect r) {
    auto* o = Place(name, parent, r);
    o->AddComponent<Engine::Text>();
    return o->AddComponent<Tarsk::TextMeshUI>();
  }
  // Opens and runs until the dialog has started.
  void OpenAndSettle(Tarsk::DialogBase* dialog) {
    dialog->Open();
    Frames(3);
  }

  std::shared_ptr<Tarsk::LocalDialogShell> shell;
  // Keys in the order they were played, kept for the whole test. Tests compare the full list, so
  // an extra sound fails them too.
  std::vector<std::string> sounds;
};

}  // namespace Testing
