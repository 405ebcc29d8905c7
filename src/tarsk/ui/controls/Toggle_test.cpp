/*
 * Drives the radio and check box groups with simulated touches and compares the reports they
 * raise, in order. A shared fixture builds three toggles in a row and writes selections and
 * deselections into one list, so a single comparison covers both the toggles reported and their
 * sequence.
 */
#include <gtest/gtest.h>

#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/controls/ToggleBase.h"

namespace {

using namespace Tarsk;

// Three toggles under one group object; each has a button and a selection image.
template <class Group, class Toggle>
class ToggleGroupTest : public Testing::ControlsTest {
 protected:
  void Build() {
    auto* root = Engine::SceneObject::CreateUI("Group");
    root->transform()->SetParent(canvas->transform(), false);
    root->SetActive(false);
    group = root->AddComponent<Group>();
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
      auto* image = MakeImage("T", root->transform(), {static_cast<float>(i) * 120, 0, 100, 100});
      auto* t = image->sceneObject()->template AddComponent<Toggle>();
      t->SetButton(image->sceneObject()->template AddComponent<ButtonEvent>());
      auto* selected = Engine::SceneObject::CreateUI("Selected");
      selected->transform()->SetParent(image->transform(), false);
      t->SetSelectedImage(selected);
      toggles.push_back(t);
    }
    // The order of this vector fixes the indices: AddToggles binds each toggle's click to its
    // position in the list.
    group->AddToggles(toggles);
    group->OnSelected = [this](int i) { events.push_back(i); };
    // The offset keeps index 0 distinct: selected is 0, unselected is -1.
    group->OnUnselected = [this](int i) { events.push_back(-1 - i); };
    // Switched on only after buttons, images and handlers are set, so each toggle's Start finds a
    // button to bind.
    root->SetActive(true);
    Frames();
  }
  void Tap(int i) {
    // Toggles are 100 wide and 120 apart, so Tap(1) presses at x = 170, the middle of 120 to 220.
    const float x = static_cast<float>(i) * 120 + 50;
    Step({Testing::TouchDown(x, 50)});
    Step({Testing::TouchUp(x, 50)});
  }
  Group* group = nullptr;
  std::vector<int> events;  // i selected, -1 - i unselected
};

using RadioTest = ToggleGroupTest<ToggleTextRadio, ToggleTextButton>;
using CheckTest = ToggleGroupTest<ToggleCheckBox, ToggleButton>;

TEST_F(RadioTest, ClickSelectsOneAndReportsEveryToggleInOrder) {
  Build();
  Tap(1);
  // Toggles 0 and 2 report as unselected although they were never selected: a radio change reports
  // the whole group.
  EXPECT_EQ(events, (std::vector<int>{-1, 1, -3}));
  EXPECT_TRUE(group->GetToggle(1)->IsSelected());
  events.clear();
  Tap(1);
  EXPECT_TRUE(events.empty()) << "clicking the selected toggle raises nothing";
  Tap(2);
  EXPECT_EQ(events, (std::vector<int>{-1, -2, 2}));
  EXPECT_FALSE(group->GetToggle(1)->IsSelected());
}

TEST_F(CheckTest, ClickInvertsAndCheckAllReportsEveryToggle) {
  Build();
  Tap(0);
  EXPECT_TRUE(group->GetToggle(0)->IsSelected());
  Tap(0);
  EXPECT_FALSE(group->GetToggle(0)->IsSelected());
  events.clear();
  group->CheckToggle(2, true);
  group->CheckToggleAll(true);
  // The 2 appears twice because CheckToggle reports even when the state stays the same.
  EXPECT_EQ(events, (std::vector<int>{2, 0, 1, 2}));
}

TEST_F(CheckTest, AddAndRemoveKeepPositionsAndCount) {
  Build();
  // The position x = 360 is the fourth slot, where Tap(3) lands. The parent is the canvas, as
  // membership depends on the list alone.
  auto* extra = MakeImage("X", canvas->transform(), {360, 0, 100, 100})->sceneObject()->AddComponent<ToggleButton>();
  extra->SetButton(extra->sceneObject()->AddComponent<ButtonEvent>());
  group->AddToggles({extra});
  Frames();
  EXPECT_EQ(group->ToggleCount(), 4);
  events.clear();
  Tap(3);
  EXPECT_EQ(events, (std::vector<int>{3}));
  int removed = 0;
  group->RemoveToggles([&](ToggleButton*) { ++removed; });
  EXPECT_EQ(removed, 4);
  EXPECT_EQ(group->ToggleCount(), 4);
  EXPECT_EQ(group->GetToggle(0), nullptr);
}

}  // namespace
