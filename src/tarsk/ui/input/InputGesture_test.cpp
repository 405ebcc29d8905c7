// Gestures from scripted touches on a gesture rectangle: pinches, flicks by speed and screen
// density, a second finger cancelling a flick, focus loss, disabling, touches from outside
// and an extra touch area.
#include <gtest/gtest.h>

#include "engine/Player.h"
#include "engine/Screen.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"
#include "tarsk/ui/input/InputGesture.h"

namespace {

using namespace Tarsk;
using Testing::TouchDown;
using Testing::TouchMove;
using Testing::TouchUp;

// Each test scripts raw touches frame by frame and then compares what the rectangle's callbacks
// recorded: phase names in log, pinch values in pinch and flick vectors in flicks.
class GestureTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    // Fixes the density that the flick length depends on, so that the pixel distances below give
    // the same result on every machine.
    Engine::Screen::SetDpi(300);
    // The gesture area spans x 100 to 700 and y 100 to 500; the tests pick points inside or
    // outside these bounds.
    auto* image = MakeImage("Gestures", canvas->transform(), {100, 100, 600, 400});
    rect = image->sceneObject()->AddComponent<InputGestureRect>();
    rect->PinchBeginAction = [this](Engine::Vector2 c) { log.push_back("begin " + P(c)); };
    rect->PinchAction = [this](Engine::Vector2, float v) { pinch.push_back(v); };
    rect->PinchEndAction = [this] { log.push_back("end"); };
    rect->PinchCancelAction = [this] { log.push_back("cancel"); };
    rect->FlickAction = [this](Engine::Vector2 v) { flicks.push_back(v); };
    Frames(2);
  }
  // The cast drops fractions, so log entries compare as whole pixels.
  static std::string P(Engine::Vector2 v) {
    return std::to_string(static_cast<int>(v.x)) + "," + std::to_string(static_cast<int>(v.y));
  }
  // One finger from `from` by `step` per frame for `frames` frames, then lifted.
  void Drag(Engine::Vector2 from, Engine::Vector2 step, int frames) {
    Step({TouchDown(from.x, from.y)});
    Engine::Vector2 p = from;
    for (int i = 0; i < frames; ++i) {
      p = p + step;
      Step({TouchMove(p.x, p.y)});
    }
    // The finger lifts where the last move left it, so the lift adds no travel of its own.
    Step({TouchUp(p.x, p.y)});
    Frames(3);
  }
  InputGestureRect* rect = nullptr;
  std::vector<std::string> log;
  std::vector<float> pinch;
  std::vector<Engine::Vector2> flicks;
};

TEST_F(GestureTest, TwoFingersPinchAroundTheirMidpoint) {
  // Both fingers land in one step; the midpoint of x 300 and 500 is 400.
  Step({TouchDown(300, 300, 1), TouchDown(500, 300, 2)});
  Frames(2);
  EXPECT_EQ(log, (std::vector<std::string>{"begin 400,300"}));
  pinch.clear();
  // The finger distance grows from 200 to 240 px, so the pinch value is the change in pixels, +40,
  // and not a ratio.
  Step({TouchMove(280, 300, 1), TouchMove(520, 300, 2)});
  Frames();
  ASSERT_FALSE(pinch.empty());
  // Looks for the extreme value because more than one pinch call may be recorded over these
  // frames.
  EXPECT_NEAR(*std::max_element(pinch.begin(), pinch.end()), 40.0f, 0.01f);
  pinch.clear();
  // From 240 down to 140 px apart gives -100.
  Step({TouchMove(330, 300, 1), TouchMove(470, 300, 2)});
  Frames();
  ASSERT_FALSE(pinch.empty());
  EXPECT_NEAR(*std::min_element(pinch.begin(), pinch.end()), -100.0f, 0.01f);
  // Lifting one finger ends the pinch; the other then starts a flick track.
  Step({TouchUp(470, 300, 2)});
  Frames(2);
  EXPECT_EQ(log.back(), "end");
  // The remaining finger lifts where it already was, so its track has no length and no flick
  // follows.
  Step({TouchUp(330, 300, 1)});
  Frames(3);
  EXPECT_TRUE(flicks.empty());
  EXPECT_EQ(std::count(log.begin(), log.end(), "cancel"), 0);
}

