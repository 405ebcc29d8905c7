/*
 * Converts colours between float channels, packed 32-bit integers and hexadecimal text. Text input
 * is parsed to an integer and handed to the integer overload, and text output packs the colour
 * before printing it, so text and integers share one bit layout. Packed values are read through
 * Channel and written through Pack; the three layouts differ only in the shifts they pass.
 */
#include "fenlow/layout/ColorUtils.h"

#include <bit>
#include <cmath>
#include <cstdio>
#include <limits>

#include "fenlow/text/Format.h"
#include "fenlow/text/NumberStyles.h"
#include "fenlow/text/StringExtensions.h"

namespace Fenlow {

namespace {

using Engine::Color;

// The mask comes after the shift, so higher channels drop out and the byte 0x80 gives 128 / 255,
// about 0.502.
float Channel(std::uint32_t bits, int shift) { return static_cast<float>((bits >> shift) & 0xFFu) / 255.0f; }

// channel * 255 in single precision, rounded half to even in double precision, converted to
// 32 bits; out-of-range values saturate and NaN gives 0 (the conversion of the target CPUs).
std::uint32_t Pack(float channel, int shift) {
  // The product is rounded to float before it is widened; done in double, 126.5f / 255 * 255 could
  // miss the exact tie and round the other way.
  const float product = channel * 255.0f;
  const double rounded = std::nearbyint(static_cast<double>(product));
  std::int32_t value = 0;
  // These tests must precede the cast, because converting NaN or an out-of-range double to an
  // integer is undefined behaviour.
  if (std::isnan(rounded)) {
    value = 0;
  } else if (rounded >= 2147483648.0) {
    value = std::numeric_limits<std::int32_t>::max();
  } else if (rounded < -2147483648.0) {
    value = std::numeric_limits<std::int32_t>::min();
  } else {
    value = static_cast<std::int32_t>(rounded);
  }
  // Shifting the unsigned form keeps negative values well defined: -1 shifted by 8 gives
  // 0xFFFFFF00.
  return static_cast<std::uint32_t>(value) << shift;
}

// The fallback 0 makes unparsable text opaque black in RGB, whose alpha is fixed at 1, but fully
// transparent black in RGBA and ARGB.
std::int32_t ParseHex(NullableText hex) { return StringExtensions::ToIntOrDefault(hex, 0, NumberStyles::HexNumber); }

// `digits` is a minimum width: 0x1FE0000 prints seven digits when six are asked for.
std::string Hex(std::int32_t value, int digits) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(std::bit_cast<std::uint32_t>(value)));
  return buffer;
}

}  // namespace

Color ColorUtils::RGBToColor(int r, int g, int b) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

Color ColorUtils::RGBToColor(std::int32_t value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return {Channel(bits, 16), Channel(bits, 8), Channel(bits, 0), 1.0f};
}

Color ColorUtils::RGBToColor(NullableText hex) { return RGBToColor(ParseHex(hex)); }

Color ColorUtils::RGBAToColor(int r, int g, int b, int a) {
  return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
          static_cast<float>(a) / 255.0f};
}

Color ColorUtils::RGBAToColor(std::int32_t value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return {Channel(bits, 24), Channel(bits, 16), Channel(bits, 8), Channel(bits, 0)};
}

Color ColorUtils::RGBAToColor(NullableText hex) { return RGBAToColor(ParseHex(hex)); }

Color ColorUtils::ARGBToColor(std::int32_t value) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  return {Channel(bits, 16), Channel(bits, 8), Channel(bits, 0), Channel(bits, 24)};
}

Color ColorUtils::ARGBToColor(NullableText hex) { return ARGBToColor(ParseHex(hex)); }

std::int32_t ColorUtils::ColorToRGB(Color color) {
  return std::bit_cast<std::int32_t>(Pack(color.r, 16) | Pack(color.g, 8) | Pack(color.b, 0));
}

std::int32_t ColorUtils::ColorToRGBA(Color color) {
  return std::bit_cast<std::int32_t>(Pack(color.r, 24) | Pack(color.g, 16) | Pack(color.b, 8) | Pack(color.a, 0));
}

std::int32_t ColorUtils::ColorToARGB(Color color) {
  return std::bit_cast<std::int32_t>(Pack(color.a, 24) | Pack(color.r, 16) | Pack(color.g, 8) | Pack(color.b, 0));
}

std::string ColorUtils::ColorToRGBHex(Color color) { return Hex(ColorToRGB(color), 6); }
std::string ColorUtils::ColorToRGBAHex(Color color) { return Hex(ColorToRGBA(color), 8); }
std::string ColorUtils::ColorToARGBHex(Color color) { return Hex(ColorToARGB(color), 8); }

// The template's {1} is filled with a literal {0}, which leaves one placeholder for the caller's
// second formatting pass.
std::string ColorUtils::ColorToRGBTagFormat(Color color) {
  return StringExtensions::AsFormat(ColorTagFormat, ColorToRGBHex(color), "{0}");
}

std::string ColorUtils::ColorToRGBATagFormat(Color color) {
  return StringExtensions::AsFormat(ColorTagFormat, ColorToRGBAHex(color), "{0}");
}

}  // namespace Fenlow
