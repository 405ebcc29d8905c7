/*
 * Drives the delayed flag, the manual easing and the automatic model with scripted frame times.
 * The flag is checked frame by frame against strings, while the automatic model gets counts the
 * test changes between updates and a bar that records its calls.
 */
#include "tarsk/ui/progress/LoadingProgress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Lumeva::Loading;

// A loading script at 0.1 s frames: '#' loading, '.' idle; the expected visibility per frame
// (shown from the update at which 0.5 s of loading have passed, hidden at the one at which
// 0.8 s of idling have).
struct VisibilityCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold no spaces.
  const char* name;
  std::string loading;
  std::string shown;
};

class VisibleCalclatorTest : public testing::TestWithParam<VisibilityCase> {};

TEST_P(VisibleCalclatorTest, ShowsAfterHalfASecondAndHidesAfterEightTenths) {
  VisibleCalclator calc(0.5f, 0.8f);
  std::string shown;
  for (char c : GetParam().loading) {
    calc.DoUpdate(c == '#', 0.1f);
    // One character per frame makes a failure show at which frame the flag changed too early or
    // too late.
    shown += calc.IsEnable() ? '#' : '.';
  }
  EXPECT_EQ(shown, GetParam().shown);
}

// In TwoSeconds frames 1 to 5 test 0 to 0.4 s and stay hidden, and the sixth tests 0.5 and shows.
// After loading stops, eight idle frames test 0 to 0.7 and the ninth hides. The half-second gap
// ends before 0.8, so the flag holds through it.
INSTANTIATE_TEST_SUITE_P(
    Scripts, VisibleCalclatorTest,
    testing::Values(VisibilityCase{"ShortLoadNeverShows", "####..........", ".............."},
                    VisibilityCase{"TwoSeconds", "####################..........",
                                   ".....#######################.."},
                    VisibilityCase{"GapOfHalfASecondKeepsIt", "##########.....##########.........",
                                   ".....############################."},
                    VisibilityCase{"Idle", "....", "...."}),
    [](const testing::TestParamInfo<VisibilityCase>& info) { return std::string(info.param.name); });

// From 0.2 towards 0.6, a frame of 0.05 s adds 0.05 * 0.4 and gives 0.22. A frame of 1.5 s counts
// as 1 and lands on the target, and a negative one counts as 0 and moves nothing.
TEST(ManualLoadingProgressTest, ClosesTheFrameTimesShareOfTheGap) {
  const struct {
    float from, target, dt, next;
  } cases[] = {{0.2f, 0.6f, 0.05f, 0.22f}, {0.2f, 0.6f, 1.5f, 0.6f}, {0.5f, 0.1f, 0.5f, 0.3f}, {0.4f, 0.9f, -1.0f, 0.4f}};
  for (const auto& c : cases) {
    ManualLoadingProgress model;
    model.SetProgress(c.from);
    // A full second closes the whole gap, which puts the model at the case's starting value.
    model.DoUpdate(1.0f);
    ASSERT_FLOAT_EQ(model.Progress(), c.from);
    model.SetProgress(c.target);
    model.DoUpdate(c.dt);
    EXPECT_NEAR(model.Progress(), c.next, 1e-6f) << c.dt;
    EXPECT_TRUE(model.IsProgressEnable());
  }
  ManualLoadingProgress shown;
  shown.SetEnable(true);
  EXPECT_TRUE(shown.IsLoadingEnable());
}

struct RecordingBar final : IFakeProgress {
  void DoUpdate(bool isDownloading, float) override {
    calls.push_back(isDownloading);
    value = isDownloading ? value + 0.1f : 1.0f;
  }
  bool IsVisible() const override { return !calls.empty() && calls.back(); }
  float Value() const override { return value; }
  std::vector<bool> calls;
  float value = 0;
};

TEST(AutoLoadingProgressTest, FollowsTheLoadersCounts) {
  AutoLoadingProgress::Counters counters;
  auto bar = std::make_unique<RecordingBar>();
  // The model takes ownership of the bar, so this raw pointer is usable just while the model
  // lives.
  RecordingBar* seen = bar.get();
  AutoLoadingProgress model([&] { return counters; }, std::move(bar));
  counters.Downloading = 2;
  for (int i = 0; i < 5; ++i) model.DoUpdate(0.1f);
  EXPECT_FALSE(model.IsLoadingEnable());
  EXPECT_TRUE(model.IsProgressEnable());
  // The sixth update is the first to test 0.5 s; the bar was visible from the first, as it does
  // not share the delay.
  model.DoUpdate(0.1f);
  EXPECT_TRUE(model.IsLoadingEnable());
  EXPECT_NEAR(model.Progress(), 0.6f, 1e-5f);
  // Loading goes on without downloading: the indicator stays while the bar is told to stop.
  counters = {1, 0};
  model.DoUpdate(0.1f);
  EXPECT_TRUE(model.IsLoadingEnable());
  EXPECT_FALSE(model.IsProgressEnable());
  EXPECT_EQ(seen->calls.back(), false);
  counters = {0, 0};
  // Nine updates are needed, since the first idle one restarts the timer and tests 0 and the ninth
  // tests 0.8.
  for (int i = 0; i < 9; ++i) model.DoUpdate(0.1f);
  EXPECT_FALSE(model.IsLoadingEnable());

  AutoLoadingProgress bare(nullptr, nullptr);
  bare.DoUpdate(0.1f);
  EXPECT_FALSE(bare.IsLoadingEnable());
  EXPECT_FALSE(bare.IsProgressEnable());
  EXPECT_EQ(bare.Progress(), 0.0f);
}

}  // namespace
