#include "lumeva/live/LiveTimeController.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "lumeva/live/testing/LiveTestCharts.h"

namespace Lumeva::Scenes::Live {
namespace {

using State = LiveTimeController::State;
using Testing::MakeChart;

constexpr float kDt = 0.25f;

class LiveClock : public ::testing::Test {
 protected:
  // start wait 1 s, end wait 0.5 s, travel 1 s, BAD window 0.125 s.
  void Start(const NoteData& chart, float songLength) {
    markers = clock.Load(1.0f, 0.5f, 140, chart, {1.0f, 0.125f, 0.125f});
    clock.OnUpdate = [this](float t) { updates.push_back(t); };
    clock.OnLiveEnd = [this] { ++ends; };
    clock.OnMarkerCreate = [this](const LiveTimeController::MarkerList& l) {
      std::vector<int> ids;
      for (auto* m : l) ids.push_back(m->UniqueId);
      created.push_back(ids);
    };
    clock.OnMarkerInputStart = [this](MarkerData* m) { opened.push_back(m->UniqueId); };
    clock.OnMarkerDestroy = [this](const LiveTimeController::MarkerList& l, bool fast) {
      for (auto* m : l) destroyed.push_back(m->UniqueId);
      EXPECT_FALSE(fast);
    };
    clock.ProcessLiveStart(songLength, 0.0f);
  }
  // Runs the start wait out.
  void RunStartWait() {
    while (clock.CurrentState() == State::StartWait) clock.UpdateFree(kDt, 0.0f, false);
    ASSERT_EQ(clock.CurrentState(), State::InLive);
  }

