#include "lumeva/live/LiveInputControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "lumeva/live/LiveRunner.h"
#include "lumeva/live/testing/LiveHarness.h"
#include "lumeva/live/testing/LiveTestCharts.h"

namespace Lumeva::Scenes::Live::MarkerSystem {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;
using Engine::Touch;
using Engine::TouchPhase;

// A manual live on the harness with the touch surface of the headless stage.
class InputLive {
 public:
  explicit InputLive(const NoteData& chart) : live(chart, false, 8.0f, 1.0f), input(*live.system, surface, 0.04f) {
    std::array<std::optional<RectPosition>, LiveConst::LaneCount> areas;
    std::array<Engine::Vector2, LiveConst::LaneCount> ends;
    for (int i = 0; i < LiveConst::LaneCount; ++i) {
      ends[static_cast<std::size_t>(i)] = HeadlessLanePoint(i);
      areas[static_cast<std::size_t>(i)] =
          CalcCollision({960, 900}, HeadlessLanePoint(i), {-140, -160, 280, 320}, {});
    }
    surface.Start({0, 0, 1920, 1080}, 300.0f);
    surface.Initialize(areas, ends);
    input.SetInputMode(true, true);
    // The touches reach the surface between frames, before the next frame's advance.
    live.clock.OnUpdate = [this](float t) {
      ++frames;
      input.AdvanceBindings();
      input.UpdateTime(t);
    };
    live.clock.OnMarkerDestroy = [this](const LiveTimeController::MarkerList& l, bool fast) {
      input.ForceMarkerPass(l, fast);
    };
  }
  // Frames until live time `t` with the fingers as given.
  void RunUntil(float t) {
    while (live.clock.ElapsedTime() < t) {
      live.Frame(1.0f / 60);
      surface.Update(touches, now);
      now += 1.0f / 60;
      touches.erase(std::remove_if(touches.begin(), touches.end(),
                                   [](const Touch& x) { return x.phase == TouchPhase::Ended; }),
                    touches.end());
      for (Touch& x : touches) x.phase = TouchPhase::Stationary;
    }
  }
  void Down(int finger, int lane) { touches.push_back({finger, HeadlessLanePoint(lane), {}, TouchPhase::Began}); }
  void Lift(int finger) {
    for (Touch& x : touches)
      if (x.fingerId == finger) x.phase = TouchPhase::Ended;
  }
  void Remove(int finger) {
    touches.erase(std::remove_if(touches.begin(), touches.end(), [&](const Touch& x) { return x.fingerId == finger; }),
                  touches.end());
  }
  R ResultOf(int id) { return live.Marker(id).InputResultType; }

