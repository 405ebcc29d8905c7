// Pictures of the tab bars, the banner scroll and the name field from their templates and art
// on one panel, at 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080 (19.5:9); the templates'
// behaviour as built.
#include <gtest/gtest.h>

#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/templates/TemplateAssets.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/banner/SimpleScrollBanner.h"
#include "tarsk/ui/input/InputFieldWrappers.h"
#include "tarsk/ui/shell/testing/ShellTest.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace {

using namespace Tarsk;

// Builds each case on a fresh canvas of the parameter's size, with a tinted background and a 1700
// x 940 panel in the middle of the hierarchy. Place hangs templates on that panel, so SetUp has to
// create it before a test body runs.
class ControlsPictureTest : public Testing::ShellTest, public ::testing::WithParamInterface<Testing::ScreenSize> {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Taking the member's address makes this binary refer to HorizontalLayoutGroup although no
    // test here names it; volatile keeps the otherwise unused read from being dropped.
    [[maybe_unused]] volatile auto keep = &Engine::HorizontalLayoutGroup::setSpacing;
    InputManager::Construct();
    screen = MakeScreen(GetParam().width, GetParam().height);
    Testing::AddBackground(screen->transform(), Engine::Color(0.93f, 0.88f, 0.97f, 1));
    panel = Engine::SceneObject::CreateUI("Panel");
    panel->transform()->SetParent(screen->transform(), false);
    Rt(panel->transform())->setSizeDelta({1700, 940});
    panel->AddComponent<Engine::Image>()->setSprite(Sprite("UI/Shell/Art/panel_bg"));
  }
  // Instantiates the template under the panel and sets only its height: x stays 0, and a larger y
  // sits higher.
  Engine::SceneObject* Place(const char* templ, float y) {
    auto* o = Engine::SceneTemplate::Load(std::string("shell/") + templ)->Instantiate(panel->transform());
    Rt(o->transform())->setAnchoredPosition({0, y});
    return o;
  }
  static Engine::Sprite* Sprite(const std::string& path) {
    return static_cast<Engine::Sprite*>(Engine::TemplateAssets::Load(typeid(Engine::Sprite), path));
  }
  Engine::Canvas* screen = nullptr;
  Engine::SceneObject* panel = nullptr;
};

TEST_P(ControlsPictureTest, TabsBannerAndNameField) {
  auto* tabs = Place("TabBar", 380)->GetComponent<TextTab>();
  tabs->SelectTab(1);
  auto* pages = Place("PageTabBar", 250)->GetComponent<PageTextTab>();
  // The bar may ask for an index past its tab count, so the remainder picks the tab: with six
  // tabs, index 7 writes to tab 1.
  pages->OnSetText = [pages](const std::string& text, int tab) { pages->SetText(tab % pages->GetTabNum(), text); };
  pages->SetInit({"第1章", "第2章", "第3章", "第4章", "第5章", "第6章"}, 1);
  auto* banner = Place("BannerScroll", -40)->GetComponent<SimpleScrollBanner>();
  banner->OnInitializeItem = [](ScrollItemBase* item) {
    // Item indices start at 0 and the art at 1, so index 0 loads banner_1.
    item->GetComponent<Engine::Image>()->setSprite(Sprite("UI/Shell/Art/banner_" + std::to_string(item->Index() + 1)));
  };
  banner->Create(3, 1, nullptr, false);
  auto* field = Place("InputField", -380)->GetComponent<InputFieldUI>();
  field->SetValue("さくら");
  Frames(4);
  // A wrong selection ends the test here, before a picture is compared.
  ASSERT_EQ(banner->SelectIndex(), 1);
  EXPECT_EQ(pages->CurrentTab(), 1);
  auto* markers = banner->transform()->Find("Marker");
  int dots = 0;
  // Only active children count, so spare hidden dots under Marker don't disturb the expected
  // three.
  for (int i = 0; i < markers->childCount(); ++i) dots += markers->GetChild(i)->sceneObject()->activeInHierarchy() ? 1 : 0;
  EXPECT_EQ(dots, 3);
  EXPECT_TRUE(MatchesPicture(std::string("controls_") + GetParam().name));
}

TEST_P(ControlsPictureTest, TheNameFieldTemplateKeepsTheGamesRules) {
  auto* field = Place("InputField", 0)->GetComponent<InputFieldUI>();
  field->Field()->ActivateInputField();
  Frames();
  Engine::Input::queue().PushText("さくら😀\nみく12345678");
  Frames();
  // While the field is being edited the emoji and the line break are already gone, but all 13
  // remaining characters are still there.
  EXPECT_EQ(field->Value(), "さくらみく12345678");
  field->Field()->DeactivateInputField();
  Frames();
  // The length limit shows only after editing ends: 3 + 2 kana and 5 digits make 10 characters,
  // and 678 is cut.
  EXPECT_EQ(field->Value(), "さくらみく12345");
}

INSTANTIATE_TEST_SUITE_P(Screens, ControlsPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
