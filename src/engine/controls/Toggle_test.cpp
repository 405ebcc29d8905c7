/*
 * Drives toggles with simulated taps in a UI test scene and checks their state, the check mark's
 * alpha and the order of events. MakeToggle wires each toggle to a log that gets its name with +
 * for on or - for off. Events returns that log joined by spaces and empties it, so each
 * expectation covers only what happened since the previous call.
 */
#include "engine/controls/Toggle.h"

#include <gtest/gtest.h>

#include "engine/Renderers.h"
#include "engine/events/testing/UiTestScene.h"

namespace {

using namespace Engine;

class ToggleTest : public Testing::UiTest {
 protected:
  Toggle* MakeToggle(const char* name, Rect screen, ToggleGroup* group = nullptr, bool on = false) {
    Image* background = MakeImage(name, canvas->transform(), screen);
    auto* toggle = background->sceneObject()->AddComponent<Toggle>();
    toggle->setTargetGraphic(background);
    Image* check = MakeImage("Check", background->transform(), screen);
    check->setRaycastTarget(false);
    toggle->setGraphic(check);
    toggle->SetIsOnWithoutNotify(on);
    if (group != nullptr) toggle->setGroup(group);
    // Subscribed last, so the state and group set up above leave nothing in the log.
    toggle->onValueChanged += [this, toggle](bool v) { events.push_back(toggle->name() + (v ? "+" : "-")); };
    return toggle;
  }
  std::string Events() {
    std::string out;
    for (const auto& e : events) out += (out.empty() ? "" : " ") + e;
    events.clear();
    return out;
  }
  void Tap(float x, float y) {
    Step({Testing::TouchDown(x, y)});
    Step({Testing::TouchUp(x, y)});
  }
  std::vector<std::string> events;
};

TEST_F(ToggleTest, ClickSwitchesAndFadesTheCheckMark) {
  Toggle* t = MakeToggle("A", {0, 0, 100, 100});
  Frames();
  Tap(50, 50);
  EXPECT_TRUE(t->isOn());
  EXPECT_EQ(Events(), "A+");
  // Gives the 0.1 second fade time to finish before the alpha is read.
  Frames(10);
  EXPECT_FLOAT_EQ(t->graphic()->canvasRenderer()->GetAlpha(), 1.0f);
  Tap(50, 50);
  EXPECT_FALSE(t->isOn());
  Frames(10);
  EXPECT_FLOAT_EQ(t->graphic()->canvasRenderer()->GetAlpha(), 0.0f);
  t->setInteractable(false);
  Tap(50, 50);
  EXPECT_FALSE(t->isOn());
  EXPECT_EQ(Events(), "A-");
  t->SetIsOnWithoutNotify(true);
  EXPECT_EQ(Events(), "");
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
  auto* group = canvas->sceneObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", {0, 0, 100, 100}, group);
  Toggle* b = MakeToggle("B", {100, 0, 100, 100}, group);
  Toggle* c = MakeToggle("C", {200, 0, 100, 100}, group);
  Frames();
  EXPECT_TRUE(a->isOn()) << "a group that may not be all off starts with its first toggle on";
  EXPECT_EQ(Events(), "A+");
  Tap(150, 50);
  // A- comes first because B's Set has the group turn A off before B raises its own event.
  EXPECT_EQ(Events(), "A- B+");
  EXPECT_TRUE(b->isOn());
  EXPECT_FALSE(a->isOn());
  Tap(150, 50);  // the only toggle on stays on, and nothing is reported
  EXPECT_TRUE(b->isOn());
  EXPECT_EQ(Events(), "");
  EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{b});
  c->setIsOn(true);
  EXPECT_EQ(Events(), "B- C+");
  group->setAllowSwitchOff(true);
  Tap(250, 50);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(Events(), "C-");
  a->setIsOn(true);
  b->setIsOn(true);
  group->SetAllTogglesOff();
  // Turning B on pushes A off first; SetAllTogglesOff then finds only B on, so C adds nothing.
  EXPECT_EQ(Events(), "A+ A- B+ B-");
  EXPECT_EQ(group->GetFirstActiveToggle(), nullptr);
}

TEST_F(ToggleTest, DisabledToggleLeavesItsGroup) {
  auto* group = canvas->sceneObject()->AddComponent<ToggleGroup>();
  Toggle* a = MakeToggle("A", {0, 0, 100, 100}, group, true);
  Toggle* b = MakeToggle("B", {100, 0, 100, 100}, group);
  Frames();
  a->setEnabled(false);
  // Disabling took A off the list, so turning B on cannot reach it and both are on for now.
  EXPECT_EQ(group->toggles().size(), 1u);
  b->setIsOn(true);
  EXPECT_TRUE(a->isOn()) << "a toggle outside the group is not turned off";
  // A registers behind B and, being on, notifies the group, which turns B off.
  a->setEnabled(true);  // back in: the group keeps the one that joins on
  EXPECT_TRUE(a->isOn());
  EXPECT_FALSE(b->isOn());
  Toggle* stranger = MakeToggle("S", {300, 0, 10, 10});
  EXPECT_THROW(group->NotifyToggleOn(stranger), System::ArgumentException);
}

}  // namespace
