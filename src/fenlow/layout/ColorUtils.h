#pragma once
// Colours to and from packed 32-bit integers and hexadecimal text, and rich-text colour
// tags. Layouts of a packed colour (bits 31..0):
//   RGB   [ignored on read, 0 on write] R G B
//   RGBA  R G B A
//   ARGB  A R G B
// Reading takes each channel's byte unsigned and divides it by 255. Packing multiplies each
// channel by 255 (single precision), rounds to the nearest integer with ties to even, and
// shifts the results into place without clamping or masking (a channel above 1 spills into
// the next byte). Hex text is parsed with surrounding white space allowed, no sign and no
// prefix; text that does not parse reads as 0.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Math.h"
#include "fenlow/text/NullableText.h"

namespace Fenlow {

class ColorUtils {
 public:
  static constexpr std::string_view ColorTagFormat = "<color=#{0}>{1}</color>";

  // (r/255, g/255, b/255, 1) without clamping.
  static Engine::Color RGBToColor(int r, int g, int b);
  static Engine::Color RGBToColor(std::int32_t value);
  static Engine::Color RGBToColor(NullableText hex);
  static Engine::Color RGBAToColor(int r, int g, int b, int a);
  static Engine::Color RGBAToColor(std::int32_t value);
  static Engine::Color RGBAToColor(NullableText hex);
  static Engine::Color ARGBToColor(std::int32_t value);
  static Engine::Color ARGBToColor(NullableText hex);

  static std::int32_t ColorToRGB(Engine::Color color);
  // Upper-case hexadecimal, at least 6 digits ("X6").
  static std::string ColorToRGBHex(Engine::Color color);
  static std::int32_t ColorToRGBA(Engine::Color color);
  // Upper-case hexadecimal, at least 8 digits ("X8").
  static std::string ColorToRGBAHex(Engine::Color color);
  static std::int32_t ColorToARGB(Engine::Color color);
  static std::string ColorToARGBHex(Engine::Color color);

  // "<color=#RRGGBB>{0}</color>" (and with RRGGBBAA): a template the caller formats again
  // with the text to colour.
  static std::string ColorToRGBTagFormat(Engine::Color color);
  static std::string ColorToRGBATagFormat(Engine::Color color);
};

}  // namespace Fenlow
