/*
 * Drives the sort and search menus built from their templates, through simulated touches, button
 * clicks and direct calls. The shared fixture makes one sort menu on a fixed-size screen and runs
 * frames before each test body, since the components connect their handlers in Start. Tests then
 * compare the colours, labels and recorded callbacks. Changes that Dropdown makes in Update, such
 * as item colours and the return to the closed look, need a further Frames call before they can be
 * checked.
 */
#include <gtest/gtest.h>

#include "engine/controls/Toggle.h"
#include "tarsk/ui/controls/ButtonSeSettings.h"
#include "tarsk/ui/menus/Dropdown.h"
#include "tarsk/ui/menus/SortMenu.h"
#include "tarsk/ui/menus/testing/MenusTest.h"

namespace {

using namespace Lumeva;

// Six labels, so valid indices are 0 to 5; the expected captions and item texts are looked up here
// by index.
const std::vector<std::string> kKeys{"おすすめ", "レベル", "レアリティ", "スマイル", "ピュア", "クール"};

// The sort menu template at the middle of a 1920 x 1080 screen, one canvas unit per pixel:
// the dropdown's centre is at (940, 540), list item i at (940, 454 - 72 i).
class SortMenuTest : public Testing::MenusTest {
 protected:
  // The resolution is set before the menu is made, because the tap coordinates assume one canvas
  // unit per pixel. The closing Frames call lets Start bind the dropdown's change event; without
  // it SetValue would reach no handler.
  void SetUp() override {
    MenusTest::SetUp();
    Engine::Screen::SetResolution(1920, 1080);
    menu = Make("UI/Menus/SortMenu", canvas->transform())->GetComponent<SortMenu>();
    dropdown = menu->SortDropDown();
    Frames();
  }
  // For example, Item(4) is at y = 454 - 288 = 166.
  Engine::Vector2 Item(int i) const { return {940, 454 - 72.0f * static_cast<float>(i)}; }
  // Press and release go in separate steps, so that the event system sees a full click at one
  // point.
  void Tap(Engine::Vector2 p) {
    Step({Testing::TouchDown(p.x, p.y)});
    Step({Testing::TouchUp(p.x, p.y)});
  }
  Engine::Image* Arrow() const { return dropdown->sceneObject()->transform()->Find("Arrow")->sceneObject()->GetComponent<Engine::Image>(); }
  Engine::Image* Button() const { return dropdown->sceneObject()->GetComponent<Engine::Image>(); }
  Engine::Text* Caption() const { return dropdown->DropdownText()->captionText(); }
  // Needs an open list, as list() is dereferenced unchecked. The texts come in option order.
  std::vector<Engine::Text*> ItemTexts() const {
    std::vector<Engine::Text*> out;
    for (auto* item : dropdown->DropdownText()->list()->GetComponentsInChildren<UI::DropDownText>()) out.push_back(item->text());
    return out;
  }
  std::string DirectionText() const { return menu->DirectionButton()->transform()->Find("Label")->sceneObject()->GetComponent<Engine::Text>()->text(); }
  float IconScaleY() const { return menu->DirectionButton()->transform()->Find("Icon")->localScale().y; }

