/*
 * Converts colours between floats and bytes; the clamp and rounding in ToByte mean that
 * From(ToColor()) gives back the same four bytes.
 */
#pragma once
// An 8-bit-per-channel RGBA colour, the pixel and vertex colour format of drawing.

#include <cstdint>

#include "engine/Math.h"

namespace Engine {

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  friend constexpr bool operator==(Color32, Color32) = default;

  static constexpr std::uint8_t ToByte(float v) {
    const float c = v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
    // The added half turns truncation into rounding: 0.5 gives 127.5 + 0.5 = 128, while 1 gives
    // 255.5, cut to 255.
    return static_cast<std::uint8_t>(c * 255.0f + 0.5f);
  }
  static constexpr Color32 From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace Engine
