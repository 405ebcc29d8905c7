#pragma once
// Integer helpers: explicit two's-complement wrap-around where the client relies on it,
// and checked conversions that throw instead of invoking undefined behaviour.

#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>

#include "system/Exceptions.h"

namespace System {

// a + b with 32-bit (or N-bit) wrap-around, as unchecked .NET arithmetic does it.
template <std::integral T>
constexpr T WrapAdd(T a, T b) noexcept {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(a) + static_cast<U>(b));
}
template <std::integral T>
constexpr T WrapSub(T a, T b) noexcept {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(a) - static_cast<U>(b));
}
template <std::integral T>
constexpr T WrapMul(T a, T b) noexcept {
  using U = std::make_unsigned_t<T>;
  return static_cast<T>(static_cast<U>(a) * static_cast<U>(b));
}

// Value-preserving conversion; throws OverflowException when `value` does not fit.
template <std::integral To, std::integral From>
constexpr To CheckedCast(From value) {
  if (!std::in_range<To>(value)) throw OverflowException("Value was either too large or too small for the target type.");
  return static_cast<To>(value);
}

template <std::integral T>
constexpr T CheckedAdd(T a, T b) {
  T r{};
  if (__builtin_add_overflow(a, b, &r)) throw OverflowException("Arithmetic operation resulted in an overflow.");
  return r;
}
template <std::integral T>
constexpr T CheckedSub(T a, T b) {
  T r{};
  if (__builtin_sub_overflow(a, b, &r)) throw OverflowException("Arithmetic operation resulted in an overflow.");
  return r;
}
template <std::integral T>
constexpr T CheckedMul(T a, T b) {
  T r{};
  if (__builtin_mul_overflow(a, b, &r)) throw OverflowException("Arithmetic operation resulted in an overflow.");
  return r;
}

// Truncation of a float toward zero into an integer type, as a .NET cast does for
// in-range values; NaN and out-of-range values throw instead of being undefined.
template <std::integral To, std::floating_point From>
To CheckedTruncate(From value) {
  if (!(value > static_cast<From>(std::numeric_limits<To>::min()) - 1 &&
        value < static_cast<From>(std::numeric_limits<To>::max()) + 1))
    throw OverflowException("Value was either too large or too small for the target type.");
  return static_cast<To>(value);
}

// Index check of positional access; throws ArgumentOutOfRangeException.
inline void CheckIndex(std::int64_t index, std::int64_t count) {
  if (index < 0 || index >= count)
    throw ArgumentOutOfRangeException("Index was out of range. Must be non-negative and less than the size of the collection.");
}

}  // namespace System
