/*
 * Drives the tab through a scene built from a JSON template and a scripted sprite source, so a
 * test decides when an icon arrives. The fixture installs the source, instantiates the template
 * and activates it; a test then calls Setup, runs frames and looks items up by index. Icon tests
 * answer the recorded requests by hand and check what is visible afterwards. Tapped indices are
 * collected in a list held by the fixture.
 */
#include "tarsk/ui/menus/VerticalMenuTab.h"

#include <gtest/gtest.h>

#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Mask.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/nodes/SpriteLoader.h"
#include "tarsk/ui/nodes/testing/NodeTesting.h"

namespace {

using namespace Lumeva;

// A 200 x 400 vertical list with items 100 long: an icon, a text and a selection mark.
constexpr const char* kTabs = R"({"name": "Tabs", "rect": {"sizeDelta": [200, 400]}, "active": false,
  "components": [{"type": "Lumeva.VerticalMenuTab", "m_scroll": "."},
    {"type": "Tarsk.SimpleScroll", "m_scrollRect": "View", "m_scrollContent": "View/Content",
     "m_prefab": "View/Content/Item", "m_itemSize": 100}],
  "children": [{"name": "View", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
    "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "RectMask2D"},
      {"type": "Tarsk.ScrollRectUI", "m_Content": "View/Content", "m_Horizontal": false}],
    "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 400]},
      "components": [{"type": "Tarsk.ScrollContent"}],
      "children": [{"name": "Item", "rect": {"sizeDelta": [200, 100]},
        "components": [{"type": "CanvasRenderer"}, {"type": "Image"}, {"type": "Tarsk.ButtonEvent"},
          {"type": "Lumeva.VerticalMenuItem", "m_image": "View/Content/Item/Icon", "m_text": "View/Content/Item/Text",
           "m_selectObject": "View/Content/Item/Select", "m_button": "View/Content/Item"}],
        "children": [{"name": "Icon", "rect": {"sizeDelta": [60, 60]}, "components": [{"type": "CanvasRenderer"}, {"type": "Image"}]},
          {"name": "Text", "rect": {"sizeDelta": [140, 80]}, "components": [{"type": "CanvasRenderer"}, {"type": "Text"},
            {"type": "Tarsk.TextMeshUI"}]},
          {"name": "Select", "rect": {"sizeDelta": [200, 100]}}]}]}]}]})";

class VerticalMenuTabTest : public Testing::ControlsTest {
 protected:
  // The sprite source goes in before the template is instantiated, so no load can reach another
  // source. The root starts inactive and is activated once the whole tree is built.
  void SetUp() override {
    ControlsTest::SetUp();
    auto* keep = Engine::SceneObject::CreateUI("Keep");
    keep->AddComponent<Engine::RectMask2D>();  // links the mask's registration
    Engine::Object::DestroyImmediate(keep);
    Tarsk::SpriteLoader::SetSource(sprites);
    auto* root = Engine::SceneTemplate::Parse(kTabs, "Tabs.json")->Instantiate(canvas->transform());
    root->SetActive(true);
    tab = root->GetComponent<VerticalMenuTab>();
    Frames();
  }
  void TearDown() override {
    // The source is static state of the loader and would otherwise stay in use for later tests.
    Tarsk::SpriteLoader::SetSource(nullptr);
    ControlsTest::TearDown();
  }
  // Scans the scroll items for an active one bound to the index. A hidden item does not count even
  // when its index matches, so null means that nothing is shown for that entry.
  VerticalMenuItem* ItemAt(int index) const {
    VerticalMenuItem* found = nullptr;
    tab->Scroll()->ForEachScrollItem([&](Tarsk::ScrollItemBase* b) {
      if (b->Index() == index && b->sceneObject()->activeInHierarchy()) found = static_cast<VerticalMenuItem*>(b);
    });
    return found;
  }
  static bool Shown(const Engine::Component* c) { return c->sceneObject()->activeSelf(); }

  std::shared_ptr<Testing::ScriptedSpriteSource> sprites = std::make_shared<Testing::ScriptedSpriteSource>();
  VerticalMenuTab* tab = nullptr;
  std::vector<int> clicks;
};

