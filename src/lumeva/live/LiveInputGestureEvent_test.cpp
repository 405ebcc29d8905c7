#include "lumeva/live/LiveInputGestureEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumeva::Scenes::Live {
namespace {

using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;

// A square from (0,0) to (10,10), corners named as the lane layout names them.
RectPosition Square() {
  return {{0.0f, 10.0f, 0.0f}, {10.0f, 10.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, {10.0f, 0.0f, 0.0f}};
}

TEST(LaneArea, PointsOnTheEdgesAreOutside) {
  struct Case {
    Vector2 p;
    bool inside;
  };
  for (const Case& c : {Case{{5, 5}, true}, Case{{0.01f, 9.99f}, true}, Case{{0, 5}, false}, Case{{10, 5}, false},
                        Case{{5, 0}, false}, Case{{5, 10}, false}, Case{{11, 5}, false}, Case{{-1, -1}, false}})
    EXPECT_EQ(Square().Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

TEST(LaneArea, CollisionTurnsToTheLaneAndCentresOnItsEnd) {
  // A lane running straight down: the area is the rectangle around the end point.
  const RectPosition r = CalcCollision({100, 500}, {100, 100}, {-20, -30, 40, 60}, {});
  EXPECT_TRUE(r.Contains({100, 100}));
  EXPECT_TRUE(r.Contains({118, 128}));
  EXPECT_FALSE(r.Contains({121, 100}));
  EXPECT_FALSE(r.Contains({100, 131}));
  // A lane running to the right: turned a quarter, so the long side lies along x.
  const RectPosition t = CalcCollision({0, 0}, {200, 0}, {-20, -30, 40, 60}, {});
  EXPECT_TRUE(t.Contains({228, 0}));
  EXPECT_FALSE(t.Contains({200, 25}));
  // The projection is applied to every corner.
  const RectPosition s = CalcCollision({100, 500}, {100, 100}, {-20, -30, 40, 60},
                                       [](Engine::Vector3 w) { return Vector2(w.x * 2, w.y * 2); });
  EXPECT_TRUE(s.Contains({200, 200}));
  EXPECT_FALSE(s.Contains({100, 100}));
}

class Surface : public ::testing::Test {
 protected:
  void SetUp() override {
    std::array<std::optional<RectPosition>, LiveConst::LaneCount> areas;
    std::array<Vector2, LiveConst::LaneCount> ends{};
    // Lanes 0-8 side by side, 100 px wide, from y 0 to 200; lanes 3 and 4 overlap by 20 px.
    for (int i = 0; i < LiveConst::LaneCount; ++i) {
      const float x0 = 100.0f * static_cast<float>(i) - (i == 4 ? 20.0f : 0.0f);
      areas[static_cast<std::size_t>(i)] =
          RectPosition{{x0, 200, 0}, {x0 + 100, 200, 0}, {x0, 0, 0}, {x0 + 100, 0, 0}};
      ends[static_cast<std::size_t>(i)] = {x0 + 50, 100};
    }
    s.Start({0, 0, 900, 400}, 300.0f);
    s.Initialize(areas, ends);
    s.SetEnableTrigger(true);
    s.OnTap = [this](const IGesturePointer& p) { Log("tap", p); };
    s.OnDrag = [this](const IGesturePointer& p) { Log("drag", p); };
    s.OnFlick = [this](const IGesturePointer& p) { Log("flick", p); };
    s.OnRelease = [this](const IGesturePointer& p) { Log("release", p); };
  }
  void Log(const char* what, const IGesturePointer& p) {
    std::string lanes, flickLanes;
    for (int l : p.LaneIdList()) lanes += std::to_string(l);
    for (int l : p.FlickLaneIdList()) flickLanes += std::to_string(l);
    events.push_back(std::string(what) + ":" + std::to_string(p.PointerId()) + ":" + lanes + ":" + flickLanes);
  }
  void Frame(std::vector<Touch> touches) {
    s.Update(touches, now);
    s.UpdateFree(now);
    now += 1.0f / 60;
  }
  LiveInputGestureEvent s;
  std::vector<std::string> events;
  float now = 0.0f;
};

TEST_F(Surface, TapDragReleaseWithLanes) {
  Frame({{1, {390, 50}, {}, TouchPhase::Began}});  // over lanes 3 and 4
  Frame({{1, {390, 50}, {}, TouchPhase::Stationary}});
  Frame({});  // the finger is gone: touch-up with the last known touch
  EXPECT_EQ(events, (std::vector<std::string>{"tap:1:34:34", "drag:1:34:34", "release:1:34:34"}));
  EXPECT_TRUE(s.GetPointers().empty());
}

TEST_F(Surface, FlickKeepsTheLanesWhereItBegan) {
  Frame({{2, {150, 50}, {}, TouchPhase::Began}});
  Frame({{2, {250, 50}, {}, TouchPhase::Moved}});  // 100 px in one frame: past the 38.7 px threshold
  Frame({{2, {250, 50}, {}, TouchPhase::Ended}});
  EXPECT_EQ(events, (std::vector<std::string>{"tap:2:1:1", "drag:2:2:1", "flick:2:2:1", "release:2:2:1"}));
}

TEST_F(Surface, SlowMoveIsNoFlickAndOldSamplesAreDropped) {
  Frame({{3, {150, 50}, {}, TouchPhase::Began}});
  for (int i = 0; i < 20; ++i) Frame({{3, {150, 50}, {}, TouchPhase::Stationary}});  // a third of a second still
  const GesturePointer* p = s.FindPointer(3);
  ASSERT_NE(p, nullptr);
  EXPECT_LE(p->QueuedPositions(), 8u);  // 0.1 s of samples at 60 fps, at least one
  // 30 px within the window: under the threshold.
  Frame({{3, {180, 50}, {}, TouchPhase::Moved}});
  EXPECT_FALSE(p->IsFlick());
  Frame({{3, {200, 50}, {}, TouchPhase::Moved}});
  EXPECT_TRUE(p->IsFlick());
  EXPECT_NE(p->ToString().find("id:3"), std::string::npos);
}

TEST_F(Surface, LeavingTheFieldReleasesAndCancelledDrags) {
  Frame({{4, {150, 50}, {}, TouchPhase::Began}, {5, {650, 50}, {}, TouchPhase::Began}});
  Frame({{4, {150, 450}, {}, TouchPhase::Moved}, {5, {650, 60}, {}, TouchPhase::Canceled}});
  // Released at the frame it left (a fast slide out is also a flick), not when it lifts.
  EXPECT_EQ(events,
            (std::vector<std::string>{"tap:4:1:1", "tap:5:6:6", "flick:4::1", "release:4::1", "drag:5:6:6"}));
  // Coming back into the field does not make it a new touch.
  Frame({{4, {150, 50}, {}, TouchPhase::Moved}, {5, {650, 60}, {}, TouchPhase::Stationary}});
  EXPECT_EQ(events.size(), 6u);
}

TEST_F(Surface, TouchesOutsideTheFieldAndEventsOff) {
  Frame({{6, {950, 50}, {}, TouchPhase::Began}});
  EXPECT_TRUE(events.empty());
  s.SetEnableTrigger(false);
  Frame({{7, {50, 50}, {}, TouchPhase::Began}});
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(s.GetPointers().size(), 1u);  // followed all the same
  s.ClearEvents();
  EXPECT_TRUE(s.GetPointers().empty());
  EXPECT_FALSE(s.EnableTrigger());
}

TEST_F(Surface, TwentyFingersAtOnce) {
  std::vector<Touch> down;
  for (int i = 0; i < 20; ++i) down.push_back({10 + i, {20.0f + 40.0f * static_cast<float>(i), 50}, {}, TouchPhase::Began});
  Frame(down);
  EXPECT_EQ(s.GetPointers().size(), 20u);
  Frame({});
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.rfind("release", 0) == 0; }),
            20);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
