#pragma once
// A level with the fraction reached toward the next one (the circular level gauges).

#include <cstdint>

namespace Tarsk {

struct UnionValue {
  std::int32_t integer = 0;
  float fraction = 0.0f;

  constexpr UnionValue() = default;
  constexpr UnionValue(std::int32_t integerPart, float fractionPart) : integer(integerPart), fraction(fractionPart) {}

  static constexpr UnionValue Zero() { return {0, 0.0f}; }
  static constexpr UnionValue One() { return {1, 0.0f}; }

  // Below `min`: (min, 0); above `max`: (max, 1); otherwise unchanged.
  constexpr UnionValue Clamp(std::int32_t min, std::int32_t max) const {
    if (integer < min) return {min, 0.0f};
    if (integer > max) return {max, 1.0f};
    return *this;
  }

  friend constexpr bool operator==(const UnionValue& a, const UnionValue& b) {
    return a.integer == b.integer && a.fraction == b.fraction;
  }
  friend constexpr bool operator<(const UnionValue& a, const UnionValue& b) {
    return a.integer < b.integer || (a.integer == b.integer && a.fraction < b.fraction);
  }
  friend constexpr bool operator>(const UnionValue& a, const UnionValue& b) {
    return a.integer > b.integer || (a.integer == b.integer && a.fraction > b.fraction);
  }
};

}  // namespace Tarsk
