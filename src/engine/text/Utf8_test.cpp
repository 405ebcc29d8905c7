/*
 * Runs tables of byte strings and code points through the UTF-8 decoder, and the well-formed ones
 * back through the encoder, then hands the writer values it has to drop.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace {

using namespace Engine;

TEST(Utf8Test, DecodesAndEncodesEveryLength) {
  const struct {
    const char* utf8;
    std::u32string points;
  } cases[] = {
      {"", U""},
      {"a~", U"a~"},
      {"\xC3\xA9", U"\u00E9"},              // two bytes
      {"\xE3\x81\x82\xE2\x80\xA6", U"\u3042\u2026"},  // three bytes
      {"\xF0\x9F\x8E\xA4!", U"\U0001F3A4!"},  // four bytes
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8::Decode(c.utf8), c.points) << c.utf8;
    EXPECT_EQ(Utf8::Encode(c.points), c.utf8) << c.utf8;
  }
}

// Decoding resumes one byte after a bad lead byte, so the over-long C0 AF gives two U+FFFD and the
// encoded surrogate three, while a sequence cut off by the end of the input gives just one.
TEST(Utf8Test, BadBytesReadAsReplacementCharacters) {
  const struct {
    const char* utf8;
    std::u32string points;
  } cases[] = {
      {"a\x80z", U"a\uFFFDz"},          // stray continuation byte
      {"\xE3\x81", U"\uFFFD"},          // cut short at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},    // over-long form
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
      {"\xFFq", U"\uFFFDq"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8::Decode(c.utf8), c.points) << c.utf8;
}

TEST(Utf8Test, ValuesThatAreNoCharacterAreLeftOut) {
  EXPECT_EQ(Utf8::Encode(std::u32string{U'a', char32_t{0xD800}, char32_t{0xDFFF}, char32_t{0x110000}, U'b'}), "ab");
  std::string out = "x";
  Utf8::Append(out, char32_t{0xDC00});
  Utf8::Append(out, U'\U0010FFFF');
  EXPECT_EQ(out, "x\xF4\x8F\xBF\xBF");
}

}  // namespace
