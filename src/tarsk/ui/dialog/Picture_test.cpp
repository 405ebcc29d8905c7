// Pictures of the dialogs, a toast and a scroll list from their shipped templates and art,
// drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080
// (19.5:9). Dialogs sit on the dialog canvas of the shipped canvas template.
#include <gtest/gtest.h>

#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/ScrollRectUI.h"
#include "tarsk/ui/controls/TextMeshUIPerspective.h"
#include "tarsk/ui/dialog/DialogMessageScrollItem.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/SimpleCardDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/testing/UiPictureTest.h"

namespace {

using namespace Tarsk;

using PictureTest = Testing::UiPictureTest;

TEST_P(PictureTest, SystemDialogWithTwoButtons) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/SystemDialog")->Instantiate(Root());
  auto* dialog = o->GetComponent<SystemDialogObject>();
  // The object is inactive while it is initialised, so nothing of it is on screen until Open.
  o->SetActive(false);
  dialog->InitializeSystemDialog();
  SystemDialog::Create("Confirm", {});
  // Parameters go in between Create, which names the row, and Open, so the first drawn frame
  // already has the finished message.
  SystemDialog::SetMessageParameters({"5"});
  SystemDialog::Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(Matches(Name("system_dialog"), Drawn()));
}

// A message longer than the shipped templates' scroll view opens at its top with the scroll bar
// and scrolls; a short one sits centred without the bar.
TEST_P(PictureTest, SystemAndTextDialogsScrollALongMessage) {
  // Twelve numbered lines, each ending in a line break, make the message taller than the view.
  std::string longText;
  for (int i = 1; i <= 12; ++i) longText += "通信エラーの詳細 " + std::to_string(i) + " 行目\n";
  for (const char* path : {"UI/Dialogs/SystemDialog", "UI/Dialogs/TextDialog"}) {
    auto* o = Engine::SceneTemplate::Load(path)->Instantiate(Root());
    o->SetActive(false);
    auto* dialog = o->GetComponent<TextDialogObject>();
    dialog->Initialize();
    auto* scroll = o->transform()->Find("Panel/Scroll")->GetComponent<ScrollRectUI>();
    auto* message = o->transform()->Find("Panel/Scroll/Message")->GetComponent<TextMeshUI>();
    ASSERT_NE(scroll, nullptr) << path;
    ASSERT_NE(scroll->verticalScrollbar(), nullptr) << path;
    // The long message comes first on purpose: the short one then has to undo the top pivot and
    // hide the bar on the same dialog object.
    for (const bool isLong : {true, false}) {
      TextDialog::Create(nullptr, "Confirm", {});
      // Replaces the row's message after Create and before Open, so that the layout done on
      // opening measures this text.
      message->SetText(isLong ? longText : std::string("短いお知らせ"));
      TextDialog::Open();
      Frames(4);
      ASSERT_TRUE(dialog->IsOpened()) << path;
      // A pivot of 1 hangs the text from its top edge, so it grows downwards; 0.5 keeps a short
      // text in the middle.
      EXPECT_EQ(message->rectTransform()->pivot().y, isLong ? 1.0f : 0.5f) << path;
      EXPECT_EQ(scroll->verticalScrollbar()->sceneObject()->activeSelf(), isLong) << path;
      // For a vertical scroll position 1 is the top and 0 the bottom.
      if (isLong) EXPECT_EQ(scroll->verticalNormalizedPosition(), 1.0f) << path << ": opened at the top";
      if (isLong && std::string(path) == "UI/Dialogs/SystemDialog") EXPECT_TRUE(Matches(Name("system_dialog_long"), Drawn()));
      TextDialog::Close();
      // Gives the close time to finish before the same dialog is opened again.
      Frames(30);
    }
    // The static TextDialog calls act on a current dialog object, so this template's instance is
    // removed before the next path loads its own.
    Engine::Object::Destroy(o);
    Frames();
  }
}

TEST_P(PictureTest, TextDialogWithOneButton) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(Root());
  o->SetActive(false);
  o->GetComponent<TextDialogObject>()->Initialize();
  // This overload names the row and opens in one call, where the test above calls Create and Open
  // apart to change the text in between.
  TextDialog::Open(nullptr, "Saved", {});
  Frames(4);
  ASSERT_TRUE(TextDialog::Object()->IsOpened());
  EXPECT_TRUE(Matches(Name("text_dialog"), Drawn()));
}

