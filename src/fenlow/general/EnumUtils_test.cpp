/*
 * Tests the enumeration utilities against small sample types that cover shared values, a negative
 * value, combined flags, a nested enumeration and one described apart from its definition. Static
 * assertions check the descriptions at compile time. The tests then cover lookup by value,
 * ordering and parsing, where a failed parse shows up either as an empty optional or as the
 * caller's default.
 */
#include "fenlow/general/EnumUtils.h"

#include <gtest/gtest.h>

namespace Sample {
// Crimson repeats the value of Red to test lookup of shared values, and Minus is negative to test
// unsigned ordering and signed parsing.
FENLOW_ENUM(Color, int, Red = 1, Green = 2, Blue = 4, Crimson = 1, Minus = -1);
FENLOW_ENUM(Plain, std::uint8_t, A, B, C);
FENLOW_ENUM(Flags, unsigned, None = 0, Read = 1 << 0, Write = 1 << 1, ReadWrite = Read | Write, values = 8);

struct Holder {
  FENLOW_NESTED_ENUM(Kind, std::int64_t, First = 10, Second);
};

// Defined as an ordinary enumeration and described by a separate macro, which names its members
// without repeating their values.
enum class Legacy : short { X = 3, Y = 7 };
FENLOW_ENUM_DESCRIBE(Legacy, X, Y);
}  // namespace Sample

namespace {

using Fenlow::EnumUtils;
using Sample::Color;

static_assert(Fenlow::DescribedEnum<Color>);
// std::byte is an enumeration without a description, so the concept must reject it.
static_assert(!Fenlow::DescribedEnum<std::byte>);
static_assert(Fenlow::EnumTraits<Color>::Names[0] == "Red");
static_assert(Fenlow::EnumTraits<Sample::Holder::Kind>::Values[1] == Sample::Holder::Kind::Second);

TEST(EnumUtils, DescriptionKeepsDeclarationOrderNamesAndValues) {
  EXPECT_EQ(EnumUtils::FetchCount<Color>(), 5);  // shared values count each
  EXPECT_EQ(EnumUtils::GetName(Color::Blue), "Blue");
  EXPECT_EQ(EnumUtils::GetName(Color::Crimson), "Red");  // first member of the value
  // 5 combines the bits of Red and Blue, but no single member has it, so the number is written.
  EXPECT_EQ(EnumUtils::ToString(static_cast<Color>(5)), "5");
  EXPECT_EQ(EnumUtils::GetName(Sample::Plain::C), "C");
  EXPECT_EQ(static_cast<int>(Sample::Holder::Kind::Second), 11);
  EXPECT_EQ(EnumUtils::GetName(Sample::Legacy::Y), "Y");
  EXPECT_TRUE(EnumUtils::IsDefined(Sample::Legacy::X));
  EXPECT_FALSE(EnumUtils::IsDefined(static_cast<Sample::Legacy>(4)));
  EXPECT_EQ(static_cast<unsigned>(Sample::Flags::ReadWrite), 3u);  // initialisers naming other members
  EXPECT_EQ(EnumUtils::GetName(static_cast<Sample::Flags>(3)), "ReadWrite");
  EXPECT_EQ(EnumUtils::ParseOrDefault("Read, Write", Sample::Flags::None), Sample::Flags::ReadWrite);
}

// Read as unsigned, -1 is the largest value and Minus comes last. Red stays ahead of Crimson
// because the sort is stable and keeps declaration order for equal values.
TEST(EnumUtils, ValueListIsSortedAsUnsigned) {
  auto list = EnumUtils::CreateValueList<Color>();
  ASSERT_EQ(list.size(), 5u);
  EXPECT_EQ(list, (std::vector<Color>{Color::Red, Color::Crimson, Color::Green, Color::Blue, Color::Minus}));
}

// Each row gives the text, whether case is ignored, and the expected number, or nullopt for a
// failed parse. "Red, Blue" gives 1 | 4 = 5. "Red," fails because an empty name remains after the
// comma, and "-2147483649" lies one below the smallest int.
TEST(EnumUtils, ParseFollowsStandardRule) {
  struct Case {
    const char* text;
    bool ignoreCase;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {"Green", false, 2},
      {"green", false, std::nullopt},
      {"green", true, 2},
      {"  Blue\t", false, 4},
      {"\xE3\x80\x80" "Blue", false, 4},  // ideographic space
      {"Red, Blue", false, 5},
      {"Red,Nope", true, std::nullopt},
      {"5", false, 5},  // no member needed
      {"+7", false, 7},
      {"-1", false, -1},
      {"-2147483649", false, std::nullopt},
      {"2147483647", false, 2147483647},
      {"1x", false, std::nullopt},
      {"", true, std::nullopt},
      {"   ", true, std::nullopt},
      {"Red,", true, std::nullopt},
      {"Grin", true, std::nullopt},
  };
  for (const auto& c : cases) {
    auto r = EnumUtils::TryParse<Color>(c.text, c.ignoreCase);
    // The value is read only after the assertion has shown that there is one.
    if (c.expected) {
      ASSERT_TRUE(r.has_value()) << c.text;
      EXPECT_EQ(static_cast<int>(*r), *c.expected) << c.text;
    } else {
      EXPECT_FALSE(r.has_value()) << c.text;
    }
  }
  EXPECT_EQ(EnumUtils::ParseOrDefault("grEEn", Color::Blue), Color::Green);
  // With case respected, "grEEn" matches no member and the default is returned.
  EXPECT_EQ(EnumUtils::ParseOrDefault("grEEn", false, Color::Blue), Color::Blue);
  EXPECT_EQ(EnumUtils::ParseOrDefault("Gren", Color::Blue), Color::Blue);
  EXPECT_EQ(EnumUtils::ParseOrDefault("256", Sample::Plain::B), Sample::Plain::B);  // out of uint8 range
  // Minus zero is accepted for an unsigned type and gives 0, which is A, whereas "-1" falls back
  // to the default.
  EXPECT_EQ(EnumUtils::ParseOrDefault("-0", Sample::Plain::B), Sample::Plain::A);
  EXPECT_EQ(EnumUtils::ParseOrDefault("-1", Sample::Plain::B), Sample::Plain::B);
}

}  // namespace
