/*
 * Draws and seeding share one Mersenne Twister, built on first use, and take its mutex before
 * touching it.
 */
#include "engine/Random.h"

#include <mutex>
#include <random>

#include "system/Statics.h"

namespace Engine {
namespace {

struct Shared {
  std::mutex Mutex;
  std::mt19937 Generator{std::random_device{}()};
};

Shared& S() {
  static Shared shared;
  return shared;
}

const System::StaticReset s_randomReset([] {
  std::lock_guard lock(S().Mutex);
  S().Generator.seed(std::random_device{}());
});

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  std::lock_guard lock(S().Mutex);
  // The distribution includes its upper bound, hence the minus one: Range(0, 3) draws 0, 1 or 2.
  return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(S().Generator);
}

void Random::InitState(std::uint32_t seed) {
  std::lock_guard lock(S().Mutex);
  S().Generator.seed(seed);
}

}  // namespace Engine
