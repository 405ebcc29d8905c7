/*
 * Checks ScrollRect with simulated touches, wheel events and a scroll bar, one frame step at a
 * time. The fixture hides 600 of the content's 800 px, so y() runs from 0 with the tops aligned to
 * 600 at the bottom end, and the vertical normalised position is 1 - y / 600. Tests that need
 * exact positions after a swipe turn inertia off, as the content would otherwise glide on.
 */
#include "engine/controls/ScrollRect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/controls/Button.h"
#include "engine/controls/Scrollbar.h"
#include "engine/events/testing/UiTestScene.h"
#include "engine/ui/Mask.h"

namespace {

using namespace Engine;

// A 200 x 200 view at the lower-left corner over 800 px tall content, top edges aligned.
class ScrollRectTest : public Testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Image* view = MakeImage("View", canvas->transform(), {0, 0, 200, 200});
    view->sceneObject()->AddComponent<RectMask2D>();
    scroll = view->sceneObject()->AddComponent<ScrollRect>();
    SceneObject* c = Place("Content", view->transform(), {0, 0, 200, 800});
    content = Rt(c->transform());
    // Anchors and pivot at the top make the anchored y the distance the content has moved up. The
    // anchors span the view's width, so a size delta of 0 in x means as wide as the view.
    content->setAnchorMin({0, 1});
    content->setAnchorMax({1, 1});
    content->setPivot({0.5f, 1});
    content->setSizeDelta({0, 800});
    content->setAnchoredPosition({0, 0});
    scroll->setContent(content);
    scroll->setHorizontal(false);
    scroll->onValueChanged += [this](Vector2 v) { changes.push_back(v); };
    Frames();
  }
  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vector2> changes;
};

TEST_F(ScrollRectTest, DragMovesContentAndNormalisedPosition) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
  scroll->setInertia(false);
  // 120 px in steps of 30: the drag begins after the first step (past the threshold) and
  // follows the finger from there.
  Swipe({100, 50}, {100, 170}, 4);
  EXPECT_NEAR(y(), 90.0f, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 90.0f / 600.0f, 1e-4);
  Frames();
  ASSERT_FALSE(changes.empty());
  EXPECT_NEAR(changes.back().y, 1.0f - 90.0f / 600.0f, 1e-4);
  EXPECT_EQ(content->anchoredPosition().x, 0.0f) << "the horizontal axis is off";
  // Zero is the bottom end, where all 600 hidden px have moved up; the position changes without
  // waiting for a frame.
  scroll->setVerticalNormalizedPosition(0);
  EXPECT_NEAR(y(), 600.0f, 1e-3);
}

TEST_F(ScrollRectTest, InertiaDecaysByTheDecelerationRatePerSecond) {
  // Without edges neither a spring nor clamping can disturb the measured decay.
  scroll->setMovementType(ScrollRect::MovementType::Unrestricted);
  Step({Testing::TouchDown(100, 20)});
  for (int i = 1; i <= 6; ++i) Step({Testing::TouchMove(100, 20.0f + 20.0f * i)});
  Step({Testing::TouchUp(100, 140)});
  const float v0 = scroll->velocity().y;
  // Steps of 20 px at 60 frames per second are 1200 px/s, but the velocity is only blended towards
  // that each frame, so the bound is well below it.
  EXPECT_GT(v0, 600.0f);
  const float y0 = y();
  Frames(60);  // one second
  // After one second the factor is the default deceleration rate itself.
  EXPECT_NEAR(scroll->velocity().y, v0 * 0.135f, v0 * 1e-3f);
  EXPECT_GT(y(), y0 + 100.0f);
  Frames(600);
  EXPECT_EQ(scroll->velocity().y, 0.0f) << "the glide stops below 1 px/s";
  const float rest = y();
  Frames(5);
  EXPECT_EQ(y(), rest);
}