  SortMenu* menu = nullptr;
  UI::Dropdown* dropdown = nullptr;
};

const Engine::Color kPink(0.94f, 0.31f, 0.56f, 1);
const Engine::Color kInk(0x4A / 255.0f, 0x3A / 255.0f, 0x48 / 255.0f, 1);

// Compares each channel, alpha included, within 0.01, so rounding between byte and decimal colours
// does not matter.
bool Near(Engine::Color a, Engine::Color b) {
  return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f && std::abs(a.a - b.a) < 0.01f;
}

// SetCaption selects silently; SetValue raises the change with the option's data.
struct SelectCase {
  const char* name;
  bool notify;
  int index;
  int expectedCalls;
};

class DropdownSelectTest : public SortMenuTest, public ::testing::WithParamInterface<SelectCase> {};

// The handler is installed after the options are filled, so only the selection under test can be
// recorded. Both ways must move the index and the caption; they differ in the event alone. For the
// case Value, index 4 must give exactly one call holding 4 and "ピュア".
TEST_P(DropdownSelectTest, RaisesOnlyForSetValue) {
  const SelectCase c = GetParam();
  dropdown->SetupOptions(kKeys);
  std::vector<std::pair<int, std::string>> calls;
  dropdown->SetOnValueChanged([&](int i, const Engine::Dropdown::OptionData& o) { calls.emplace_back(i, o.text); });
  if (c.notify)
    dropdown->SetValue(c.index);
  else
    dropdown->SetCaption(c.index);
  EXPECT_EQ(dropdown->SelectedIndex(), c.index);
  EXPECT_EQ(Caption()->text(), kKeys[static_cast<std::size_t>(c.index)]);
  ASSERT_EQ(static_cast<int>(calls.size()), c.expectedCalls);
  // The silent case records nothing, so there is no first call to look at.
  if (c.expectedCalls == 1) {
    EXPECT_EQ(calls[0], std::make_pair(c.index, kKeys[static_cast<std::size_t>(c.index)]));
  }
}

INSTANTIATE_TEST_SUITE_P(Select, DropdownSelectTest,
                         ::testing::Values(SelectCase{"Caption", false, 3, 0}, SelectCase{"Value", true, 4, 1},
                                           SelectCase{"ValueOfTheLast", true, 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// OnChanged returns early on an empty handler, while the engine dropdown has already taken the new
// value.
TEST_F(SortMenuTest, DropdownWithoutHandlerChoosesQuietly) {
  dropdown->SetupOptions(kKeys);
  dropdown->SetOnValueChanged(nullptr);
  EXPECT_NO_THROW(dropdown->SetValue(2));
  EXPECT_EQ(dropdown->SelectedIndex(), 2);
}

// Follows one full cycle: closed, open, closed by an outside tap, open again. The caption is set
// to 1 first, so the selected item is not simply the first one.
TEST_F(SortMenuTest, OpenListIsRecolouredAndATapOutsideRestoresItWithinOneFrame) {
  dropdown->SetupOptions(kKeys);
  dropdown->SetCaption(1);
  EXPECT_FALSE(dropdown->IsExpand());
  Tap({940, 540});
  ASSERT_TRUE(dropdown->DropdownText()->IsExpanded());
  EXPECT_TRUE(dropdown->IsExpand());
  // The button recolours on the click itself, but the items are coloured in Update, which needs a
  // frame with the list open.
  Frames();
  EXPECT_TRUE(Near(Button()->color(), kPink));
  EXPECT_TRUE(Near(Caption()->color(), Engine::Color::white()));
  EXPECT_TRUE(Near(Arrow()->color(), Engine::Color::white()));
  EXPECT_NEAR(Arrow()->transform()->localEulerAngles().z, 90.0f, 0.01f);
  const auto items = ItemTexts();
  ASSERT_EQ(items.size(), kKeys.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->text(), kKeys[i]);
    EXPECT_TRUE(Near(items[i]->color(), i == 1 ? kPink : kInk)) << i;
  }

  // This point lies away from the dropdown and its items. The engine list closes with the tap,
  // while IsExpand and the colours follow in the next Update.
  Tap({200, 100});
  EXPECT_FALSE(dropdown->DropdownText()->IsExpanded());
  Frames();
  EXPECT_FALSE(dropdown->IsExpand());
  EXPECT_TRUE(Near(Button()->color(), Engine::Color::white()));
  EXPECT_TRUE(Near(Caption()->color(), kInk));
  EXPECT_TRUE(Near(Arrow()->color(), kInk));
  // The closed rotation is set as -90 degrees and reads back as 270.
  EXPECT_NEAR(Arrow()->transform()->localEulerAngles().z, 270.0f, 0.01f);
  EXPECT_EQ(dropdown->SelectedIndex(), 1);

  // A second opening collects and colours the new list's items again.
  Tap({940, 540});
  Frames();
  ASSERT_EQ(ItemTexts().size(), kKeys.size());
  EXPECT_TRUE(Near(ItemTexts()[1]->color(), kPink));
}

// The empty vector is typed to choose the string overload. With no options there is no valid
// selection, hence -1.
TEST_F(SortMenuTest, EmptyOptionsOpenAnEmptyList) {
  dropdown->SetupOptions(std::vector<std::string>{});
  Tap({940, 540});
  Frames();
  EXPECT_TRUE(ItemTexts().empty());
  EXPECT_EQ(dropdown->SelectedIndex(), -1);
}

// Separates the two sources of a selection: SetUp uses SetCaption and must stay silent, while a
// tapped item goes through the change event, the menu's callback and then the sound.
TEST_F(SortMenuTest, SetUpShowsTheKeyWithoutEventAndAChosenItemReportsWithTheSelectSound) {
  // Maps the select key to a known name, so the recorded sound can be compared.
  Tarsk::ButtonSeSettings::Set({{Tarsk::ButtonSeKey::Select00, "se_select"}});
  std::vector<int> chosen;
  menu->SetOnSortDropDown([&](int i) { chosen.push_back(i); });
  menu->SetUp(kKeys, 2);
  EXPECT_EQ(Caption()->text(), "レアリティ");
  EXPECT_TRUE(chosen.empty());
  EXPECT_TRUE(sounds.empty());

  Tap({940, 540});
  Tap(Item(4));
  EXPECT_EQ(chosen, std::vector<int>{4});
  EXPECT_EQ(sounds, std::vector<std::string>{"se_select"});
  EXPECT_EQ(Caption()->text(), "ピュア");
  EXPECT_FALSE(dropdown->DropdownText()->IsExpanded());
}

// The flag flips before the callback runs, so the callback sees false after the first click and
// true after the second. The label still reads ascending in between, because only ApplyChange
// rewrites it.
TEST_F(SortMenuTest, DirectionTapsInvertTheOrderAndLeaveTheLabels) {
  menu->SetUp(kKeys, 0);
  // SetUp does not touch the direction label, so it is given a known text here.
  menu->ApplyChange(0, true);
  int calls = 0;
  std::vector<bool> seen;
  menu->SetOnDirectionButton([&] {
    ++calls;
    seen.push_back(menu->IsAscend());
  });
  menu->DirectionButton()->SimulateClick();
  EXPECT_EQ(DirectionText(), "昇順");
  menu->DirectionButton()->SimulateClick();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seen, (std::vector<bool>{false, true}));
  EXPECT_TRUE(menu->IsAscend());
}

TEST_F(SortMenuTest, FilterButtonReports) {
  int calls = 0;
  menu->SetOnFilterButton([&] { ++calls; });
  menu->FilterButton()->SimulateClick();
  EXPECT_EQ(calls, 1);
}

// One call of SetSortButton and what must show afterwards. The marker is the opposite of
// isDefaultFilter, and the icon's y scale is 1 for ascending and -1 for descending.
struct SortButtonCase {
  const char* name;
  bool isDefaultFilter;
  int sortIndex;
  bool ascending;
  bool marker;
  const char* directionText;
  float iconScaleY;
};

class SortButtonTest : public SortMenuTest, public ::testing::WithParamInterface<SortButtonCase> {};

TEST_P(SortButtonTest, ShowsMarkerOrderAndArrow) {
  const SortButtonCase c = GetParam();
  menu->SetUp(kKeys, 0);
  const bool ascendBefore = menu->IsAscend();
  menu->SetSortButton(c.isDefaultFilter, c.sortIndex, c.ascending);
  EXPECT_EQ(menu->IsSortAdaptationImageActive(), c.marker);
  EXPECT_EQ(DirectionText(), c.directionText);
  EXPECT_EQ(IconScaleY(), c.iconScaleY);
  // SetSortButton changes only what is shown; the order flag moves by a click or SetIsAscend.
  EXPECT_EQ(menu->IsAscend(), ascendBefore);
}

// Indices 9 and -1 fall outside the six keys. The sort label is then left alone, but the marker,
// direction text and arrow must still be updated.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortButtonTest,
    ::testing::Values(SortButtonCase{"DefaultAscending", true, 0, true, false, "昇順", 1.0f},
                      SortButtonCase{"FilteredDescending", false, 3, false, true, "降順", -1.0f},
                      SortButtonCase{"IndexPastTheKeys", false, 9, true, true, "昇順", 1.0f},
                      SortButtonCase{"NegativeIndex", true, -1, false, false, "降順", -1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The filter state and the search badge switch the same object, so the later call decides what is
// shown.
TEST_F(SortMenuTest, SearchBadgeSharesTheMarker) {
  menu->SetSortButton(false, 0, true);
  EXPECT_TRUE(menu->IsSortAdaptationImageActive());
  menu->SetSearchBadgeActive(false);
  EXPECT_FALSE(menu->IsSortAdaptationImageActive());
  menu->SetSearchBadgeActive(true);
  EXPECT_TRUE(menu->IsSortAdaptationImageActive());
}

TEST_F(SortMenuTest, SearchMenuSubmitsTheFieldText) {
  auto* search = Make("UI/Menus/SearchMenu", canvas->transform())->GetComponent<SearchMenu>();
  // Lets SearchMenu's Start attach the click handler before the first click.
  Frames();
  std::vector<std::string> submitted;
  search->SetOnSubmit([&](const std::string& t) { submitted.push_back(t); });
  search->SearchButton()->SimulateClick();
  search->SetText("春風");
  // Still one entry, from the click on the empty field: setting the text does not submit it.
  EXPECT_EQ(submitted.size(), 1u);
  search->SearchButton()->SimulateClick();
  EXPECT_EQ(submitted, (std::vector<std::string>{"", "春風"}));
}

}  // namespace
