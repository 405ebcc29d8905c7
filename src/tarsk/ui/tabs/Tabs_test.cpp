// Tab bars built from templates: selection and its events, silent selection, grey-out, paged
// bars over more tabs than buttons, moving by page and by tab, and buttons added later.
#include <gtest/gtest.h>

#include "engine/templates/SceneTemplate.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/tabs/Tabs.h"

namespace {

using namespace Tarsk;

// A bar of `buttons` text tab buttons, each with Selected and Unselected images; a paged bar
// also has the four move buttons.
std::string BarJson(const char* type, int buttons, bool paged, bool grayout) {
  // References in the JSON are names or paths below the bar, such as "Tab0/Selected", so the
  // button names made here must match both m_list and the fields of each button.
  std::string children;
  for (int i = 0; i < buttons; ++i) {
    const std::string n = "Tab" + std::to_string(i);
    children += std::string(i ? "," : "") + R"({"name":")" + n + R"(","rect":{},"components":[{"type":"Tarsk.ButtonEvent"},)" +
                R"({"type":"Tarsk.TextTabButton","m_button":")" + n + R"(","m_selectedImage":")" + n + R"(/Selected",)" +
                R"("m_unselectedImage":")" + n + R"(/Unselected","m_text":")" + n + R"(/Label","m_enableGrayout":)" +
                (grayout ? "true" : "false") + R"(}],"children":[{"name":"Selected","rect":{}},{"name":"Unselected","rect":{}},)" +
                R"({"name":"Label","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"},{"type":"Tarsk.TextMeshUI"}]}]})";
  }
  std::string list;
  for (int i = 0; i < buttons; ++i) list += std::string(i ? "," : "") + "\"Tab" + std::to_string(i) + "\"";
  std::string moves;
  std::string moveFields;
  if (paged) {
    // A comma goes before each move button except the first one of a bar without buttons, where it
    // would open the children array and break the JSON.
    for (const char* m : {"PrevTabPageButton", "NextTabPageButton", "PrevTabButton", "NextTabButton"})
      moves += std::string(children.empty() && moves.empty() ? "" : ",") + R"({"name":")" + m +
               R"(","rect":{},"components":[{"type":"Tarsk.ButtonEvent"}]})";
    moveFields = R"(,"m_prevTabPageButton":"PrevTabPageButton","m_nextTabPageButton":"NextTabPageButton",)"
                 R"("m_prevTabButton":"PrevTabButton","m_nextTabButton":"NextTabButton")";
  }
  return std::string(R"({"name":"Bar","rect":{},"components":[{"type":")") + type + R"(","m_list":[)" + list + "]" + moveFields +
         "}],\"children\":[" + children + moves + "]}";
}

// Builds bars under the test canvas and records their events as text in the order raised: "+2"
// when tab 2 is selected, "-0" when tab 0 is unselected.
class TabsTest : public Testing::ControlsTest {
 protected:
  // The type string must name a component that can be found as Bar, since the result of
  // GetComponent is used at once. The recorders are attached after Instantiate, so nothing raised
  // while the template is built reaches the events list.
  template <class Bar>
  Bar* Make(const char* type, int buttons, bool paged = false, bool grayout = false) {
    auto* o = Engine::SceneTemplate::Parse(BarJson(type, buttons, paged, grayout), "bar")->Instantiate(canvas->transform());
    auto* bar = o->template GetComponent<Bar>();
    bar->OnSelected = [this](int i) { events.push_back("+" + std::to_string(i)); };
    bar->OnUnselected = [this](int i) { events.push_back("-" + std::to_string(i)); };
    return bar;
  }
  // Calls the click event directly, so no pointer input or hit test takes part.
  static void Click(TabButtonBase* tab) { tab->Button()->OnClick().Call(); }
  // activeSelf is the child's own switch, so a hidden parent does not change the answer.
  static bool Shown(Engine::Component* c, const char* child) { return c->transform()->Find(child)->sceneObject()->activeSelf(); }
  static void ClickMove(Engine::Component* bar, const char* name) {
    bar->transform()->Find(name)->sceneObject()->GetComponent<ButtonEvent>()->OnClick().Call();
  }
  std::vector<std::string> events;
};

