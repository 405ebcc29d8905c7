#pragma once
// The engine's shared random generator: the one uniform source of the draws that keep no
// generator of their own. It starts from the system's entropy; InitState gives it a known
// start (a replay, a test). Safe from any thread.

#include <cstdint>

namespace Engine {

class Random {
 public:
  // A whole number drawn uniformly from minInclusive up to, not including, maxExclusive;
  // minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  static void InitState(std::uint32_t seed);
};

}  // namespace Engine