// The shipped text dialog's buttons take their looks from its caching atlas of the button
// pictures by the button rows' sprite names: a row that orders its buttons the other way round
// turns the slots' looks round, and the picture shows it.
TEST_P(PictureTest, TextDialogButtonsWearTheLooksOfTheRowsSpriteNames) {
  // Both rows have the same texts and differ only in button order, so a difference in looks can
  // come only from the order of button_id.
  ASSERT_TRUE(Tarsk::MstTesting::WriteAndLoad<DialogMstTable>("id,title,message,button_id,master_release_label_id\n"
                                                             "Confirm,確認,保存しますか？,[CancelButton/OkButton],1\n"
                                                             "Swapped,確認,保存しますか？,[OkButton/CancelButton],1\n"));
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(Root());
  o->SetActive(false);
  auto* dialog = o->GetComponent<TextDialogObject>();
  dialog->Initialize();
  auto* cache = o->GetComponent<CachingSpriteAtlas>();
  ASSERT_NE(cache, nullptr);
  // Reads the sprite afresh at each call, since it changes with every opened row.
  auto look = [o](const char* slot) { return o->transform()->Find(std::string("Panel/Buttons/") + slot)->GetComponent<Engine::Image>()->sprite(); };
  struct Case {
    const char* dialogId;
    const char* slot0;
    const char* slot1;
  };
  // Confirm lists CancelButton first and so expects btn_gray in slot 0; Swapped lists OkButton
  // first and expects btn_pink there.
  for (const Case c : {Case{"Confirm", "btn_gray", "btn_pink"}, Case{"Swapped", "btn_pink", "btn_gray"}}) {
    TextDialog::Open(nullptr, c.dialogId, {});
    Frames(4);
    ASSERT_TRUE(dialog->IsOpened()) << c.dialogId;
    ASSERT_NE(look("Slot0"), nullptr);
    ASSERT_NE(look("Slot1"), nullptr);
    // Compares sprite pointers, so the slot must wear the very sprite that the cache hands out,
    // not one that merely looks the same.
    EXPECT_EQ(look("Slot0"), cache->GetSprite(c.slot0)) << c.dialogId;
    EXPECT_EQ(look("Slot1"), cache->GetSprite(c.slot1)) << c.dialogId;
    if (std::string(c.dialogId) == "Swapped") EXPECT_TRUE(Matches(Name("text_dialog_swapped_buttons"), Drawn()));
    TextDialog::Close();
    Frames(30);
  }
  // Two rows with two slots each, plus the four lookups made by the checks above, ask for sprites
  // at least eight times, but only for two different names; the count of 2 shows that repeats are
  // answered from the cache.
  EXPECT_EQ(cache->AtlasRequests(), 2);
}

TEST_P(PictureTest, Toast) {
  // The template has to be registered under this name before OpenUI can create the toast from it.
  UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
  UIController::Initialize();
  Frames();
  auto* toast = UIController::OpenUI<ShortMessageDialog>("", false);
  ASSERT_NE(toast, nullptr);
  // The close timer takes its length when the toast has opened, so the text and the 1.8 seconds
  // are set before PushUI shows it.
  toast->Initialize("ライブの設定を保存しました", 1.8f);
  UIController::PushUI(toast, true);
  // Few enough frames that the toast is still up when the picture is taken.
  Frames(3);
  ASSERT_TRUE(toast->IsOpened());
  EXPECT_TRUE(Matches(Name("toast"), Drawn()));
}

TEST_P(PictureTest, SimpleCardDialogWithNote) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/SimpleCardDialog")->Instantiate(Root());
  auto* dialog = o->GetComponent<SimpleCardDialog>();
  // No card is given, so Open skips the icon load and the icon keeps its template look; the note
  // is not blank, so its label is shown.
  dialog->Open("メンバー加入", "「春風のステップ」 天音 ひより が\nメンバーに加わりました！", "※ 同じカードは練習に使えます",
               "OK", nullptr);
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(dialog->NoteText()->sceneObject()->activeSelf());
  EXPECT_TRUE(Matches(Name("simple_card_dialog"), Drawn()));
}