TEST_F(TabsTest, SelectingRaisesOneSelectedAndAnUnselectedForEveryOtherTab) {
  auto* bar = Make<TextTab>("Tarsk.TextTab", 4);
  bar->SelectTab(1);
  // Events follow button position, so the selected tab reports in its place among the others, not
  // first or last.
  EXPECT_EQ(events, (std::vector<std::string>{"-0", "+1", "-2", "-3"}));
  EXPECT_EQ(bar->SelectedIndex(), 1);
  EXPECT_TRUE(Shown(bar->GetTab(1), "Selected"));
  EXPECT_FALSE(Shown(bar->GetTab(1), "Unselected"));
  EXPECT_TRUE(Shown(bar->GetTab(0), "Unselected"));
  events.clear();
  bar->SelectTab(1);  // already selected
  bar->SelectTab(4);  // one past the last button
  EXPECT_TRUE(events.empty());
  // A click must lead to the same selection as SelectTab: all four buttons report again, tab 1 now
  // as unselected.
  Click(bar->GetTab(3));
  EXPECT_EQ(events, (std::vector<std::string>{"-0", "-1", "-2", "+3"}));
  EXPECT_TRUE(bar->GetTab(3)->IsSelected());
  EXPECT_FALSE(bar->GetTab(1)->IsSelected());
}

TEST_F(TabsTest, SilentSelectionShowsATabWithoutEvents) {
  auto* bar = Make<TextTab>("Tarsk.TextTab", 3);
  bar->SetSelectTab(2);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(bar->GetTab(2)->IsSelected());
  EXPECT_EQ(bar->SelectedIndex(), 2);
  bar->SetText(1, "Daily");
  // Position 7 is past the three buttons, so GetTab gives null and the text goes nowhere.
  bar->SetText(7, "nowhere");
  EXPECT_EQ(bar->GetTab(1)->transform()->Find("Label")->sceneObject()->GetComponent<TextMeshUI>()->GetText(), "Daily");
  EXPECT_EQ(bar->GetTab(7), nullptr);
  EXPECT_EQ(bar->GetTab(-1), nullptr);
}

TEST_F(TabsTest, AGreyedTabIsGreyExactlyWhileNotSelected) {
  auto* bar = Make<TextTab>("Tarsk.TextTab", 2, false, true);
  bar->SelectTab(0);
  // The template lists no GrayoutUI; with m_enableGrayout set, DoAwake gets or adds one on the
  // button's own object.
  auto* grey0 = bar->GetTab(0)->GetComponent<GrayoutUI>();
  auto* grey1 = bar->GetTab(1)->GetComponent<GrayoutUI>();
  ASSERT_NE(grey0, nullptr);
  ASSERT_NE(grey1, nullptr);
  EXPECT_FALSE(grey0->IsGrayout());
  EXPECT_TRUE(grey1->IsGrayout());
  bar->SelectTab(1);
  EXPECT_TRUE(grey0->IsGrayout());
  EXPECT_FALSE(grey1->IsGrayout());
}

TEST_F(TabsTest, AddedButtonsSelectTheirPositionAndRemovalKeepsTheOthersHandlers) {
  auto* bar = Make<TextTab>("Tarsk.TextTab", 2);
  // The extra button is taken out of a second bar, where it is Tab0 at position 0.
  auto* extra = Engine::SceneTemplate::Parse(BarJson("Tarsk.TextTab", 1, false, false), "extra")->Instantiate(canvas->transform());
  auto* added = extra->transform()->Find("Tab0")->sceneObject()->GetComponent<TextTabButton>();
  bar->AddTabButton(added);
  EXPECT_EQ(bar->GetTabNum(), 3);
  Click(added);
  // Position 2 is the place after the two existing buttons, not the 0 the button had in its own
  // bar.
  EXPECT_EQ(bar->SelectedIndex(), 2);
  bar->RemoveTabButton(0);
  EXPECT_EQ(bar->GetTabNum(), 2);
  events.clear();
  // The handler still names position 2, now one past the last button.
  Click(added);
  EXPECT_TRUE(events.empty());
  int visited = 0;
  // Adds position + 1 for each button that is not null: two remaining buttons give 1 + 2 = 3, so a
  // skipped, repeated or null button would change the sum.
  bar->ForEachTab([&](TextTabButton* t, int i) { visited += t != nullptr ? i + 1 : 0; });
  EXPECT_EQ(visited, 3);
}

