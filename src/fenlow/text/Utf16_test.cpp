/*
 * Checks unit counts, conversions and cuts on text that mixes one-unit and two-unit characters.
 * The multi-byte samples are written as byte escapes, so the expected byte offsets can be read
 * from them.
 */
#include "fenlow/text/Utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Fenlow;

const std::string kUtf8Emoji = "\xF0\x9F\x98\x80";  // two units
const std::string kUtf8Kanji = "\xE6\x97\xA5";      // one unit, three bytes

TEST(Utf16, LengthCountsUnits) {
  EXPECT_EQ(Utf16::Length(""), 0u);
  EXPECT_EQ(Utf16::Length("abc"), 3u);
  EXPECT_EQ(Utf16::Length(kUtf8Kanji), 1u);
  EXPECT_EQ(Utf16::Length(kUtf8Emoji), 2u);
  // The literal is split because a hex escape takes in every hex digit that follows, and "a" is
  // one.
  EXPECT_EQ(Utf16::Length("\xFF" "a"), 2u);          // an invalid byte stands for U+FFFD
  EXPECT_EQ(Utf16::Length("\xE6\x97"), 1u);          // truncated sequence
  // The explicit size keeps the zero byte and what follows it; a plain literal would end there.
  EXPECT_EQ(Utf16::Length(std::string("a\0b", 3)), 3u);
}

TEST(Utf16, ConversionsRoundTripAndReplaceInvalid) {
  const std::string text = "a" + kUtf8Kanji + kUtf8Emoji;
  std::u16string units = Utf16::FromUtf8(text);
  EXPECT_EQ(units, u"a\u65E5\U0001F600");
  EXPECT_EQ(Utf16::ToUtf8(units), text);
  EXPECT_EQ(Utf16::FromUtf8("\xFF"), u"\uFFFD");
  EXPECT_EQ(Utf16::ToUtf8(u'\xD800'), "\xEF\xBF\xBD");
  EXPECT_EQ(Utf16::ToUtf8(std::u16string(u"x\xDC00")), "x\xEF\xBF\xBD");
}

TEST(Utf16, CutsKeepWholeCharacters) {
  const std::string text = "a" + kUtf8Emoji + "b" + kUtf8Kanji;  // units: a, hi, lo, b, kanji
  EXPECT_EQ(Utf16::Substring(text, 0, 1), "a");
  EXPECT_EQ(Utf16::Substring(text, 1, 2), kUtf8Emoji);
  EXPECT_EQ(Utf16::Substring(text, 1, 1), "");   // half a pair is left out
  EXPECT_EQ(Utf16::Substring(text, 2, 2), "b");  // starts inside the pair
  EXPECT_EQ(Utf16::Substring(text, 3, 100), "b" + kUtf8Kanji);
  EXPECT_EQ(Utf16::Substring(text, 100, 1), "");
  // 1 + SIZE_MAX would wrap to 0 and give an empty result.
  EXPECT_EQ(Utf16::Substring(text, 1, SIZE_MAX), kUtf8Emoji + "b" + kUtf8Kanji);
  EXPECT_EQ(Utf16::Head(text, 4), "a" + kUtf8Emoji + "b");
  EXPECT_EQ(Utf16::Tail(text, 2), "b" + kUtf8Kanji);
  // The last 3 of 5 units start at unit 2, inside the pair, so the emoji is dropped and the result
  // equals Tail(text, 2).
  EXPECT_EQ(Utf16::Tail(text, 3), "b" + kUtf8Kanji);
  EXPECT_EQ(Utf16::Tail(text, 4), kUtf8Emoji + "b" + kUtf8Kanji);
  // The emoji fills bytes 1 to 4 and units 1 to 2, so unit 2 rounds up to byte 5 and down to byte
  // 1.
  EXPECT_EQ(Utf16::ByteOffsetCeil(text, 2), 5u);
  EXPECT_EQ(Utf16::ByteOffsetFloor(text, 2), 1u);
}

}  // namespace