TEST_F(VerticalMenuTabTest, TextEntriesShowTheirTextAndNeverAnIcon) {
  // Four items of 100 fill the 400 high view exactly, so each entry has an item to inspect. The
  // empty second entry must hide its text object.
  tab->Setup(std::vector<std::string>{"全て", "", "ライブ", "ストーリー"}, 0, [this](int i) { clicks.push_back(i); });
  Frames(2);
  const struct {
    int index;
    bool text;
    bool selected;
  } rows[] = {{0, true, true}, {1, false, false}, {2, true, false}, {3, true, false}};
  for (const auto& r : rows) {
    VerticalMenuItem* item = ItemAt(r.index);
    ASSERT_NE(item, nullptr) << r.index;
    EXPECT_EQ(Shown(item->Text()), r.text) << r.index;
    EXPECT_FALSE(Shown(item->Icon())) << r.index;
    EXPECT_EQ(item->SelectObject()->activeSelf(), r.selected) << r.index;
  }
  EXPECT_EQ(ItemAt(2)->Text()->GetText(), "ライブ");
  EXPECT_TRUE(sprites->requests.empty());
}

TEST_F(VerticalMenuTabTest, IconsShowWhenTheirSpriteArrives) {
  tab->Setup(std::vector<MenuData>{{"UI/Tabs/live", "ライブ"}, {"", "ストーリー"}, {"UI/Tabs/gacha", ""}}, 1, nullptr);
  Frames(2);
  // Three entries give two requests, because the middle one has an empty path and asks for
  // nothing.
  ASSERT_EQ(sprites->requests.size(), 2u);
  EXPECT_FALSE(Shown(ItemAt(0)->Icon()));
  sprites->AnswerAll();
  EXPECT_TRUE(Shown(ItemAt(0)->Icon()));
  // The entry's path has no extension; the loaded sprite's name shows that .png was added.
  EXPECT_EQ(ItemAt(0)->Icon()->sprite()->name(), "UI/Tabs/live.png");
  EXPECT_FALSE(Shown(ItemAt(1)->Icon()));
  EXPECT_TRUE(Shown(ItemAt(2)->Icon()));
  EXPECT_FALSE(Shown(ItemAt(2)->Text()));
}

TEST_F(VerticalMenuTabTest, RebindingDropsTheEarlierIcon) {
  tab->Setup(std::vector<MenuData>{{"UI/Tabs/live", "ライブ"}}, 0, nullptr);
  Frames(2);
  ASSERT_EQ(sprites->requests.size(), 1u);
  // The item is bound again while its first request is still open. The late answer to request 0
  // must not bring back the icon of the earlier entry.
  ItemAt(0)->Setup({"", "ストーリー"});
  sprites->Answer(0);
  EXPECT_FALSE(Shown(ItemAt(0)->Icon()));
}

TEST_F(VerticalMenuTabTest, TapReportsItsIndexAndLeavesTheMark) {
  tab->Setup(std::vector<std::string>{"A", "B", "C", "D"}, 1, [this](int i) { clicks.push_back(i); });
  Frames(2);
  ItemAt(3)->Button()->SimulateClick();
  EXPECT_EQ(clicks, std::vector<int>{3});
  // A tap only reports; the mark moves from 1 to 3 when SetSelect is called.
  EXPECT_TRUE(ItemAt(1)->SelectObject()->activeSelf());
  EXPECT_FALSE(ItemAt(3)->SelectObject()->activeSelf());
  tab->SetSelect(3);
  EXPECT_FALSE(ItemAt(1)->SelectObject()->activeSelf());
  EXPECT_TRUE(ItemAt(3)->SelectObject()->activeSelf());
}

TEST_F(VerticalMenuTabTest, EmptyListShowsNothing) {
  tab->Setup(std::vector<std::string>{}, 0, nullptr);
  Frames(2);
  EXPECT_EQ(ItemAt(0), nullptr);
  // Index 0 is out of range for an empty list, and SetSelect has to accept it.
  EXPECT_NO_THROW(tab->SetSelect(0));
}

}  // namespace