// A paged bar of four buttons over ten tabs, T0 to T9, opened at tab 0. Tab numbers run over all
// tabs while button positions run from 0 to 3: on page 2, position 1 shows tab 2 * 4 + 1 = 9.
class PagedTabsTest : public TabsTest {
 protected:
  void SetUp() override {
    TabsTest::SetUp();
    bar = Make<PageTextTab>("Tarsk.PageTextTab", 4, true);
    // Records the text with its tab number, so "T9@9" is the text T9 set for tab 9.
    bar->OnSetText = [this](const std::string& text, int tab) { texts.push_back(text + "@" + std::to_string(tab)); };
    bar->OnMoveHideTab = [this](int tab) { hidden.push_back(tab); };
    std::vector<std::string> names;
    for (int i = 0; i < 10; ++i) names.push_back("T" + std::to_string(i));
    bar->SetInit(names, 0);
    // SetInit may raise events and set texts itself; clearing them here leaves each test with
    // those it causes.
    events.clear();
    texts.clear();
  }
  std::vector<bool> ButtonsShown() const {
    std::vector<bool> s;
    for (int i = 0; i < 4; ++i) s.push_back(bar->GetTab(i)->sceneObject()->activeSelf());
    return s;
  }
  PageTextTab* bar = nullptr;
  std::vector<std::string> texts;
  std::vector<int> hidden;
};

TEST_F(PagedTabsTest, TenTabsOnFourButtonsMakeThreePages) {
  // Ten tabs fill pages of 4, 4 and 2, so the count is rounded up to 3.
  EXPECT_EQ(bar->TabPageNum(), 3);
  EXPECT_EQ(bar->TabTotalNum(), 10);
  EXPECT_FALSE(Shown(bar, "PrevTabPageButton"));
  EXPECT_TRUE(Shown(bar, "NextTabPageButton"));
  EXPECT_FALSE(Shown(bar, "PrevTabButton"));
  ClickMove(bar, "NextTabPageButton");
  ClickMove(bar, "NextTabPageButton");
  EXPECT_EQ(bar->CurrentTabPage(), 2);
  // The last page holds tabs 8 and 9 on the first two buttons; the other two have no tab and are
  // hidden.
  EXPECT_EQ(ButtonsShown(), (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(Shown(bar, "PrevTabPageButton"));
  EXPECT_FALSE(Shown(bar, "NextTabPageButton"));
  // The number given with a text is the tab's, 9, not the position of its button, 1.
  EXPECT_EQ(texts.back(), "T9@9");
  // Past the last page stays there; the selection did not move.
  ClickMove(bar, "NextTabPageButton");
  EXPECT_EQ(bar->CurrentTabPage(), 2);
  EXPECT_EQ(bar->CurrentTab(), 0);
}

TEST_F(PagedTabsTest, ClickingAButtonReportsTabNumbersOverAllTabs) {
  // The argument is a step, not a page number; from page 0 both come to page 2, whose first tab is
  // 8.
  bar->MoveTabPage(2);
  events.clear();
  Click(bar->GetTab(1));
  // Hidden buttons report as well: positions 2 and 3 give 10 and 11, beyond the last tab, 9, so a
  // handler of OnUnselected has to accept numbers outside its own list.
  EXPECT_EQ(events, (std::vector<std::string>{"-8", "+9", "-10", "-11"}));
  EXPECT_EQ(bar->CurrentTab(), 9);
  EXPECT_FALSE(Shown(bar, "NextTabButton"));
  // Selecting the selected tab again reports again on a paged bar.
  events.clear();
  Click(bar->GetTab(1));
  // One event for each of the four buttons, where a plain bar stays silent.
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(PagedTabsTest, MovingByOneTabFollowsThePageOrReportsAHiddenMove) {
  bar->SelectTab(3);
  ASSERT_EQ(bar->CurrentTab(), 3);
  events.clear();
  // Tab 3 is the last of page 0, so one step on is tab 4: page 4 / 4 = 1, position 4 % 4 = 0.
  bar->MoveTab(1);
  EXPECT_EQ(bar->CurrentTabPage(), 1);
  EXPECT_EQ(bar->CurrentTab(), 4);
  EXPECT_TRUE(bar->GetTab(0)->IsSelected());
  EXPECT_EQ(events[0], "+4");
  // The same move while a third page is on display.
  bar->SelectTab(3);
  // Goes back to page 0 and selects tab 3 there, then shows page 2, so that the selected tab is
  // not on the displayed page.
  bar->MoveTabPage(-1);
  bar->SelectTab(3);
  ASSERT_EQ(bar->CurrentTab(), 3);
  bar->MoveTabPage(2);
  ASSERT_EQ(bar->CurrentTabPage(), 2);
  bar->MoveTab(1);
  // With the selected tab out of sight the step to tab 4 is reported through OnMoveHideTab, and
  // page 2 stays on display.
  EXPECT_EQ(hidden, (std::vector<int>{4}));
  EXPECT_EQ(bar->CurrentTabPage(), 2);
  EXPECT_EQ(bar->CurrentTab(), 4);
  // Clamped at both ends.
  bar->MoveTab(-100);
  EXPECT_EQ(bar->CurrentTab(), 0);
}

TEST_F(TabsTest, APagedBarWithoutButtonsCountsOnePage) {
  auto* bar = Make<PageTextTab>("Tarsk.PageTextTab", 0, true);
  // Two tabs but no buttons: the page count must not come from dividing by zero buttons, and the
  // bar settles on page 0 although tab 1 is asked for.
  bar->SetInit({"A", "B"}, 1);
  EXPECT_EQ(bar->TabPageNum(), 1);
  EXPECT_EQ(bar->CurrentTabPage(), 0);
  bar->SetInit({}, 0);
  EXPECT_EQ(bar->TabPageNum(), 0);
  // No expectations follow: these calls only have to return on a bar with neither tabs nor
  // buttons.
  bar->MoveTab(1);
  bar->MoveTabPage(1);
  bar->SetSelectTab(0);
}

}  // namespace

namespace {

using namespace Tarsk;

// Three multi-text buttons, each with two labels and an active image.
std::string MultiJson() {
  std::string children, list;
  for (int i = 0; i < 3; ++i) {
    const std::string n = "Tab" + std::to_string(i);
    const auto label = [](const char* name) {
      return std::string(R"({"name":")") + name + R"(","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Text"},)"
             R"({"type":"Tarsk.TextMeshUI"}]})";
    };
    // No frame images or frame sprites are set here, which the SetFrameRight call in the test
    // depends on.
    children += std::string(i ? "," : "") + R"({"name":")" + n + R"(","rect":{},"components":[{"type":"Tarsk.ButtonEvent"},)" +
                R"({"type":"Tarsk.MultiTextTabButton","m_button":")" + n + R"(","m_textList":[")" + n + R"(/A",")" + n +
                R"(/B"],"m_activeImageList":[")" + n + R"(/Mark"]}],"children":[)" + label("A") + "," + label("B") +
                R"(,{"name":"Mark","rect":{},"components":[{"type":"CanvasRenderer"},{"type":"Image"}]}]})";
    list += std::string(i ? "," : "") + "\"" + n + "\"";
  }
  return R"({"name":"Bar","rect":{},"components":[{"type":"Tarsk.MultiTextTab","m_list":[)" + list + "]}],\"children\":[" +
         children + "]}";
}

