/*
 * Drives a dropdown with simulated touches and checks its value, caption, events and open state.
 * SetUp builds a small scene with three options, and a handler collects each raised index in
 * `values`, so the tests can tell a silent change from a notified one. Frames runs between some
 * taps to let the scene catch up.
 */
#include "engine/controls/Dropdown.h"

#include <gtest/gtest.h>

#include "engine/controls/Toggle.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"

namespace {

using namespace Engine;

// A dropdown at y 500..540; its template lists items of 40 px from y 460 down.
class DropdownTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* back = MakeImage("Dropdown", canvas->transform(), {100, 500, 200, 40});
    dropdown = back->sceneObject()->AddComponent<Dropdown>();
    dropdown->setTargetGraphic(back);
    caption = Place("Caption", back->transform(), {100, 500, 200, 40})->AddComponent<Text>();
    // The labels are no raycast targets, so a tap goes to the graphic behind them: the dropdown's
    // image here, the item's image in the list.
    caption->setRaycastTarget(false);
    dropdown->setCaptionText(caption);

    SceneObject* templ = Place("Template", back->transform(), {100, 300, 200, 200});
    SceneObject* content = Place("Content", templ->transform(), {100, 300, 200, 200});
    Image* item = MakeImage("Item", content->transform(), {100, 460, 200, 40});
    item->sceneObject()->AddComponent<Toggle>();
    Text* itemLabel = Place("Label", item->transform(), {100, 460, 200, 40})->AddComponent<Text>();
    itemLabel->setRaycastTarget(false);
    dropdown->setTemplate(Rt(templ->transform()));
    dropdown->setItemText(itemLabel);
    templ->SetActive(false);

    // Added before the handler is attached, and AddOptions raises no event anyway, so `values`
    // starts empty.
    dropdown->AddOptions({"Easy", "Normal", "Hard"});
    dropdown->onValueChanged += [this](int v) { values.push_back(v); };
    Frames();
  }
  void Tap(float x, float y) {
    Step({Testing::TouchDown(x, y)});
    Step({Testing::TouchUp(x, y)});
  }

  Dropdown* dropdown = nullptr;
  Text* caption = nullptr;
  std::vector<int> values;
};

TEST_F(DropdownTest, ValueAndCaption) {
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(caption->text(), "Easy");
  dropdown->setValue(2);
  EXPECT_EQ(caption->text(), "Hard");
  dropdown->setValue(7);  // clamped: already the last
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(caption->text(), "Normal");
  // Only setValue(2) is recorded: 7 clamps to the 2 already set, and the change to 1 was made
  // without notification.
  EXPECT_EQ(values, std::vector<int>{2});
  dropdown->ClearOptions();
  EXPECT_EQ(caption->text(), "");
  dropdown->setValue(3);
  // On an empty list any index ends up as -1.
  EXPECT_EQ(dropdown->value(), -1);
}

TEST_F(DropdownTest, ChoosingAnItemSetsTheValueAndCloses) {
  Tap(150, 520);
  ASSERT_TRUE(dropdown->IsExpanded());
  SceneObject* list = dropdown->list();
  auto toggles = list->GetComponentsInChildren<Toggle>();
  // Three and not four, because Show destroys the pattern item once the copies are made.
  ASSERT_EQ(toggles.size(), 3u);
  EXPECT_TRUE(toggles[0]->isOn());
  EXPECT_EQ(toggles[2]->GetComponentInChildren<Text>()->text(), "Hard");
  Frames();
  Tap(150, 380);  // the third item: y 380..420
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(values, std::vector<int>{2});
  EXPECT_EQ(caption->text(), "Hard");
  Frames();
  // Show activates the clone only, so the template stays inactive for the next opening.
  EXPECT_EQ(dropdown->templateRect()->sceneObject()->activeSelf(), false);
}

TEST_F(DropdownTest, TappingOutsideClosesWithoutChange) {
  Tap(150, 520);
  ASSERT_TRUE(dropdown->IsExpanded());
  Frames();
  // Far from both the dropdown and its list, so the tap lands on the blocker.
  Tap(700, 100);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_TRUE(values.empty());
  Frames();
  Tap(150, 380);  // the list is gone: nothing there now
  EXPECT_TRUE(values.empty());
}

TEST_F(DropdownTest, InvalidTemplateIsReported) {
  // The caption holds no Toggle, so Show logs one error and returns before it creates anything.
  dropdown->setTemplate(Rt(caption));
  Tap(150, 520);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(CountLogs(LogType::Error), 1u);
}

}  // namespace