TEST_P(PictureTest, BluetoothNotificationDialogWithItsCheckBox) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/BluetoothNotificationDialog")->Instantiate(Root());
  auto* dialog = o->GetComponent<BluetoothNotificationDialog>();
  // Nothing else is prepared here: opening fills the texts from the dialog's own row and selects
  // the check box, which the checks below rely on.
  dialog->Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(dialog->CheckBox()->IsSelected());
  EXPECT_TRUE(Matches(Name("bluetooth_dialog"), Drawn()));
}

// A dialog panel holding a message list of the dialog message rows.
TEST_P(PictureTest, MessageListInADialog) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/SimpleDialog")->Instantiate(Root());
  auto* dialog = o->GetComponent<SimpleDialog>();
  auto* panel = o->transform()->Find("Panel");
  ASSERT_NE(panel, nullptr);
  panel->Find("Title")->GetComponent<TextMeshUI>()->SetText("ログインボーナス");
  // The list takes the place of the plain message, so that label is hidden.
  panel->Find("Message")->sceneObject()->SetActive(false);
  panel->Find("CloseButton/Label")->GetComponent<TextMeshUI>()->SetText("閉じる");
  auto* listObject = Engine::SceneTemplate::Load("UI/Controls/DialogMessageList")->Instantiate(panel);
  Rt(listObject->transform())->setAnchoredPosition({0, 16});
  auto* list = listObject->GetComponent<SimpleScroll>();
  // Static storage lets the callback below use the table without capturing it, and keeps the
  // strings valid for as long as the list may call back.
  static const char* const kLines[] = {"スタージュエル ×50 を受け取りました", "スタミナドリンク ×3 を受け取りました",
                                       "練習チケット ×5 を受け取りました", "衣装「星空のステージ」を受け取りました",
                                       "フレンドポイント ×200 を受け取りました", "ガチャチケット ×1 を受け取りました"};
  list->OnInitializeItem = [](ScrollItemBase* item) {
    if (auto* row = dynamic_cast<DialogMessageScrollItem*>(item)) row->SetText(kLines[item->Index() % 6]);
  };
  list->Create(6, nullptr);
  dialog->Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  // Counts item objects, not messages: 380 / 76 is 5, and 2 more make 7, one above the six entries
  // passed to Create.
  EXPECT_EQ(list->ItemCount(), 380 / 76 + 2);
  EXPECT_TRUE(Matches(Name("message_list_dialog"), Drawn()));
}

// A title ribbon whose label is bent into perspective.
TEST_P(PictureTest, PerspectiveTitle) {
  // Taking the function's address makes the linker bring in the code that defines the class, which
  // this test otherwise names only as a type; volatile keeps the unused value from being dropped.
  [[maybe_unused]] volatile auto keep = &TextMeshUIPerspective::RegisterWillRenderCanvases;
  auto* o = Engine::SceneTemplate::Load("UI/Controls/PerspectiveTitle")->Instantiate(screen->transform());
  Frames(3);
  auto* bend = o->GetComponentInChildren<TextMeshUIPerspective>();
  ASSERT_NE(bend, nullptr);
  EXPECT_TRUE(bend->IsReady());
  EXPECT_TRUE(Matches(Name("perspective_title"), Drawn()));
}

TEST_P(PictureTest, ScrollListScrolledPartway) {
  auto* o = Engine::SceneTemplate::Load("UI/Controls/ScrollList")->Instantiate(screen->transform());
  auto* list = o->GetComponent<SimpleScroll>();
  // Rows are numbered from 1 and padded to three digits, so index 0 reads 001 and index 39 reads
  // 040. The search for the label includes inactive children.
  list->OnInitializeItem = [](ScrollItemBase* item) {
    if (auto* label = item->GetComponentInChildren<TextMeshUI>(true))
      label->SetText("楽曲 No.{0:D3}  Starlight Parade", item->Index() + 1);
  };
  list->Create(40, nullptr);
  Frames(3);
  // Twelve item objects serve forty rows, so items have to be reused as the list moves.
  ASSERT_EQ(list->ItemCount(), 12);
  // Moves the list off its starting position, so the picture covers rows placed by scrolling and
  // not only by Create.
  list->ScrollAsPixel(150);
  Frames(2);
  EXPECT_TRUE(Matches(Name("scroll_list"), Drawn()));
}

// Runs every picture test above once per screen; without this line the TEST_P bodies would have no
// parameters to run with.
INSTANTIATE_TEST_SUITE_P(Screens, PictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
