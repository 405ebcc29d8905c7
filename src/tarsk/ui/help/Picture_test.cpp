// Pictures of the help, cache-clear and web-view dialogs from their templates and art, drawn
// by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080; the templates'
// wiring is checked on the way.
#include <gtest/gtest.h>

#include <memory>

#include "tarsk/ui/consume/testing/PeripheryTemplates.h"
#include "tarsk/ui/testing/UiPictureTest.h"
#include "tarsk/ui/help/CacheClearDialogs.h"
#include "tarsk/ui/help/HelpDialog.h"
#include "tarsk/ui/webview/WebViewDialog.h"
#include "tarsk/ui/webview/testing/ScriptedWebViewPort.h"

namespace {

using namespace Tarsk;

// Runs each test once per screen size and loads the dialogs from their templates, so labels and
// buttons are wired by the template and not by Bind.
class PeripheryDialogPictureTest : public Testing::UiPictureTest {
 protected:
  void SetUp() override {
    UiPictureTest::SetUp();
    // Only the help and confirmation dialogs take texts from this table; the web view gets its
    // title from Open. The quoted message holds a line break, so the picture covers a text of more
    // than one line.
    ASSERT_TRUE(MstTesting::WriteAndLoad<TextMstTable>(
        "id,text_ja,text_en,master_release_label_id\nHelp_DialogTitle,ヘルプ,Help,1\n"
        "CacheClear_ConfirmTitle,キャッシュクリア,Clear cache,1\n"
        "CacheClear_ConfirmMassage,\"ダウンロードしたデータを削除します。\nよろしいですか？\",Delete?,1\n"));
    Testing::UsePeripheryTemplates();
  }
  template <class T>
  T* Load(const char* path) {
    // Null when the instantiated root lacks the component; the tests assert on that before using
    // it.
    return Engine::SceneTemplate::Load(path)->Instantiate(screen->transform())->GetComponent<T>();
  }
};

TEST_P(PeripheryDialogPictureTest, HelpDialog) {
  auto* dialog = Load<Lumeva::Scenes::Help::HelpDialog>("periphery/HelpDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Open(nullptr);
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  // HelpButton gives null for a short list and for an empty entry, so this finds a button the
  // template failed to wire.
  for (int i = 0; i < 5; ++i) EXPECT_NE(dialog->HelpButton(i), nullptr) << i;
  EXPECT_TRUE(Matches(Name("help_dialog"), Drawn()));
}

TEST_P(PeripheryDialogPictureTest, CacheClearConfirmation) {
  auto* dialog = Load<Lumeva::Scenes::CacheClear::CacheClearConfirmDialog>("periphery/CacheClearConfirmDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(Matches(Name("cache_clear_confirm"), Drawn()));
  // Clicked after the picture is taken, because the click closes the dialog.
  dialog->AppendButton(0)->SimulateClick();
  Frames(3);
  EXPECT_EQ(dialog->ResultCode(), DialogResultCode::Ok);
}

TEST_P(PeripheryDialogPictureTest, WebViewDialog) {
  auto port = std::make_shared<Testing::ScriptedWebViewPort>();
  // Set before the dialog is loaded, so that the view it creates goes to the scripted port, where
  // its area can be read.
  WebView::WebViewWrapper::SetPort(port);
  auto* dialog = Load<WebViewDialog>("periphery/WebViewDialog");
  ASSERT_NE(dialog, nullptr);
  dialog->Open("https://api.game.example/news", "お知らせ");
  Frames(4);
  ASSERT_EQ(port->Views.size(), 1u);
  EXPECT_GT(port->Views[0]->Area.width, 0.0f);
  EXPECT_TRUE(Matches(Name("web_view_dialog"), Drawn()));
  WebView::WebViewWrapper::SetPort(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, PeripheryDialogPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
