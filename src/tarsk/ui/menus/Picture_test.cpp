// Pictures of the sort and search menus over a list screen, closed and with the sort-key
// list open, from their shipped templates and art, drawn by the software rasterizer at
// 1920 x 1080, 1440 x 1080 (4:3) and 2340 x 1080.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Mask.h"
#include "tarsk/ui/menus/SortMenu.h"
#include "tarsk/ui/menus/VerticalMenuTab.h"
#include "tarsk/ui/widgets/ButtonValueRegulator.h"
#include "tarsk/ui/widgets/SpriteNumber.h"
#include "tarsk/ui/menus/testing/MenusPictures.h"
#include "tarsk/ui/menus/testing/MenusTest.h"

namespace {

using namespace Lumeva;

// Builds the same list screen for each picture: cells first, then the two bars placed over them,
// with the screen size taken from the test parameter.
class MenusPictureTest : public Testing::MenusTest, public ::testing::WithParamInterface<Testing::ScreenSize> {
 protected:
  void SetUp() override {
    MenusTest::SetUp();
    screen = MakeCanvas("Screen", 10);
    auto* bg = Testing::MakeMenusScreen(screen, GetParam(), Engine::Color(0.98f, 0.93f, 0.95f, 1));
    // A grid of list cells below the bars.
    for (int row = 0; row < 8; ++row)
      for (int col = 0; col < 6; ++col) {
        // Six columns 210 apart run from -525 to 525, symmetric about the centre. Rows are 260
        // apart, so from the fourth on (-1250 and below) they lie more than 1080 units under the
        // top edge.
        auto* cell = Engine::SceneObject::CreateUI("Cell");
        cell->transform()->SetParent(bg->transform(), false);
        auto* rt = Rt(cell->transform());
        rt->setAnchorMin({0.5f, 1});
        rt->setAnchorMax({0.5f, 1});
        rt->setSizeDelta({180, 230});
        rt->setAnchoredPosition({-525.0f + 210.0f * static_cast<float>(col), -470.0f - 260.0f * static_cast<float>(row)});
        // Gives 0, 0.1 or 0.2, so cells next to each other in a row or column differ in shade.
        const float shade = 0.1f * static_cast<float>((row + col) % 3);
        cell->AddComponent<Engine::Image>()->setColor(Engine::Color(0.62f + shade, 0.7f, 0.93f - shade, 1));
      }
    search = Place("UI/Menus/SearchMenu", -110)->GetComponent<SearchMenu>();
    menu = Place("UI/Menus/SortMenu", -240)->GetComponent<SortMenu>();
    Frames();
    // Comes after the first Frames call, so the components have started. SetUp must precede
    // SetSortButton, which looks up the label for index 1, "レベル", in the stored texts.
    menu->SetUp({"おすすめ順", "レベル", "レアリティ", "スマイル", "ピュア", "クール"}, 1);
    // Not the default filter and descending, so the marker is on and the arrow is flipped.
    menu->SetSortButton(false, 1, false);
    search->SetText("春風");
    Frames();
  }
  // Anchors the template to the middle of the top edge, with negative y going down, so the bars
  // keep their distance from the top at each screen shape.
  Engine::SceneObject* Place(const char* path, float y) {
    auto* o = Make(path, screen->transform());
    auto* rt = Rt(o->transform());
    rt->setAnchorMin({0.5f, 1});
    rt->setAnchorMax({0.5f, 1});
    rt->setAnchoredPosition({0, y});
    return o;
  }
  ::testing::AssertionResult Matches(const char* name) const { return Testing::MatchesMenusPicture(name, GetParam()); }

  Engine::Canvas* screen = nullptr;
  SortMenu* menu = nullptr;
  SearchMenu* search = nullptr;
};

// Checks the marker first, so a wrong state is reported apart from a picture difference.
TEST_P(MenusPictureTest, SortAndSearchMenus) {
  EXPECT_TRUE(menu->IsSortAdaptationImageActive());
  EXPECT_TRUE(Matches("sort_menu"));
}

TEST_P(MenusPictureTest, SortKeyDropdownOpen) {
  // Show opens the list without a pointer click, so the open look has to be set by hand. Both
  // happen before the next frame; otherwise Update would find no open list and switch the look
  // back.
  menu->SortDropDown()->DropdownText()->Show();
  menu->SortDropDown()->SetDropDownButton(true);
  Frames(2);
  // Still expanded after two frames, so Update has seen the list open.
  ASSERT_TRUE(menu->SortDropDown()->IsExpand());
  // Every entry but the last draws the line under it.
  Engine::Transform* content = menu->SortDropDown()->transform()->Find("Dropdown List/Content");
  ASSERT_NE(content, nullptr);
  // Six keys give five visible separators and a hidden one.
  std::vector<bool> lines;
  for (int i = 0; i < content->childCount(); ++i) lines.push_back(content->GetChild(i)->Find("Separator")->sceneObject()->activeSelf());
  EXPECT_EQ(lines, (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_TRUE(Matches("dropdown"));
}

// A side tab and an amount regulator on a screen of their own.
class WidgetsPictureTest : public Testing::MenusTest, public ::testing::WithParamInterface<Testing::ScreenSize> {};

TEST_P(WidgetsPictureTest, SideTabAndAmountRegulator) {
  auto* keep = Engine::SceneObject::CreateUI("Keep");
  keep->AddComponent<Engine::RectMask2D>();  // links the mask's registration
  Engine::Object::DestroyImmediate(keep);
  Engine::Canvas* screen = MakeCanvas("Screen", 10);
  Testing::MakeMenusScreen(screen, GetParam(), Engine::Color(0.98f, 0.93f, 0.95f, 1));
  auto* tabObject = Make("UI/Menus/VerticalMenuTab", screen->transform());
  auto* tabRt = Rt(tabObject->transform());
  tabRt->setAnchorMin({0.5f, 0.5f});
  tabRt->setAnchorMax({0.5f, 0.5f});
  tabRt->setAnchoredPosition({-560, 0});
  auto* regulatorObject = Make("UI/Menus/ValueRegulator", screen->transform());
  Rt(regulatorObject->transform())->setAnchoredPosition({200, 0});
  Frames();
  // Marks the second entry, "ライブ". The texts carry no icon paths, so the item images stay hidden,
  // and no click handler is needed as nothing is tapped.
  tabObject->GetComponent<VerticalMenuTab>()->Setup(std::vector<std::string>{"すべて", "ライブ", "ストーリー", "イベント"}, 1, nullptr);
  auto* regulator = regulatorObject->GetComponent<Tarsk::ButtonValueRegulator>();
  auto* number = regulatorObject->GetComponentInChildren<Tarsk::SpriteNumber>();
  // The number shows the amount only through this callback, so it is set before Setup brings in
  // 25.
  regulator->OnChangeValue = [number](int v) { number->SetNumber(v); };
  regulator->Setup(regulator->CurrentSettings(), 25, true);
  Frames(3);
  // 25 has two digits, which confirms that the value arrived before the picture is compared.
  EXPECT_EQ(number->DigitCount(), 2);
  EXPECT_TRUE(Testing::MatchesMenusPicture("widgets", GetParam()));
}

// The parameter sets both the screen that is drawn and the picture it is matched with.
INSTANTIATE_TEST_SUITE_P(Screens, WidgetsPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

INSTANTIATE_TEST_SUITE_P(Screens, MenusPictureTest, Testing::UiPictureScreens(), Testing::UiPictureScreenName);

}  // namespace
