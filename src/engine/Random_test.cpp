/*
 * Checks through the shared generator that draws keep to their range, that reseeding repeats the
 * same sequence, and that an empty or reversed range gives its lower bound.
 */
#include "engine/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

std::vector<int> Draws(int count, int from, int to) {
  std::vector<int> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Engine::Random::Range(from, to));
  return draws;
}

TEST(RandomTest, DrawsStayInTheirRangeAndRepeatFromTheSameState) {
  Engine::Random::InitState(11);
  const auto first = Draws(200, 256, 384);
  for (const int d : first) {
    EXPECT_GE(d, 256);
    EXPECT_LT(d, 384);
  }
  // A generator stuck on one value would pass the range checks above.
  EXPECT_NE(std::count(first.begin(), first.end(), first.front()), 200);
  Engine::Random::InitState(11);
  EXPECT_EQ(Draws(200, 256, 384), first);
  // An empty range gives its lower end.
  EXPECT_EQ(Engine::Random::Range(5, 5), 5);
  EXPECT_EQ(Engine::Random::Range(5, 2), 5);
}

}  // namespace