  Testing::LiveHarness live;
  LiveInputGestureEvent surface;
  LiveInputControl input;
  std::vector<Touch> touches;
  float now = 0.0f;
  int frames = 0;
};

// Two holds (lanes 2 and 6, 2.0-4.0 s), ends 3 and 4, held by fingers 1 and 2 until 2.5 s.
void HoldTwo(InputLive& l) {
  l.RunUntil(1.99f);
  l.Down(1, 2);
  l.Down(2, 6);
  l.RunUntil(2.5f);
  ASSERT_EQ(l.ResultOf(1), R::PERFECT);
  ASSERT_EQ(l.ResultOf(2), R::PERFECT);
  EXPECT_EQ(l.input.BindingCount(), 2u);
}
NoteData TwoHolds() {
  return Testing::MakeChart(
      {{1, 8, 2, 2.0f, 1, 0, 3}, {2, 8, 6, 2.0f, 1, 0, 4}, {3, 24, 2, 4.0f, 1, 1, 0}, {4, 24, 6, 4.0f, 1, 2, 0}});
}

// Two holds (lanes 2 and 6, 2.0-4.0 s) held by two fingers; during a pause both lift and one
// finger comes down between them. It takes over one hold; the other is dropped.
TEST(LiveInputControl, ResumeHandsHeldMarkersToTheFingersDownNow) {
  struct Case {
    int lane;
    int keptHead;  // the hold whose end is still judged normally
  };
  for (const Case& c : {Case{4, 1}, Case{5, 2}, Case{2, 1}, Case{7, 2}}) {
    SCOPED_TRACE(c.lane);
    InputLive l(TwoHolds());
    HoldTwo(l);
    if (::testing::Test::HasFatalFailure()) return;
    l.input.Pause();
    l.Remove(1);
    l.Remove(2);
    l.Down(3, c.lane);
    l.surface.Update(l.touches, l.now);  // the fingers change while the clock stands
    l.input.Resume();
    EXPECT_EQ(l.input.BindingCount(), 1u);
    const int keptEnd = c.keptHead + 2, droppedEnd = c.keptHead == 1 ? 4 : 3;
    EXPECT_EQ(l.ResultOf(droppedEnd), R::MISS);  // its end passed as early at once
    l.RunUntil(4.0f);
    l.Lift(3);
    l.RunUntil(4.1f);
    EXPECT_EQ(l.ResultOf(keptEnd), R::PERFECT);
  }
}

// Two held holds: every frame looks at each binding once, and each finger follows its hold
// to the end.
TEST(LiveInputControl, AFrameAdvancesEachBindingOnce) {
  InputLive l(TwoHolds());
  HoldTwo(l);
  if (::testing::Test::HasFatalFailure()) return;
  const std::uint64_t steps = l.input.AdvanceSteps();
  const int frames = l.frames;
  l.RunUntil(3.5f);
  ASSERT_EQ(l.input.BindingCount(), 2u);
  EXPECT_EQ(l.input.AdvanceSteps() - steps, 2u * static_cast<std::uint64_t>(l.frames - frames));
  l.RunUntil(4.0f);
  l.Lift(1);
  l.Lift(2);
  l.RunUntil(4.1f);
  EXPECT_EQ(l.ResultOf(3), R::PERFECT);
  EXPECT_EQ(l.ResultOf(4), R::PERFECT);
}

TEST(LiveInputControl, TheEleventhFingerGetsNoBinding) {
  // Nine holds 2.0-4.0 s, then taps at 2.2 s on lanes 0 and 1 while every hold is held.
  std::vector<Testing::Row> rows;
  for (int lane = 0; lane < 9; ++lane) rows.push_back({lane + 1, 8, lane, 2.0f, 1, 0, lane + 10});
  for (int lane = 0; lane < 9; ++lane) rows.push_back({lane + 10, 24, lane, 4.0f, 1, lane + 1, 0});
  rows.push_back({20, 10, 0, 2.2f});
  rows.push_back({21, 11, 1, 2.3f});
  InputLive l(Testing::MakeChart(rows));
  l.RunUntil(1.99f);
  for (int lane = 0; lane < 9; ++lane) l.Down(lane + 1, lane);
  l.RunUntil(2.19f);
  EXPECT_EQ(l.input.BindingCount(), 9u);
  l.Down(10, 0);
  l.RunUntil(2.29f);
  EXPECT_EQ(l.input.BindingCount(), 10u);
  l.Down(11, 1);
  l.RunUntil(2.35f);
  EXPECT_EQ(l.input.BindingCount(), 10u);  // the tap is judged, the finger stays unbound
  EXPECT_EQ(l.input.FirstBinding(11), nullptr);
  int perfect = 0;
  for (const auto& j : l.live.judged) perfect += j.result == R::PERFECT;
  EXPECT_EQ(perfect, 11);
}

TEST(LiveInputControl, NoFingerAfterThePauseDropsEveryHold) {
  InputLive l(Testing::MakeChart({{1, 8, 2, 2.0f, 1, 0, 2}, {2, 24, 2, 4.0f, 1, 1, 0}}));
  l.RunUntil(1.99f);
  l.Down(1, 2);
  l.RunUntil(2.5f);
  l.input.Pause();
  EXPECT_FALSE(l.surface.EnableTrigger());
  l.Remove(1);
  l.surface.Update(l.touches, l.now);
  l.input.Resume();
  EXPECT_TRUE(l.surface.EnableTrigger());
  EXPECT_EQ(l.input.BindingCount(), 0u);
  EXPECT_EQ(l.ResultOf(2), R::MISS);
}

TEST(LiveInputControl, AutoPlayKeepsTheSurfaceOff) {
  Testing::LiveHarness live(Testing::MakeChart({{1, 8, 2, 2.0f}}), true, 4.0f);
  LiveInputGestureEvent surface;
  LiveInputControl input(*live.system, surface, 0.04f);
  input.SetInputMode(true, true);
  EXPECT_FALSE(input.InputEnabled());
  EXPECT_FALSE(surface.EnableTrigger());
}

}  // namespace
}  // namespace Lumeva::Scenes::Live::MarkerSystem