  LiveTimeController clock;
  LiveTimeController::MarkerList markers;
  std::vector<float> updates;
  std::vector<std::vector<int>> created;
  std::vector<int> opened;
  std::vector<int> destroyed;
  int ends = 0;
};

TEST_F(LiveClock, FollowsSongThenEndsOnce) {
  Start(MakeChart({{1, 4, 0, 1.0f}}), 2.0f);
  EXPECT_EQ(clock.TotalMarkerCount(), 1);
  clock.UpdateFree(kDt, 0.0f, false);
  EXPECT_FLOAT_EQ(clock.ElapsedTime(), -1.0f);
  RunStartWait();
  clock.UpdateFree(kDt, 1.5f, false);
  EXPECT_FLOAT_EQ(clock.ElapsedTime(), 1.5f);
  clock.UpdateFree(kDt, 2.75f, false);
  EXPECT_EQ(clock.CurrentState(), State::EndWait);
  EXPECT_FLOAT_EQ(clock.ElapsedTime(), 2.5f);  // clamped to song length + end wait
  const auto calls = updates.size();
  clock.UpdateFree(kDt, 3.0f, false);
  clock.UpdateFree(kDt, 3.0f, false);
  EXPECT_EQ(clock.CurrentState(), State::Done);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(updates.size(), calls);
}

TEST_F(LiveClock, SilentSongStillAdvancesByFrameTime) {
  Start(MakeChart({}), 1.0f);
  RunStartWait();
  for (int i = 0; i < 5 && clock.CurrentState() == State::InLive; ++i) clock.UpdateFree(kDt, 0.0f, false);
  EXPECT_EQ(clock.CurrentState(), State::InLive);
  EXPECT_FLOAT_EQ(clock.ElapsedTime(), 1.25f);
  clock.UpdateFree(kDt, 0.0f, false);
  EXPECT_EQ(clock.CurrentState(), State::EndWait);
}

TEST_F(LiveClock, NegativePositionAfterStartRunsFree) {
  Start(MakeChart({}), 10.0f);
  RunStartWait();
  clock.UpdateFree(kDt, -0.5f, false);  // first update in the live: still followed
  EXPECT_EQ(clock.CurrentState(), State::InLive);
  EXPECT_FLOAT_EQ(clock.ElapsedTime(), -0.25f);
  clock.UpdateFree(kDt, -0.5f, false);
  EXPECT_EQ(clock.CurrentState(), State::InLiveDelay);
  EXPECT_FLOAT_EQ(clock.ElapsedTime(), 0.0f);
  clock.UpdateFree(kDt, 5.0f, false);  // the song is no longer followed
  EXPECT_FLOAT_EQ(clock.ElapsedTime(), 0.25f);
}

TEST_F(LiveClock, UnusableSongLengthEndsAfterLastMarker) {
  for (float bad : {std::numeric_limits<float>::max(), std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN(), -1.0f}) {
    LiveTimeController c;
    c.Load(0.0f, 0.5f, 120, MakeChart({{1, 4, 0, 2.0f}}), {1.0f, 0.125f, 0.125f});
    c.ProcessLiveStart(bad, 0.0f);
    EXPECT_FLOAT_EQ(c.MusicDuration(), 2.125f + 0.5f) << bad;
  }
}

TEST_F(LiveClock, TutorialSkipEndsOnNextLiveUpdate) {
  Start(MakeChart({}), 10.0f);
  clock.TutorialLiveSkip();
  clock.UpdateFree(kDt, 0.0f, false);
  EXPECT_EQ(clock.CurrentState(), State::StartWait);
  RunStartWait();
  clock.UpdateFree(kDt, 0.5f, false);
  EXPECT_EQ(clock.CurrentState(), State::EndWait);
}

TEST_F(LiveClock, CreatesOpensAndPassesMarkers) {
  // Group 4 at 1.0 s (two markers), group 8 at 1.25 s, group 12 at 3.0 s.
  Start(MakeChart({{1, 4, 0, 1.0f}, {2, 4, 5, 1.0f}, {3, 8, 2, 1.25f}, {4, 12, 2, 3.0f}}), 10.0f);
  RunStartWait();  // live time -1 .. -0.25: nothing due (creation at 0.0)
  EXPECT_TRUE(created.empty());
  clock.UpdateFree(kDt, 0.25f, false);  // both groups 4 and 8 are due: one call each
  ASSERT_EQ(created.size(), 2u);
  EXPECT_EQ(created[0], (std::vector<int>{1, 2}));
  EXPECT_EQ(created[1], (std::vector<int>{3}));
  clock.UpdateFree(kDt, 0.875f, false);
  EXPECT_EQ(opened, (std::vector<int>{1, 2}));
  clock.UpdateFree(kDt, 0.5f, false);  // song position went back: nothing re-reported
  clock.UpdateFree(kDt, 0.9f, false);
  EXPECT_EQ(opened, (std::vector<int>{1, 2}));
  // Marker 3 judged early; it waits behind the still open ones.
  markers[2]->SetInputResult(Tarsk::INPUT_RESULT_TYPE::PERFECT);
  clock.UpdateFree(kDt, 1.0f, false);
  EXPECT_EQ(clock.DoneMarkerCount(), 0);
  clock.UpdateFree(kDt, 1.25f, false);  // 1 and 2 pass unjudged, then 3 finishes
  EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
  EXPECT_EQ(clock.DoneMarkerCount(), 3);
  clock.UpdateFree(kDt, 1.5f, false);
  EXPECT_EQ(destroyed.size(), 2u);
  EXPECT_EQ(clock.IdleNodeCount(), LiveTimeController::kNodePool);
}

TEST_F(LiveClock, DisabledHoldMarkersCountAsDone) {
  // A hold whose tail is created much later than its head.
  Start(MakeChart({{1, 4, 0, 1.0f, 1, 0, 2}, {2, 40, 0, 8.0f, 1, 1, 0}}), 20.0f);
  RunStartWait();
  clock.UpdateFree(kDt, 1.25f, false);
  markers[0]->SetInputResult(Tarsk::INPUT_RESULT_TYPE::MISS);
  clock.DisableLongMarkerDatas({markers[1]});
  clock.UpdateFree(kDt, 1.5f, false);
  EXPECT_EQ(clock.DoneMarkerCount(), clock.TotalMarkerCount());
  clock.UpdateFree(kDt, 9.0f, false);
  EXPECT_EQ(created.size(), 1u);  // the tail is never created
  clock.DisableLongMarkerDatas({markers[1]});
  EXPECT_EQ(clock.DoneMarkerCount(), 2);  // not counted twice
}

}  // namespace
}  // namespace Lumeva::Scenes::Live

namespace Lumeva::Scenes::Live {
namespace {

TEST(LiveClockWindows, AWiderSliderWindowBehindAnEarlierMarkerStillOpens) {
  // A tap at 2.0 s (window 0.1 s) created before a slide's head at 2.0 s (window 0.3 s).
  LiveTimeController clock;
  const auto markers = clock.Load(0.0f, 0.0f, 120, Testing::MakeChart({{1, 8, 5, 2.0f}, {2, 8, 8, 2.0f, 1, 0, 3},
                                                                       {3, 12, 6, 2.5f, 1, 2, 0}}),
                                  {1.0f, 0.1f, 0.3f});
  std::vector<int> opened;
  clock.OnMarkerInputStart = [&](MarkerData* m) { opened.push_back(m->UniqueId); };
  clock.ProcessLiveStart(10.0f, 0.0f);
  for (float t : {0.5f, 1.0f, 1.75f, 1.85f, 1.95f, 1.6f, 2.2f, 2.3f}) clock.UpdateFree(0.05f, t, false);
  // The slide's head (its window opens at 1.7 s) is reported at 1.75 s although the tap
  // (1.9 s) was created first; a song position going back reports nothing again.
  EXPECT_EQ(opened, (std::vector<int>{2, 1, 3}));
  EXPECT_TRUE(markers[1]->IsInputStarted);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