TEST_F(ScrollRectTest, ElasticPullIsResistedAndSpringsBack) {
  Step({Testing::TouchDown(100, 150)});
  Step({Testing::TouchMove(100, 140)});
  Step({Testing::TouchMove(100, 50)});  // pull the top edge down by 90 px past the drag start
  const float pulled = y();
  // The 90 px pull is damped to roughly 40 px in a view of 200.
  EXPECT_LT(pulled, 0.0f);
  EXPECT_GT(pulled, -90.0f) << "pulling past the edge is resisted";
  Step({Testing::TouchUp(100, 50)});
  float last = y();
  for (int i = 0; i < 60; ++i) {
    Frames();
    EXPECT_GE(y(), last) << "frame " << i;  // straight back, no overshoot past the edge
    EXPECT_LE(y(), 0.0f);
    last = y();
  }
  EXPECT_NEAR(y(), 0.0f, 0.5f);
  // Exactly zero, because the spring drops speeds below 1 px/s.
  EXPECT_EQ(scroll->velocity().y, 0.0f);
}

TEST_F(ScrollRectTest, ClampedNeverPassesTheEdge) {
  scroll->setMovementType(ScrollRect::MovementType::Clamped);
  // Drags down from the top end, where there is no room, so the content must not move at all.
  Swipe({100, 150}, {100, 10}, 3);
  EXPECT_EQ(y(), 0.0f);
  // Drags up quickly and then leaves time for the glide, which has to stay within the 600 px
  // range.
  Swipe({100, 10}, {100, 190}, 2);
  Frames(120);
  EXPECT_LE(y(), 600.0f);
  EXPECT_GE(y(), 0.0f);
}

TEST_F(ScrollRectTest, WheelScrollsBySensitivity) {
  scroll->setScrollSensitivity(7);
  // The pointer has to be over the view for the wheel event to reach it.
  Input::queue().PushMouseMove({100, 100});
  Step({{InputEvent::Type::MouseWheel, 0, {0, -3}}});
  // The wheel's -3 is turned into +3 and multiplied by the sensitivity of 7.
  EXPECT_NEAR(y(), 21.0f, 1e-4);  // wheel down: content up, later rows show
}

TEST_F(ScrollRectTest, ButtonInsideScrollsOnDragAndClicksOnTap) {
  Image* img = MakeImage("Button", content, {50, 100, 100, 50});
  auto* button = img->sceneObject()->AddComponent<Button>();
  button->setTargetGraphic(img);
  int clicks = 0;
  button->onClick += [&] { ++clicks; };
  Frames();
  scroll->setInertia(false);
  Swipe({100, 120}, {100, 180}, 3);
  EXPECT_EQ(clicks, 0) << "a drag is not a click";
  EXPECT_NEAR(y(), 40.0f, 1e-3);  // 60 px in steps of 20, following from the first step
  Frames();
  const float before = y();
  // The button has moved up by 40 px with the content and now spans 140 to 190, so the press at
  // 170 hits it. The move of 2 px by 1 px stays under the drag threshold and counts as a tap.
  Swipe({100, 170}, {102, 171}, 1);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(y(), before);
}

TEST_F(ScrollRectTest, ScrollbarShowsAndDrivesThePosition) {
  Image* back = MakeImage("Bar", canvas->transform(), {200, 0, 20, 200});
  auto* bar = back->sceneObject()->AddComponent<Scrollbar>();
  Image* handle = MakeImage("Handle", back->transform(), {200, 0, 20, 200});
  Rt(handle)->setAnchorMin({0, 0});
  Rt(handle)->setAnchorMax({1, 1});
  Rt(handle)->setSizeDelta({0, 0});
  bar->setHandleRect(Rt(handle));
  bar->setDirection(Scrollbar::Direction::BottomToTop);
  scroll->setVerticalScrollbar(bar);
  // Half of the 600 hidden px, hence the value 0.5; the size is 200 / 800.
  content->setAnchoredPosition({0, 300});
  Frames();
  EXPECT_NEAR(bar->size(), 0.25f, 1e-4);
  EXPECT_NEAR(bar->value(), 0.5f, 1e-4);
  // Unlike the update from the scroll view, setValue notifies, so the content jumps to the top
  // without a frame in between.
  bar->setValue(1);
  EXPECT_NEAR(y(), 0.0f, 1e-3);
  scroll->setVerticalScrollbar(nullptr);
  // If the bar were still attached, this would move the content to 600.
  bar->setValue(0);
  EXPECT_NEAR(y(), 0.0f, 1e-3) << "an old scroll bar no longer drives the content";
}

}  // namespace
