/*
 * Checks the ring buffer against a std::deque given the same operations, then checks that repeated
 * filling and emptying does not enlarge it.
 */
#include "lumeva/live/MarkerQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace Lumeva::Scenes::Live {
namespace {

TEST(MarkerQueue, BehavesAsAQueueThroughWrapsAndGrowth) {
  std::vector<MarkerData> m(40);
  MarkerQueue q(4);
  std::deque<MarkerData*> model;
  // A scripted mix of appends, head removals and removals from the middle.
  int next = 0;
  // Two appends and one removal repeat until all 40 markers are used at step 59, leaving 20
  // queued. Steps 60 to 79 drain them, and the remaining steps check the empty queue.
  for (int step = 0; step < 200; ++step) {
    if (step % 3 != 2 && next < 40) {
      q.push_back(&m[static_cast<std::size_t>(next)]);
      model.push_back(&m[static_cast<std::size_t>(next++)]);
    } else if (!model.empty()) {
      MarkerData* victim = model[model.size() / 2];
      EXPECT_TRUE(q.erase(victim));
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(model.size() / 2));
      EXPECT_FALSE(q.erase(victim));
    }
    ASSERT_EQ(q.size(), model.size());
    for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(q[i], model[i]) << step << ":" << i;
    EXPECT_EQ(q.front(), model.empty() ? nullptr : model.front());
    EXPECT_EQ(q[model.size()], nullptr);
  }
}

TEST(MarkerQueue, KeepsItsStorageOnceLargeEnough) {
  std::vector<MarkerData> m(8);
  MarkerQueue q(4);
  for (int round = 0; round < 50; ++round) {
    // The fifth append of the first round doubles the capacity from 4 to 8, which then holds all
    // eight markers in later rounds.
    for (auto& x : m) q.push_back(&x);
    for (auto& x : m) EXPECT_TRUE(q.erase(&x));
    EXPECT_TRUE(q.empty());
  }
  EXPECT_EQ(q.capacity(), 8u);
  q.push_back(&m[0]);
  EXPECT_TRUE(q.contains(&m[0]));
  q.clear();
  EXPECT_FALSE(q.contains(&m[0]));
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