// The threshold is a squared length: 5000 at 300 dots per inch is about 70.7 px. The third and
// fourth rows sit on either side of it, with nine steps of 8 px (72) and nine of 7 px (63).
TEST_F(GestureTest, AFlickNeedsItsSpeedScaledByTheScreenDensity) {
  struct Case {
    float dpi, stepPx;
    int frames;
    bool flicks;
  };
  const Case cases[] = {
      {300, 20, 4, true},    // 80 px quickly
      {300, 5, 60, false},   // 300 px slowly: the last ten frames cover 45 px
      {300, 8, 12, true},    // 72 px over the last nine steps, just past 70.7
      {300, 7, 12, false},   // 63 px
      {600, 20, 4, false},   // 80 px is short on a denser screen
      {150, 10, 4, true},    // 40 px is enough at 150 dots per inch
  };
  for (const auto& c : cases) {
    Engine::Screen::SetDpi(c.dpi);
    // The cases share one rectangle and one list, so an earlier flick must not count for the next
    // row.
    flicks.clear();
    Drag({200, 300}, {c.stepPx, 0}, c.frames);
    EXPECT_EQ(flicks.size(), c.flicks ? 1u : 0u) << c.dpi << " " << c.stepPx << " " << c.frames;
    if (!flicks.empty()) {
      EXPECT_GT(flicks[0].x, 0);
      EXPECT_FLOAT_EQ(flicks[0].y, 0);
    }
  }
  EXPECT_FLOAT_EQ(InputGestureFlickDetector::SqrThreshold(300), 5000.0f);
}

TEST_F(GestureTest, ASecondFingerCancelsAFlickSilently) {
  Step({TouchDown(200, 300, 1)});
  // The finger covers 80 px in two frames, enough for a flick at this density had it been lifted
  // alone.
  Step({TouchMove(240, 300, 1)});
  Step({TouchMove(280, 300, 1)});
  Step({TouchDown(500, 300, 2)});
  Frames(2);
  // The pinch starts from where the first finger is now, not where it landed: (280 + 500) / 2 =
  // 390. The exact match also shows that no other phase was logged.
  EXPECT_EQ(log, (std::vector<std::string>{"begin 390,300"}));
  Step({TouchUp(280, 300, 1), TouchUp(500, 300, 2)});
  Frames(3);
  EXPECT_TRUE(flicks.empty());
  EXPECT_EQ(log.back(), "end");
}

TEST_F(GestureTest, LosingFocusEndsAPinchWhileTheRectangleStaysEnabled) {
  Step({TouchDown(300, 300, 1), TouchDown(500, 300, 2)});
  Frames(2);
  Engine::Player::SetFocus(false);
  // No frame runs between the focus change and this check, so the end must be reported inside
  // SetFocus itself.
  EXPECT_EQ(log.back(), "end");
  EXPECT_EQ(rect->HeldCount(), 0u);
  // Focus belongs to the player and not to the fixture, so the test gives it back.
  Engine::Player::SetFocus(true);
}

TEST_F(GestureTest, DisablingDropsTheTouchesWithoutEvents) {
  Step({TouchDown(300, 300, 1), TouchDown(500, 300, 2)});
  Frames(2);
  // Removes the begin entry, so anything found later was logged by the disabling or after it.
  log.clear();
  rect->setEnabled(false);
  EXPECT_EQ(rect->HeldCount(), 0u);
  EXPECT_TRUE(log.empty());
  rect->setEnabled(true);
  // These fingers were dropped while disabled; their late lifts must not bring a pinch or flick
  // back to life.
  Step({TouchUp(300, 300, 1), TouchUp(500, 300, 2)});
  Frames(2);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(flicks.empty());
}

TEST_F(GestureTest, TouchesThatStartOutsideAreNotCounted) {
  // The finger lands left of and above the area, then crosses it at y 300 from x 110 to 290. That
  // travel is long enough for a flick, so the starting point alone rules it out.
  Step({TouchDown(50, 50, 1)});
  for (int i = 1; i <= 4; ++i) Step({TouchMove(50.0f + 60.0f * static_cast<float>(i), 300, 1)});
  Step({TouchUp(290, 300, 1)});
  Frames(3);
  EXPECT_TRUE(flicks.empty());
  EXPECT_EQ(rect->HeldCount(), 0u);
}

TEST_F(GestureTest, AnExtraAreaFeedsItsTouchesIntoTheRectangle) {
  // The strip covers y 520 to 580, clear of the rectangle that ends at 500, so a touch at y 550
  // can reach it only through the area component.
  auto* image = MakeImage("Area", canvas->transform(), {100, 520, 600, 60});
  image->sceneObject()->AddComponent<InputGestureRectArea>()->SetTarget(rect);
  Frames();
  Step({TouchDown(200, 550, 1)});
  for (int i = 1; i <= 4; ++i) Step({TouchMove(200.0f + 25.0f * static_cast<float>(i), 550, 1)});
  Step({TouchUp(300, 550, 1)});
  Frames(3);
  ASSERT_EQ(flicks.size(), 1u);
  // Four steps of 25 px: the flick carries the whole travel.
  EXPECT_NEAR(flicks[0].x, 100.0f, 0.01f);
}

}  // namespace
