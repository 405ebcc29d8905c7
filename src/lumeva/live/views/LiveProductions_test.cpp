// The key frames of the productions' animations.

#include "lumeva/live/views/LiveProductions.h"

#include <gtest/gtest.h>

namespace Lumeva::Scenes::Live {
namespace {

TEST(LiveTimelineTest, KeysAreLinearBetweenAndHeldOutside) {
  using K = LiveTimeline::Key;
  // A fade in, a hold and a cut at 2 s (two keys at one time).
  const std::vector<K> keys{{0.5f, 0.0f}, {1.0f, 1.0f}, {1.99f, 1.0f}, {2.0f, 0.0f}};
  struct Case {
    float time, value;
  };
  for (const Case c : {Case{-1.0f, 0.0f}, Case{0.5f, 0.0f}, Case{0.75f, 0.5f}, Case{1.5f, 1.0f}, Case{1.995f, 0.5f},
                       Case{2.0f, 0.0f}, Case{9.0f, 0.0f}})
    EXPECT_FLOAT_EQ(LiveTimeline::Sample(keys, c.time), c.value) << c.time;
  const std::vector<K> step{{1.0f, 0.0f}, {1.0f, 1.0f}};
  EXPECT_FLOAT_EQ(LiveTimeline::Sample(step, 0.9f), 0.0f);
  EXPECT_FLOAT_EQ(LiveTimeline::Sample(step, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(LiveTimeline::Sample(step, 1.01f), 1.0f);
  EXPECT_FLOAT_EQ(LiveTimeline::Sample({}, 1.0f), 0.0f);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
