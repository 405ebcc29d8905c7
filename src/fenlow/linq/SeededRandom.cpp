/*
 * Draws integers from a Mersenne Twister held behind a pointer, and keeps one lazily made
 * generator for each of three extension classes. Each ms_Random call goes to its own class's
 * holder, which seeds a generator from the game clock on first use, so draws through one class do
 * not shift the sequence of another. The static reset empties the three holders, and the next use
 * seeds again.
 */
#include "fenlow/linq/SeededRandom.h"

#include <optional>
#include <random>

#include "fenlow/linq/IEnumerableExtensions.h"
#include "fenlow/linq/IListExtensions.h"
#include "fenlow/linq/IReadOnlyListExtensions.h"
#include "fenlow/time/GameTime.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Fenlow {
namespace Detail {

struct SeededRandom::Engine {
  std::mt19937 generator;
};

SeededRandom::SeededRandom(std::int32_t seed) : m_Engine(new Engine{std::mt19937(static_cast<std::uint32_t>(seed))}) {}

SeededRandom::~SeededRandom() { delete m_Engine; }

int SeededRandom::Next(int minValue, int maxValue) {
  if (minValue > maxValue) throw System::ArgumentOutOfRangeException("'minValue' cannot be greater than maxValue.");
  // Equal bounds return before the engine is touched, so such a call does not advance the
  // sequence.
  if (minValue == maxValue) return minValue;
  // The distribution includes both ends, hence maxValue - 1: Next(3, 7) draws 3 to 6. The checks
  // above leave minValue below maxValue, so the subtraction cannot overflow.
  return std::uniform_int_distribution<int>(minValue, maxValue - 1)(m_Engine->generator);
}

std::int32_t SeededRandom::GameClockSeed() {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(GameTime::NowUnixTime()));
}

void ThrowInvalidOperation() { throw System::InvalidOperationException("Operation is not valid due to the current state of the object."); }

void ThrowEmptyQueue() { throw System::InvalidOperationException("Queue empty."); }

}  // namespace Detail

namespace {

// A class generator: made on first use, seeded from the game clock.
class ClassRandom {
 public:
  Detail::SeededRandom& Get() {
    if (!m_Random) m_Random.emplace(Detail::SeededRandom::GameClockSeed());
    return *m_Random;
  }
  void Reset() { m_Random.reset(); }

 private:
  std::optional<Detail::SeededRandom> m_Random;
};

ClassRandom s_EnumerableRandom;
ClassRandom s_ReadOnlyListRandom;
ClassRandom s_ListRandom;

System::StaticReset s_seededRandomReset([] {
  s_EnumerableRandom.Reset();
  s_ReadOnlyListRandom.Reset();
  s_ListRandom.Reset();
});

}  // namespace

Detail::SeededRandom& IEnumerableExtensions::ms_Random() { return s_EnumerableRandom.Get(); }
Detail::SeededRandom& IReadOnlyListExtensions::ms_Random() { return s_ReadOnlyListRandom.Get(); }
Detail::SeededRandom& IListExtensions::ms_Random() { return s_ListRandom.Get(); }

}  // namespace Fenlow
