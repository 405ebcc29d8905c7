// Pictures of the sort and search menus over a list screen, closed and with the sort-key
// list open, from their shipped templates and art, drawn by the software rasterizer at
// 1920 x 1080, 1440 x 1080 (4:3) and 1080 x 2340.
#include <gtest/gtest.h>

#include "PictureTesting.h"
#include "engine/Screen.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIFrame.h"
#include "tarsk/ui/menus/SortMenu.h"
#include "tarsk/ui/menus/testing/MenusTest.h"

namespace {

using namespace Lumeva;

struct ScreenSize {
  const char* name;
  int width, height;
};

class MenusPictureTest : public Testing::MenusTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    Engine::Screen::SetResolution(GetParam().width, GetParam().height);
    screen = MakeCanvas("Screen", 10);
    auto* scaler = screen->sceneObject()->AddComponent<Engine::CanvasScaler>();
    scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    scaler->setReferenceResolution({1920, 1080});
    scaler->setScreenMatchMode(Engine::CanvasScaler::ScreenMatchMode::Expand);
    auto* bg = Stretched("Background", screen->transform());
    bg->AddComponent<Engine::Image>()->setColor(Engine::Color(0.98f, 0.93f, 0.95f, 1));
    // A grid of list cells below the bars.
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 6; ++col) {
        auto* cell = Engine::SceneObject::CreateUI("Cell");
        cell->transform()->SetParent(bg->transform(), false);
        auto* rt = Rt(cell->transform());
        rt->setAnchorMin({0.5f, 1});
        rt->setAnchorMax({0.5f, 1});
        rt->setSizeDelta({180, 230});
        rt->setAnchoredPosition({-525.0f + 210.0f * static_cast<float>(col), -470.0f - 260.0f * static_cast<float>(row)});
        const float shade = 0.1f * static_cast<float>((row + col) % 3);
        cell->AddComponent<Engine::Image>()->setColor(Engine::Color(0.62f + shade, 0.7f, 0.93f - shade, 1));
      }
    search = Place("UI/Menus/SearchMenu", -110)->GetComponent<SearchMenu>();
    menu = Place("UI/Menus/SortMenu", -240)->GetComponent<SortMenu>();
    Frames();
    menu->SetUp({"おすすめ順", "レベル", "レアリティ", "スマイル", "ピュア", "クール"}, 1);
    menu->SetSortButton(false, 1, false);
    search->SetText("春風");
    Frames();
  }
  Engine::SceneObject* Stretched(const char* name, Engine::Transform* parent) {
    auto* o = Engine::SceneObject::CreateUI(name);
    o->transform()->SetParent(parent, false);
    auto* rt = Rt(o->transform());
    rt->setAnchorMin({0, 0});
    rt->setAnchorMax({1, 1});
    rt->setSizeDelta({0, 0});
    return o;
  }
  Engine::SceneObject* Place(const char* path, float y) {
    auto* o = Make(path, screen->transform());
    auto* rt = Rt(o->transform());
    rt->setAnchorMin({0.5f, 1});
    rt->setAnchorMax({0.5f, 1});
    rt->setAnchoredPosition({0, y});
    return o;
  }
  std::string Name(const char* what) const { return std::string(what) + "_" + GetParam().name; }
  static Engine::Texture2D* Drawn() {
    Engine::RenderTexture* rt = Engine::RenderTexture::Create(Engine::Screen::width(), Engine::Screen::height());
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *rt);
    return rt->ToTexture2D();
  }
  static ::testing::AssertionResult Matches(const std::string& name, Engine::Texture2D* actual) {
    return ::Testing::ExpectPictureMatches(*actual, {LUMEVA_MENUS_TESTDATA, LUMEVA_MENUS_ACTUAL}, name);
  }

  Engine::Canvas* screen = nullptr;
  SortMenu* menu = nullptr;
  SearchMenu* search = nullptr;
};

TEST_P(MenusPictureTest, SortAndSearchMenus) {
  EXPECT_TRUE(menu->IsSortAdaptationImageActive());
  EXPECT_TRUE(Matches(Name("sort_menu"), Drawn()));
}

TEST_P(MenusPictureTest, SortKeyDropdownOpen) {
  menu->SortDropDown()->DropdownText()->Show();
  menu->SortDropDown()->SetDropDownButton(true);
  Frames(2);
  ASSERT_TRUE(menu->SortDropDown()->IsExpand());
  EXPECT_TRUE(Matches(Name("dropdown"), Drawn()));
}

INSTANTIATE_TEST_SUITE_P(Screens, MenusPictureTest,
                         ::testing::Values(ScreenSize{"1920x1080", 1920, 1080}, ScreenSize{"4x3_1440x1080", 1440, 1080},
                                           ScreenSize{"tall_1080x2340", 1080, 2340}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
