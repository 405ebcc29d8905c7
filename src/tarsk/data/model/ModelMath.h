#pragma once
// Numeric conversions of the derived game values.

#include <cmath>
#include <cstdint>
#include <limits>

#include "system/Int.h"

namespace Tarsk::ModelMath {

constexpr std::int32_t kRatioDivisor = 10000;

// value * ratio / 10000 with 32-bit wrap-around of the product, truncating toward zero.
constexpr std::int32_t ApplyRatio(std::int32_t value, std::int32_t ratio) {
  return System::WrapMul(value, ratio) / kRatioDivisor;
}

// Float to int truncating toward zero; NaN and values outside int32 give int32 minimum
// (the value the processor's conversion gives) instead of undefined behaviour.
inline std::int32_t TruncateToInt(double value) {
  if (!(value > -2147483649.0 && value < 2147483648.0)) return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(value);
}

// Nearest integer, halves to the even one.
inline std::int32_t RoundHalfEven(double value) { return TruncateToInt(std::nearbyint(value)); }

}  // namespace Tarsk::ModelMath
