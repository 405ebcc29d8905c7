/*
 * Steps the bar by hand with fixed frame times and checks its value, visibility and state after
 * the updates. Fixed seeds, or equal speed bounds that need no draw, make the runs repeatable.
 */
#include "tarsk/ui/progress/FakeProgressCalclator.h"

#include <gtest/gtest.h>

namespace {

using Lumeva::FakeProgressCalclator;
using State = FakeProgressCalclator::State;

TEST(FakeProgress, ClimbsButNeverPassesTheStopWhileDownloading) {
  FakeProgressCalclator bar(0.05f, 0.2f, 0.9f, 7);
  EXPECT_FALSE(bar.IsVisible());
  bar.Update(true, 1.0f / 60);
  EXPECT_TRUE(bar.IsVisible());
  EXPECT_EQ(bar.Progress(), 0.0f);
  float last = 0;
  // 3600 frames are 60 seconds; even at the slowest speed, 0.05, the stop at 0.9 is reached after
  // 18.
  for (int i = 0; i < 60 * 60; ++i) {
    bar.Update(true, 1.0f / 60);
    EXPECT_GE(bar.Progress(), last);
    EXPECT_LE(bar.Progress(), 0.9f);
    last = bar.Progress();
  }
  EXPECT_FLOAT_EQ(last, 0.9f);
  // 5 to 20 percent a second: after one second between 0.05 and 0.2.
  FakeProgressCalclator fresh(0.05f, 0.2f, 0.9f, 11);
  // The Begin update adds no climb, so the 60 updates after it make up exactly the one second
  // measured.
  fresh.Update(true, 0.0f);
  for (int i = 0; i < 60; ++i) fresh.Update(true, 1.0f / 60);
  EXPECT_GE(fresh.Progress(), 0.05f - 1e-4f);
  EXPECT_LE(fresh.Progress(), 0.2f + 1e-4f);
}

TEST(FakeProgress, EndRunsTowardsFullVisibleForTheDisplayTimeThenWaits) {
  FakeProgressCalclator bar(0.1f, 0.1f, 0.9f, 1);
  bar.Update(true, 0.1f);   // Begin
  bar.Update(true, 1.0f);   // Running
  // Running still climbs on the update that sees the download stop: 0.1 becomes 0.11 before End
  // takes over.
  bar.Update(false, 0.1f);  // Running, then End
  EXPECT_EQ(bar.CurrentState(), State::End);
  const float atEnd = bar.Progress();
  int visibleSteps = 0;
  while (bar.CurrentState() == State::End) {
    bar.Update(false, 0.1f);
    visibleSteps += bar.IsVisible() ? 1 : 0;
  }
  EXPECT_EQ(visibleSteps, 3);  // 0.0, 0.1 and 0.2 seconds into the end are below 0.3
  EXPECT_GT(bar.Progress(), atEnd);
  EXPECT_LE(bar.Progress(), 1.0f);
  bar.Update(false, 0.1f);
  EXPECT_FALSE(bar.IsVisible());
  EXPECT_EQ(bar.CurrentState(), State::Wait);
  // A new download starts from the beginning.
  bar.Update(true, 0.1f);
  // Wait merely changes state here; the old value is cleared by the Begin update that follows.
  EXPECT_EQ(bar.CurrentState(), State::Begin);
  bar.Update(true, 0.1f);
  EXPECT_EQ(bar.Progress(), 0.0f);
}

}  // namespace
