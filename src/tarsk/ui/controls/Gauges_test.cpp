/*
 * Drives a circular gauge through simulated frames and checks the level steps, callbacks and final
 * fill it produces. SetUp puts the gauge on a filled image and logs each top or bottom callback in
 * events, while the completion handlers count into completions. Tests start an animation with Play
 * or Run, then compare the log, the count and the end values.
 */
#include "tarsk/ui/controls/Gauges.h"

#include <gtest/gtest.h>

#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

using namespace Tarsk;

class GaugeTest : public Testing::ControlsTest {
 protected:
  void SetUp() override {
    ControlsTest::SetUp();
    auto* image = MakeImage("Bar", canvas->transform(), {0, 0, 300, 20});
    image->setType(Engine::Image::Type::Filled);
    gauge = image->sceneObject()->AddComponent<CircularGauge>();
    gauge->Gauge()->setDurationBase(0.5f);
    // ValueInt is read while the callback runs, so "top4" as the first event of a climb from 3
    // means the level is raised before the callback.
    gauge->OnReachTop = [this] { events.push_back("top" + std::to_string(gauge->ValueInt)); };
    gauge->OnReachBottom = [this] { events.push_back("bottom" + std::to_string(gauge->ValueInt)); };
    Frames();
  }
  void Run(UnionValue from, UnionValue to, int min, int max) {
    gauge->Play(from, to, min, max, [this] { ++completions; });
    Frames(200);
  }
  CircularGauge* gauge = nullptr;
  std::vector<std::string> events;
  int completions = 0;
};

TEST_F(GaugeTest, IncreaseCrossesLevelsOneAtATime) {
  Run({3, 0.25f}, {5, 0.5f}, 1, 50);
  EXPECT_EQ(events, (std::vector<std::string>{"top4", "top5"}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(gauge->ValueInt, 5);
  EXPECT_NEAR(gauge->Gauge()->Value(), 0.5f, 1e-4);
}

TEST_F(GaugeTest, IncreasePastTheMaximumStopsFull) {
  // With a maximum of 5 only the step from 4 to 5 remains, although the target level is 9.
  Run({4, 0.5f}, {9, 0.3f}, 1, 5);
  EXPECT_EQ(events, (std::vector<std::string>{"top5"}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(gauge->ValueInt, 5);
}

TEST_F(GaugeTest, EqualValuesCompleteAtOnceAndDecreaseReachesBottom) {
  gauge->Play({3, 0.5f}, {3, 0.5f}, 1, 10, [this] { ++completions; });
  // No frame has run since Play, so the completion must come from inside that call.
  EXPECT_EQ(completions, 1);
  Run({4, 0.5f}, {3, 0.2f}, 1, 10);
  EXPECT_EQ(events, (std::vector<std::string>{"bottom3"}));
  EXPECT_EQ(completions, 2);
  EXPECT_NEAR(gauge->Gauge()->Value(), 0.2f, 1e-4);
}

TEST_F(GaugeTest, SkipEndsAtTheTargetWithOneCompletion) {
  gauge->Play({1, 0}, {8, 0.5f}, 1, 10, [this] { ++completions; });
  Frames(5);
  gauge->Skip();
  // Counted right after Skip, so that an event arriving in the later frames would show up as a
  // difference.
  const auto seen = events.size();
  Frames(200);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(events.size(), seen);
  EXPECT_EQ(gauge->ValueInt, 8);
  EXPECT_NEAR(gauge->Gauge()->Value(), 0.5f, 1e-4);
}

TEST_F(GaugeTest, TweenGaugeClampsItsValues) {
  TweenGauge* g = gauge->Gauge();
  g->SetValue(1.7f);
  EXPECT_EQ(g->Value(), 1.0f);
  g->SetFrom(-0.2f);
  EXPECT_EQ(g->From(), 0.0f);
}

}  // namespace
