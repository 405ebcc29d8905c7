#pragma once
// Uniform integer generator seeded with a 32-bit value (the generators of the query and
// list extensions, and a seeded Shuffle).

#include <cstdint>

namespace Fenlow::Detail {

class SeededRandom final {
 public:
  explicit SeededRandom(std::int32_t seed);
  ~SeededRandom();
  SeededRandom(const SeededRandom&) = delete;
  SeededRandom& operator=(const SeededRandom&) = delete;

  // Uniform in [minValue, maxValue); equal bounds give minValue; minValue > maxValue
  // throws ArgumentOutOfRangeException.
  int Next(int minValue, int maxValue);

  // The seed of the class generators: the game clock's unix seconds, low 32 bits.
  static std::int32_t GameClockSeed();

 private:
  struct Engine;
  Engine* m_Engine;
};

}  // namespace Fenlow::Detail
