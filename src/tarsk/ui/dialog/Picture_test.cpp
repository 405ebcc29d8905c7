// Pictures of the dialogs, a toast and a scroll list from their shipped templates and art,
// drawn by the software rasterizer at 1920 x 1080, 1440 x 1080 (4:3) and 1080 x 2340
// (19.5:9). Dialogs sit on the dialog canvas of the shipped canvas template.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "PictureTesting.h"
#include "engine/Application.h"
#include "engine/Screen.h"
#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/ui/controls/ScrollBase.h"
#include "tarsk/ui/controls/TextMeshUIPerspective.h"
#include "tarsk/ui/dialog/DialogMessageScrollItem.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/SimpleCardDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/dialog/testing/DialogTest.h"

namespace {

using namespace Tarsk;
namespace fs = std::filesystem;

struct ScreenSize {
  const char* name;
  int width, height;
};

class PictureTest : public Testing::DialogTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    // Link the registrations of the components the templates name.
    [[maybe_unused]] volatile auto keep1 = &Engine::HorizontalLayoutGroup::setSpacing;
    [[maybe_unused]] volatile auto keep2 = &Engine::RectMask2D::canvasRect;
    const fs::path art = fs::path(Engine::Application::resourcesPath()) / "UI" / "Art";
    fs::create_directories(art);
    for (const auto& f : fs::directory_iterator(LUMEVA_UI_ART)) fs::copy_file(f.path(), art / f.path().filename());
    Engine::SceneTemplate::SetSource([](const std::string& path) -> std::optional<std::vector<std::uint8_t>> {
      std::ifstream in(fs::path(LUMEVA_UI_BUILT) / (path + ".json"), std::ios::binary);
      if (!in) return std::nullopt;
      return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
    });
    const ScreenSize size = GetParam();
    Engine::Screen::SetResolution(size.width, size.height);
    screen = MakeCanvas("Screen", 20);
    auto* scaler = screen->sceneObject()->AddComponent<Engine::CanvasScaler>();
    scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1920, 1080});
    scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    // A pale screen behind, with a few cards, so the dimmed backdrop shows.
    auto* bg = Engine::SceneObject::CreateUI("Background");
    bg->transform()->SetParent(screen->transform(), false);
    auto* bgRt = Rt(bg->transform());
    bgRt->setAnchorMin({0, 0});
    bgRt->setAnchorMax({1, 1});
    bgRt->setSizeDelta({0, 0});
    bg->AddComponent<Engine::Image>()->setColor(Engine::Color(0.97f, 0.91f, 0.94f, 1));
    for (int i = 0; i < 3; ++i) {
      auto* card = Engine::SceneObject::CreateUI("Card");
      card->transform()->SetParent(bg->transform(), false);
      Rt(card->transform())->setSizeDelta({420, 560});
      Rt(card->transform())->setAnchoredPosition({-480.0f + 480.0f * static_cast<float>(i), 0});
      card->AddComponent<Engine::Image>()->setColor(Engine::Color(0.55f + 0.15f * static_cast<float>(i), 0.62f, 0.9f, 1));
    }
  }
  // The dialog canvas of the shipped template, above the screen.
  Engine::Transform* Root() {
    if (UIController::Instance() == nullptr) UIController::Initialize();
    return UIController::Instance()->MainCanvas()->transform();
  }
  std::string Name(const char* what) { return std::string(what) + "_" + GetParam().name; }

  static Engine::Texture2D* Drawn() {
    Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
    return rt->ToTexture2D();
  }

  // Compares with testdata/NAME.png (a channel off by more than 3 on at most 0.1% of the
  // pixels); a mismatch writes the drawn picture under the build's "actual" folder and
  // LUMEVA_UPDATE_PICTURES=1 stores it instead.
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
  }

  Engine::Canvas* screen = nullptr;
};

TEST_P(PictureTest, SystemDialogWithTwoButtons) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/SystemDialog")->Instantiate(Root());
  auto* dialog = o->GetComponent<SystemDialogObject>();
  o->SetActive(false);
  dialog->InitializeSystemDialog();
  SystemDialog::Create("Confirm", {});
  SystemDialog::SetMessageParameters({"5"});
  SystemDialog::Open();
  Frames(4);
  ASSERT_TRUE(dialog->IsOpened());
  EXPECT_TRUE(Matches(Name("system_dialog"), Drawn()));
}

TEST_P(PictureTest, TextDialogWithOneButton) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/TextDialog")->Instantiate(Root());
  o->SetActive(false);
  o->GetComponent<TextDialogObject>()->Initialize();
  TextDialog::Open(nullptr, "Saved", {});
  Frames(4);
  ASSERT_TRUE(TextDialog::Object()->IsOpened());
  EXPECT_TRUE(Matches(Name("text_dialog"), Drawn()));
}

TEST_P(PictureTest, Toast) {
  UIDB::Set({{"ShortMessageDialog", Engine::SceneTemplate::Load("UI/Dialogs/ShortMessageDialog")}});
  UIController::Initialize();
  Frames();
  auto* toast = UIController::OpenUI<ShortMessageDialog>("", false);
  ASSERT_NE(toast, nullptr);
  toast->Initialize("ライブの設定を保存しました", 1.8f);
  UIController::PushUI(toast, true);
  Frames(3);
  ASSERT_TRUE(toast->IsOpened());
  EXPECT_TRUE(Matches(Name("toast"), Drawn()));
}

TEST_P(PictureTest, SimpleCardDialogWithNote) {
  auto* o = Engine::SceneTemplate::Load("UI/Dialogs/SimpleCardDialog")->Instantiate(Root());
  auto* dialog = o->GetComponent<SimpleCardDialog>();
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
  panel->Find("Message")->sceneObject()->SetActive(false);
  panel->Find("CloseButton/Label")->GetComponent<TextMeshUI>()->SetText("閉じる");
  auto* listObject = Engine::SceneTemplate::Load("UI/Controls/DialogMessageList")->Instantiate(panel);
  Rt(listObject->transform())->setAnchoredPosition({0, 16});
  auto* list = listObject->GetComponent<SimpleScroll>();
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
  EXPECT_EQ(list->ItemCount(), 380 / 76 + 2);
  EXPECT_TRUE(Matches(Name("message_list_dialog"), Drawn()));
}

// A title ribbon whose label is bent into perspective.
TEST_P(PictureTest, PerspectiveTitle) {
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
  list->OnInitializeItem = [](ScrollItemBase* item) {
    if (auto* label = item->GetComponentInChildren<TextMeshUI>(true))
      label->SetText("楽曲 No.{0:D3}  Starlight Parade", item->Index() + 1);
  };
  list->Create(40, nullptr);
  Frames(3);
  ASSERT_EQ(list->ItemCount(), 12);
  list->ScrollAsPixel(150);
  Frames(2);
  EXPECT_TRUE(Matches(Name("scroll_list"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, PictureTest,
                         ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"4x3_1440x1080", 1440, 1080},
                                           ScreenSize{"tall_1080x2340", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 4) == "4x3_" ? std::string("FourThree") : info.param.name[0] == 't' ? std::string("Tall") : std::string("Wide"); });

}  // namespace
