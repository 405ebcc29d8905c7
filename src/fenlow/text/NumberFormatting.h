#pragma once
// Number-to-text conversion behind the composite formatter (.NET standard and custom numeric
// formats). Most callers want Format.h; this header serves number types of their own.

#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/text/FormatProvider.h"

namespace Fenlow::NumberFormatting {

// A number as significant decimal digits: value = 0.d1d2d3... x 10^scale.
struct NumberBuffer {
  enum class Type : std::uint8_t { Integer, Double, Float, Decimal };
  static constexpr int kCapacity = 40;
  char digits[kCapacity + 1] = {};  // NUL-terminated, no leading zeros; empty for zero
  int scale = 0;
  bool negative = false;
  Type type = Type::Integer;
  int precision = 20;  // digits the type carries: the default precision of "G"
};

// Appends `value` formatted with `format` (empty: the general form). Throws FormatException
// for a format the type does not take.
void FormatInteger(std::string& out, std::int64_t value, int bitWidth, std::string_view format, const FormatProvider& provider);
void FormatUnsigned(std::string& out, std::uint64_t value, int bitWidth, std::string_view format, const FormatProvider& provider);
void FormatDouble(std::string& out, double value, std::string_view format, const FormatProvider& provider);
void FormatFloat(std::string& out, float value, std::string_view format, const FormatProvider& provider);
// Formats a prepared buffer (used by decimal numbers); the buffer is rounded in place.
void FormatBuffer(std::string& out, NumberBuffer& number, std::string_view format, const FormatProvider& provider);

}  // namespace Fenlow::NumberFormatting
