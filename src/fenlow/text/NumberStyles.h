/*
 * Defines combinable parse-permission bits, with the operators that join and test them while
 * keeping the enum type.
 */
#pragma once
// Number-style flags of the parse members (a bit set).

#include <cstdint>

namespace Fenlow {

enum class NumberStyles : std::int32_t {
  None = 0,
  AllowLeadingWhite = 1,
  AllowTrailingWhite = 2,
  AllowLeadingSign = 4,
  AllowTrailingSign = 8,
  AllowParentheses = 16,
  AllowDecimalPoint = 32,
  AllowThousands = 64,
  AllowExponent = 128,
  AllowCurrencySymbol = 256,
  AllowHexSpecifier = 512,
  // Named unions of the bits above: Integer is 1+2+4, Float adds 32 and 128 to it, and Any omits
  // AllowHexSpecifier.
  Integer = 7,
  HexNumber = 515,
  Number = 111,
  Float = 167,
  Currency = 383,
  Any = 511,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) noexcept {
  return static_cast<NumberStyles>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr NumberStyles operator&(NumberStyles a, NumberStyles b) noexcept {
  return static_cast<NumberStyles>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
// Needs every bit of flag, so a union must be wholly present.
constexpr bool HasFlag(NumberStyles styles, NumberStyles flag) noexcept { return (styles & flag) == flag; }

}  // namespace Fenlow
