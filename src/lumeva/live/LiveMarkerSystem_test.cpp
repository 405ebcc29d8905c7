/*
 * Plays one mixed chart through the harness, with clock, judgement and marker system working
 * together. Auto play runs compare results and order across frame rates. Manual tests advance the
 * clock to a chosen time, call an input handler directly and read the result from the marker.
 * Expectations on the held list and the done count check that hold chains are settled fully and
 * only once.
 */
#include "lumeva/live/LiveMarkerSystem.h"

#include <gtest/gtest.h>

#include "lumeva/live/testing/LiveHarness.h"
#include "lumeva/live/testing/LiveTestCharts.h"

namespace Lumeva::Scenes::Live {
namespace {

using R = Tarsk::INPUT_RESULT_TYPE;
using Testing::LiveHarness;
using Testing::MakeChart;

// Every kind of note on the beat of 120 BPM (0.5 s).
NoteData MixedChart() {
  // The second column counts quarter beats: 8 / 4 * 0.5 s = 1.0 s, the time in the fourth. The
  // sixth and seventh name the previous and next marker of a chain: 5-6, 7-8-9 and 14-15. Markers
  // 2 and 3 share a time, as do 11 and 12.
  return MakeChart({{1, 8, 4, 1.0f},
                    {2, 12, 2, 1.5f},
                    {3, 12, 6, 1.5f},
                    {4, 16, 0, 2.0f, 2},
                    {5, 20, 3, 2.5f, 1, 0, 6},
                    {6, 28, 3, 3.5f, 1, 5, 0},
                    {7, 32, 1, 4.0f, 1, 0, 8},
                    {8, 36, 2, 4.5f, 1, 7, 9},
                    {9, 40, 2, 5.0f, 1, 8, 0},
                    {10, 44, 4, 5.5f, 3},
                    {11, 48, 0, 6.0f},
                    {12, 48, 8, 6.0f},
                    {13, 50, 7, 6.25f, 1, 0, 0, 48},
                    {14, 52, 5, 6.5f, 1, 0, 15},
                    {15, 56, 5, 7.0f, 2, 14, 0}});
}

// A power of two is exact in binary, so the clock meets the test times without rounding drift.
constexpr float kStep = 1.0f / 64.0f;

class AutoPlay : public ::testing::TestWithParam<float> {};

// The parameter is the frame length in seconds. Fifteen judgements give 12 recorded results,
// because the pairs 5-6, 8-9 and 14-15 each share one key.
TEST_P(AutoPlay, EveryMarkerPerfectOnceAtAnyFrameRate) {
  LiveHarness live(MixedChart(), true, 8.0f);
  live.RunToEnd(GetParam());
  EXPECT_EQ(live.ends, 1);
  ASSERT_EQ(live.judged.size(), 15u);
  for (const auto& j : live.judged) EXPECT_EQ(j.result, R::PERFECT) << j.id;
  EXPECT_EQ(live.clock.DoneMarkerCount(), live.clock.TotalMarkerCount());
  // Straight-hold heads (5, 14) and the slider long marker (8) record under their children;
  // the key of 8 is registered but never written.
  EXPECT_EQ(live.results.GetInputResultCount(R::PERFECT), 12);
  EXPECT_EQ(live.results.GetInputResultCount(R::NONE), 1);
  EXPECT_TRUE(live.system->TappingMarker().empty());
}

INSTANTIATE_TEST_SUITE_P(Rates, AutoPlay, ::testing::Values(1.0f / 30, 1.0f / 60, 1.0f / 120));

// Longer frames gather more due markers at once, so the order would differ if it followed frame
// grouping instead of marker time.
TEST(AutoPlay, SameJudgementOrderAt30_60And120Fps) {
  std::vector<std::vector<int>> orders;
  for (float dt : {1.0f / 30, 1.0f / 60, 1.0f / 120}) {
    LiveHarness live(MixedChart(), true, 8.0f);
    live.RunToEnd(dt);
    std::vector<int> ids;
    for (const auto& j : live.judged) ids.push_back(j.id);
    orders.push_back(ids);
  }
  EXPECT_EQ(orders[0], orders[1]);
  EXPECT_EQ(orders[1], orders[2]);
}

// Each test gets a fresh harness, so judgements do not carry over.
class ManualPlay : public ::testing::Test {
 protected:
  LiveHarness live{MixedChart(), false, 8.0f};
  R ResultOf(int id) { return live.Marker(id).InputResultType; }
};

TEST_F(ManualPlay, TapsAreJudgedByTheirTiming) {
  live.RunUntil(1.0f, kStep);
  live.system->OnTap(live.Marker(1));
  EXPECT_EQ(ResultOf(1), R::PERFECT);
  live.system->OnTap(live.Marker(1));  // judged markers take no more input
  EXPECT_EQ(live.judged.size(), 1u);
  // Six steps of 1/64 s, or 0.09375 s late, which is past GREAT but still inside GOOD.
  live.RunUntil(1.5f + 0.09375f, kStep);
  live.system->OnTap(live.Marker(2));
  live.system->OnTap(live.Marker(3));
  EXPECT_EQ(ResultOf(2), R::GOOD);
  EXPECT_EQ(ResultOf(3), R::GOOD);
  // A flick marker is not judged by a tap, only by its flick.
  live.RunUntil(2.0f, kStep);
  live.system->OnTap(live.Marker(4));
  EXPECT_EQ(ResultOf(4), R::NONE);
  live.system->OnFlick(live.Marker(4));
  EXPECT_EQ(ResultOf(4), R::PERFECT);
}

TEST_F(ManualPlay, HoldHeldAndReleasedLate) {
  live.RunUntil(2.5f, kStep);
  live.system->OnTap(live.Marker(5));
  EXPECT_EQ(ResultOf(5), R::PERFECT);
  // The head's id is held, not the tail's, and judging the tail takes it out.
  EXPECT_EQ(live.system->TappingMarker(), (std::vector<int>{5}));
  // Four steps, or 0.0625 s after the tail's time: too late for PERFECT, early enough for GREAT.
  live.RunUntil(3.5f + 0.0625f, kStep);
  live.system->OnRelease(live.Marker(6));
  EXPECT_EQ(ResultOf(6), R::GREAT);
  EXPECT_TRUE(live.system->TappingMarker().empty());
}

TEST_F(ManualPlay, HoldReleasedEarlyMissesTheTail) {
  live.RunUntil(2.5f, kStep);
  live.system->OnTap(live.Marker(5));
  // Half a second before the tail at 3.5 s, far outside every window, so the release itself is the
  // miss.
  live.RunUntil(3.0f, kStep);
  live.system->OnRelease(live.Marker(6));
  EXPECT_EQ(ResultOf(6), R::MISS);
  EXPECT_TRUE(live.system->TappingMarker().empty());
}

TEST_F(ManualPlay, MissedHoldHeadMissesItsSameLaneTail) {
  live.RunUntil(2.75f, kStep);  // the head's window closed untouched
  EXPECT_EQ(ResultOf(5), R::MISS);
  // The tail's own time is still 0.75 s away; it is missed together with its head.
  EXPECT_EQ(ResultOf(6), R::MISS);
  // The tail was taken out of the timeline before it was ever created.
  live.RunToEnd(kStep);
  EXPECT_EQ(live.clock.DoneMarkerCount(), live.clock.TotalMarkerCount());
  EXPECT_EQ(live.ends, 1);
}

TEST_F(ManualPlay, MissedSlideHeadLeavesTheChildInPlay) {
  // The head was due at 4.0 s and has passed, while its child in the next lane is due at 4.5 s.
  live.RunUntil(4.25f, kStep);
  EXPECT_EQ(ResultOf(7), R::MISS);
  EXPECT_EQ(ResultOf(8), R::NONE);
  live.RunUntil(4.5f, kStep);
  live.system->OnPress(live.Marker(8));
  EXPECT_EQ(ResultOf(8), R::PERFECT);
  EXPECT_EQ(live.system->TappingMarker(), (std::vector<int>{8}));  // slider long marker holds
}

TEST_F(ManualPlay, ReleasingAFlickEndIsAMiss) {
  live.RunUntil(6.5f, kStep);
  live.system->OnTap(live.Marker(14));
  live.RunUntil(7.0f, kStep);
  // Exactly on the end's time, yet still a MISS, because this end demands a flick.
  live.system->OnRelease(live.Marker(15));
  EXPECT_EQ(ResultOf(15), R::MISS);
}

TEST_F(ManualPlay, UntouchedLiveMissesEverythingOnce) {
  live.RunToEnd(kStep);
  // The count also proves that tails missed with their head are not reported again when their own
  // time comes.
  ASSERT_EQ(live.judged.size(), 15u);
  for (const auto& j : live.judged) EXPECT_EQ(j.result, R::MISS) << j.id;
  // Both markers of a shared key are missed, which still makes one entry.
  EXPECT_EQ(live.results.GetInputResultCount(R::MISS), 12);
  EXPECT_EQ(live.clock.DoneMarkerCount(), live.clock.TotalMarkerCount());
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
