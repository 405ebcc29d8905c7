/*
 * Checks the colour conversions against hand-worked values in both directions. Tables run one
 * input through all three layouts, so a swapped shift shows up as a wrong channel in one column.
 * The remaining cases cover sign handling, rounding ties, saturation, spilling between channels
 * and the rich-text tag templates.
 */
#include "fenlow/layout/ColorUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

using Engine::Color;
using Fenlow::ColorUtils;

// EXPECT_FLOAT_EQ allows a difference of 4 ULPs, which absorbs division rounding; `what` tells
// which table row and layout failed.
void ExpectColor(Color actual, Color expected, const std::string& what) {
  EXPECT_FLOAT_EQ(actual.r, expected.r) << what;
  EXPECT_FLOAT_EQ(actual.g, expected.g) << what;
  EXPECT_FLOAT_EQ(actual.b, expected.b) << what;
  EXPECT_FLOAT_EQ(actual.a, expected.a) << what;
}

constexpr float k128 = 128.0f / 255.0f;

// Six digits fill only the low three bytes. "FF8000" is 0x00FF8000, so RGBA reads red 0x00, green
// 0xFF, blue 0x80 and alpha 0x00, while ARGB gets alpha 0.
TEST(ColorUtilsTest, HexTextReadsInEachLayout) {
  struct Case {
    const char* text;
    Color rgb, rgba, argb;
  };
  const Color black{0, 0, 0, 1}, clear{0, 0, 0, 0};
  const Case cases[] = {
      {"FF8000", {1, k128, 0, 1}, {0, 1, k128, 0}, {1, k128, 0, 0}},
      {"ff8000", {1, k128, 0, 1}, {0, 1, k128, 0}, {1, k128, 0, 0}},
      {"  FF8000 ", {1, k128, 0, 1}, {0, 1, k128, 0}, {1, k128, 0, 0}},
      {"12FF8000", {1, k128, 0, 1}, {18.0f / 255, 1, k128, 0}, {1, k128, 0, 18.0f / 255}},
      {"FF000080", {0, 0, k128, 1}, {1, 0, 0, k128}, {0, 0, k128, 1}},
      {"80FF0000", {1, 0, 0, 1}, {k128, 1, 0, 0}, {1, 0, 0, k128}},
      {"#FF8000", black, clear, clear},
      {"0xFF8000", black, clear, clear},
      {"-FF", black, clear, clear},
      {"1FF000000", black, clear, clear},
      {"red", black, clear, clear},
      {"", black, clear, clear},
      {nullptr, black, clear, clear},
  };
  for (const Case& c : cases) {
    // Building a std::string from a null pointer is undefined, so the null row needs its own
    // label.
    const std::string what = c.text != nullptr ? c.text : "(null)";
    ExpectColor(ColorUtils::RGBToColor(c.text), c.rgb, "RGB " + what);
    ExpectColor(ColorUtils::RGBAToColor(c.text), c.rgba, "RGBA " + what);
    ExpectColor(ColorUtils::ARGBToColor(c.text), c.argb, "ARGB " + what);
  }
}

TEST(ColorUtilsTest, IntsReadUnsignedBytesAndSeparateChannelsAreNotClamped) {
  // -16777216 has the bits 0xFF000000; red must come out as 255 / 255 and not as a negative number
  // from a sign-extending shift.
  ExpectColor(ColorUtils::RGBAToColor(std::int32_t(-16777216)), {1, 0, 0, 0}, "0xFF000000");
  ExpectColor(ColorUtils::ARGBToColor(std::int32_t(-1)), {1, 1, 1, 1}, "0xFFFFFFFF");
  ExpectColor(ColorUtils::RGBToColor(std::int32_t(-1)), {1, 1, 1, 1}, "top byte ignored");
  ExpectColor(ColorUtils::RGBToColor(300, 0, 255), {300.0f / 255, 0, 1, 1}, "ints");
  // 51 / 255 is 0.2 and 102 / 255 is 0.4.
  ExpectColor(ColorUtils::RGBAToColor(0, 51, 255, 102), {0, 0.2f, 1, 0.4f}, "ints with alpha");
}

TEST(ColorUtilsTest, PackingRoundsHalfToEvenAndDoesNotClamp) {
  struct Case {
    Color color;
    std::int32_t rgb, rgba, argb;
    const char *rgbHex, *rgbaHex, *argbHex;
  };
  // In the first row 0.5 * 255 is 127.5, a tie that goes to the even 128, hence the byte 80.
  const Case cases[] = {
      {{1, 0.5f, 0, 1}, 0xFF8000, static_cast<std::int32_t>(0xFF8000FFu), static_cast<std::int32_t>(0xFFFF8000u),
       "FF8000", "FF8000FF", "FFFF8000"},
      {{0, 0, 0, 1}, 0, 0xFF, static_cast<std::int32_t>(0xFF000000u), "000000", "000000FF", "FF000000"},
      {{0, 0, 0, 0}, 0, 0, 0, "000000", "00000000", "00000000"},
      // 126.5 / 255 * 255 is exactly 126.5 in single precision: ties go to the even 126.
      {{126.5f / 255.0f, 0, 0, 0}, 126 << 16, 126 << 24, 126 << 16, "7E0000", "7E000000", "007E0000"},
      // R at 2.0 gives 510, which spills into bit 24.
      {{2, 0, 0, 0}, 510 << 16, static_cast<std::int32_t>(0xFE000000u), 510 << 16, "1FE0000", "FE000000",
       "01FE0000"},
      // A negative channel sets every bit above its byte.
      {{0, 0, -1.0f / 255.0f, 0}, -1, -256, -1, "FFFFFFFF", "FFFFFF00", "FFFFFFFF"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rgbaHex);
    EXPECT_EQ(ColorUtils::ColorToRGB(c.color), c.rgb);
    EXPECT_EQ(ColorUtils::ColorToRGBA(c.color), c.rgba);
    EXPECT_EQ(ColorUtils::ColorToARGB(c.color), c.argb);
    EXPECT_EQ(ColorUtils::ColorToRGBHex(c.color), c.rgbHex);
    EXPECT_EQ(ColorUtils::ColorToRGBAHex(c.color), c.rgbaHex);
    EXPECT_EQ(ColorUtils::ColorToARGBHex(c.color), c.argbHex);
  }
  EXPECT_EQ(ColorUtils::ColorToRGBA({0.5f, 0.5f, 0.5f, 0.5f}), static_cast<std::int32_t>(0x80808080u));  // 127.5 -> 128
  // 1e30 * 255 saturates to 0x7FFFFFFF; shifted left by 16 that leaves 0xFFFF0000, which is -65536
  // as a signed integer.
  EXPECT_EQ(ColorUtils::ColorToRGB({1e30f, 0, 0, 0}), std::int32_t(-65536));  // saturated, then shifted
}

TEST(ColorUtilsTest, TagFormatsKeepThePlaceholder) {
  EXPECT_EQ(ColorUtils::ColorToRGBTagFormat({1, 0.5f, 0, 1}), "<color=#FF8000>{0}</color>");
  EXPECT_EQ(ColorUtils::ColorToRGBATagFormat({1, 0.5f, 0, 0}), "<color=#FF800000>{0}</color>");
  // The text round-trips through the colour.
  EXPECT_EQ(ColorUtils::ColorToRGBHex(ColorUtils::RGBToColor("f93981")), "F93981");
}

}  // namespace