class MultiTextTabTest : public Testing::ControlsTest {};

TEST_F(MultiTextTabTest, TextsAndActiveImagesGoToTheButtonAtAPosition) {
  auto* o = Engine::SceneTemplate::Parse(MultiJson(), "multi")->Instantiate(canvas->transform());
  auto* bar = o->GetComponent<MultiTextTab>();
  // The third argument picks the button, so the 9 has no effect on where the text goes: both
  // labels of button 1 get it.
  bar->SetText("Live", 9, 1);
  bar->SetText("nowhere", 0, 5);
  const auto text = [bar](int tab, const char* label) {
    return bar->GetTab(tab)->transform()->Find(label)->sceneObject()->GetComponent<TextMeshUI>()->GetText();
  };
  EXPECT_EQ(text(1, "A"), "Live");
  EXPECT_EQ(text(1, "B"), "Live");
  EXPECT_EQ(text(0, "A"), "");
  bar->SetActiveImage(2, false);
  // SetActiveImage switches the image component, so enabled() is checked and not the object's
  // activeSelf.
  EXPECT_FALSE(bar->GetTab(2)->transform()->Find("Mark")->sceneObject()->GetComponent<Engine::Image>()->enabled());
  EXPECT_TRUE(bar->GetTab(1)->transform()->Find("Mark")->sceneObject()->GetComponent<Engine::Image>()->enabled());
  // A count of 0 starts at max(0 - 1, 0) = 0, so all three buttons are visited.
  bar->SetFrameRight(0);  // without frame sprites nothing changes
  bar->SetInit({"A", "B", "C", "D"}, 3);
  // Four tabs on three buttons make pages of 3 and 1. Tab 3 is on page 3 / 3 = 1 at position 0,
  // which leaves button 1 without a tab and hidden.
  EXPECT_EQ(bar->TabPageNum(), 2);
  EXPECT_EQ(bar->CurrentTabPage(), 1);
  EXPECT_TRUE(bar->GetTab(0)->IsSelected());
  EXPECT_FALSE(bar->GetTab(1)->sceneObject()->activeSelf());
}

}  // namespace
