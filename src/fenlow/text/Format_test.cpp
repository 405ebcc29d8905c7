/*
 * Pins down the exact text that AsFormat yields for literals, aligned items, integers, floating
 * point, custom patterns, enums, objects and providers, and the cases that throw. Most tests build
 * a table of expected and actual strings and pass it to ExpectAll; the sample types in
 * FormatSample supply a named enum, a plain enum and two classes whose ToString signatures differ.
 */
#include "fenlow/text/Format.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "system/Exceptions.h"

namespace FormatSample {
FENLOW_ENUM(Color, int, Red = 1, Green = 2);
enum class Raw : std::uint8_t { A = 3 };

struct Point {
  int x, y;
  std::string ToString() const { return Fenlow::StringExtensions::AsFormat("({0},{1})", x, y); }
};
// Echoes the specifier it receives, which lets a test see the text after brace unescaping.
struct Tagged {
  std::string ToString(std::string_view format) const { return "tag[" + std::string(format) + "]"; }
};
}  // namespace FormatSample

namespace {

using Fenlow::FormatArg;
using Fenlow::StringExtensions::AsFormat;

struct Case {
  std::string expected;
  std::string actual;
};

// The AsFormat calls run while the table is being built, so an exception in one case ends the test
// before a single comparison is made.
void ExpectAll(const std::vector<Case>& cases) {
  for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

// The alignment cases cover both sides, spaces inside the item and text already wider than its
// field, which is left uncut: "ab" in width 1 stays "ab".
TEST(Format, CompositeItemsAlignmentAndEscapes) {
  ExpectAll({
      {"5", AsFormat("{0}", 5)},
      {"b a b", AsFormat("{1} {0} {1}", "a", std::string("b"))},
      {"{0} 5 }", AsFormat("{{0}} {0} }}", 5)},
      {"   42|", AsFormat("{0,5}|", 42)},
      {"42   |", AsFormat("{0,-5}|", 42)},
      {"1.50 |", AsFormat("{0,-5:N2}|", 1.5)},
      {"   42|", AsFormat("{0 , 5 }|", 42)},
      {" \xE6\x97\xA5\xE6\x9C\xAC|", AsFormat("{0,3}|", "\xE6\x97\xA5\xE6\x9C\xAC")},  // two units
      {" \xF0\x9F\x98\x80|", AsFormat("{0,3}|", "\xF0\x9F\x98\x80")},                  // one emoji: two units
      {"ab", AsFormat("{0,1}", "ab")},
      {"no items", AsFormat("no items")},
      {"[]", AsFormat("[{0}]", nullptr)},
      {"[]", AsFormat("[{0}]", static_cast<const char*>(nullptr))},
      {"[]", AsFormat("[{0}]", std::optional<int>())},
      {"[3]", AsFormat("[{0}]", std::optional<int>(3))},
      {"True False", AsFormat("{0} {1}", true, false)},
      {"x\xE6\x97\xA5", AsFormat("{0}{1}", 'x', u'\u65E5')},
      {"tag[{}]", AsFormat("{0:{{}}}", FormatSample::Tagged{})},
  });
  // A named vector keeps the strings alive, because the arguments refer to them instead of
  // copying.
  const std::vector<std::string> parameters{"x", "y"};
  EXPECT_EQ(AsFormat("{1}{0}", Fenlow::FormatArgs(parameters)), "yx");
  std::vector<FormatArg> list{1, "two", 3.5};
  EXPECT_EQ(AsFormat("{0}-{1}-{2}", list), "1-two-3.5");
  // A vector or span of FormatArg is taken as the argument list itself, not as one argument; here
  // the two unused entries are ignored.
  EXPECT_EQ(AsFormat("{0}", std::span<const FormatArg>(list)), "1");
}

// Hex of a negative value follows the width of the argument's type: -1 gives eight digits as int,
// sixteen as a 64-bit integer and two as int8_t.
TEST(Format, IntegerStandardFormats) {
  ExpectAll({
      {"07", AsFormat("{0:D2}", 7)},
      {"-07", AsFormat("{0:D2}", -7)},
      {"1234", AsFormat("{0:d3}", 1234)},
      {"00000042", AsFormat("{0:D8}", 42u)},
      {"FF", AsFormat("{0:X}", 255)},
      {"00ff", AsFormat("{0:x4}", 255)},
      {"FFFFFFFF", AsFormat("{0:X}", -1)},
      {"FFFFFFFFFFFFFFFF", AsFormat("{0:X}", std::int64_t{-1})},
      {"FF", AsFormat("{0:X2}", std::int8_t{-1})},
      {"FF8000", AsFormat("{0:X6}", 0xFF8000)},
      {"1,234,567", AsFormat("{0:N0}", 1234567)},
      {"-1,234.00", AsFormat("{0:N}", -1234)},
      {"12.00", AsFormat("{0:F}", 12)},
      {"12345", AsFormat("{0:G}", 12345)},
      {"1.23E+04", AsFormat("{0:G3}", 12345)},
      {"1.234500E+003", AsFormat("{0:E}", 1234.5)},
      {"50.00 %", AsFormat("{0:P}", 0.5)},
      {"300 %", AsFormat("{0:P0}", 3)},
      {"\xC2\xA4" "12.50", AsFormat("{0:C}", 12.5)},
      {"(\xC2\xA4" "12.50)", AsFormat("{0:C}", -12.5)},
      {"18446744073709551615", AsFormat("{0}", std::numeric_limits<std::uint64_t>::max())},
      {"-9223372036854775808", AsFormat("{0}", std::numeric_limits<std::int64_t>::min())},
      {"-9,223,372,036,854,775,808", AsFormat("{0:N0}", std::numeric_limits<std::int64_t>::min())},
  });
}

// Ties go away from zero, so 0.5, 1.5 and 2.5 print as 1, 2 and 3. The double nearest 2.675 lies
// slightly below it, yet 2.68 is expected, so rounding has to start from shortened decimal digits.
// A negative number that rounds to zero loses its sign, as -0.04 with F1 shows.
TEST(Format, FloatingStandardFormatsRoundHalfAwayFromZero) {
  ExpectAll({
      {"1.5", AsFormat("{0}", 1.5)},
      {"0.3", AsFormat("{0}", 0.1 + 0.2)},
      {"0.333333333333333", AsFormat("{0}", 1.0 / 3)},
      {"0.3333333", AsFormat("{0}", 1.0f / 3)},
      {"0.1", AsFormat("{0}", 0.1f)},
      {"100", AsFormat("{0}", 100.0)},
      {"1E+15", AsFormat("{0}", 1e15)},
      {"123456789012345", AsFormat("{0}", 123456789012345.0)},
      {"0.0001", AsFormat("{0}", 0.0001)},
      {"1E-05", AsFormat("{0}", 0.00001)},
      {"-2.5", AsFormat("{0}", -2.5)},
      {"0", AsFormat("{0}", -0.0)},
      {"2.68", AsFormat("{0:F2}", 2.675)},
      {"0.13", AsFormat("{0:F2}", 0.125)},
      {"1 2 3", AsFormat("{0:F0} {1:F0} {2:F0}", 0.5, 1.5, 2.5)},
      {"-3", AsFormat("{0:F0}", -2.5)},
      {"0.0", AsFormat("{0:F1}", -0.04)},
      {"-0.01", AsFormat("{0:N2}", -0.005)},
      {"1,234.50", AsFormat("{0:N}", 1234.5)},
      {"12.34 %", AsFormat("{0:P}", 0.1234)},
      {"-12.3 %", AsFormat("{0:P1}", -0.1234)},
      {"1.234568E+003", AsFormat("{0:E}", 1234.5678)},
      {"1.23e-004", AsFormat("{0:e2}", 0.000123)},
      {"0.10000000000000000000", AsFormat("{0:F20}", 0.1)},
      {"0.30000000000000004", AsFormat("{0:R}", 0.1 + 0.2)},
      {"0.1", AsFormat("{0:R}", 0.1)},
      {"0.10000000000000001 0.1", AsFormat("{0:G17} {0:G16}", 0.1)},
      {"1.00000000000000010E-001", AsFormat("{0:E17}", 0.1)},
      {"0.100000001", AsFormat("{0:G9}", 0.1f)},
      {"NaN Infinity -Infinity", AsFormat("{0} {1:F2} {2:#,0}", std::numeric_limits<double>::quiet_NaN(),
                                          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity())},
  });
}

// A comma between digit placeholders groups, while a trailing one divides by 1000: 1234567 becomes
// 1234.567 and prints as 1,235. Semicolons split a pattern into positive, negative and zero
// sections, and the negative section replaces the minus sign with its own text, so -5 gives (5).
TEST(Format, CustomNumericFormats) {
  ExpectAll({
      {"1,234,567", AsFormat("{0:#,0}", 1234567)},
      {"0", AsFormat("{0:#,0}", 0)},
      {"-1,234", AsFormat("{0:#,0}", -1234)},
      {"1,235", AsFormat("{0:#,0}", 1234.5)},
      {"3.14", AsFormat("{0:0.00}", 3.14159)},
      {"3.00", AsFormat("{0:0.00}", 3)},
      {"", AsFormat("{0:#}", 0)},
      {"13", AsFormat("{0:#}", 12.6)},
      {"25%", AsFormat("{0:0%}", 0.25)},
      {"05 0042", AsFormat("{0:00} {1:0000}", 5, 42)},
      {"123", AsFormat("{0:00}", 123)},
      {"1,234.50", AsFormat("{0:#,##0.00}", 1234.5)},
      {"1.3 1", AsFormat("{0:0.#} {1:0.#}", 1.25, 1.0)},
      {"1,235", AsFormat("{0:#,0,}", 1234567)},
      {"(5) zero 7", AsFormat("{0:0;(0);zero} {1:0;(0);zero} {2:0;(0);zero}", -5, 0, 7)},
      {"1.2E+04", AsFormat("{0:0.0E+00}", 12345)},
      {"1.2E-03", AsFormat("{0:0.0E+00}", 0.00123)},
      {"#5 #5", AsFormat("{0:'#'0} {0:\\#0}", 5)},
      {"0.5\xE2\x80\xB0", AsFormat("{0:0.0\xE2\x80\xB0}", 0.0005)},
      {"0", AsFormat("{0:0}", -0.4)},
  });
}

// The value 5 has no member in Color, so its number is printed. Pointers and shared_ptr print the
// object they refer to.
TEST(Format, EnumsObjectsAndPointers) {
  using FormatSample::Color;
  FormatSample::Point p{1, 2};
  FormatSample::Point* none = nullptr;
  auto shared = std::make_shared<FormatSample::Point>(FormatSample::Point{3, 4});
  ExpectAll({
      {"Green", AsFormat("{0}", Color::Green)},
      {"2", AsFormat("{0:D}", Color::Green)},
      {"00000002", AsFormat("{0:X}", Color::Green)},
      {"5", AsFormat("{0}", static_cast<Color>(5))},
      {"3", AsFormat("{0}", FormatSample::Raw::A)},
      {"(1,2)", AsFormat("{0}", p)},
      {"(1,2) [] (3,4)", AsFormat("{0} [{1}] {2}", &p, none, shared)},
      {"tag[yyyy]", AsFormat("{0:yyyy}", FormatSample::Tagged{})},
      {"tag[]", AsFormat("{0}", FormatSample::Tagged{})},
  });
  EXPECT_THROW(AsFormat("{0:Q}", Color::Red), System::FormatException);
}

// The comma and point inside a pattern are fixed syntax; the provider changes just the separators
// that are written.
TEST(Format, ProviderSeparators) {
  Fenlow::FormatProvider german;
  german.NumberDecimalSeparator = std::string(1, ',');
  german.NumberGroupSeparator = std::string(1, '.');
  EXPECT_EQ(AsFormat(german, "{0:N2}|{1:#,0.0}", 1234.5, 9876543), "1.234,50|9.876.543,0");
  EXPECT_EQ(AsFormat(Fenlow::FormatProvider::Invariant(), "{0:N2}", 1234.5), "1,234.50");
}

// One integer argument is supplied, so "{1}" is out of range, "{1000000}" and "{0,1000000}" hit
// the size limits, and "{0:R}" fails because R is refused for integers.
TEST(Format, MalformedFormatsThrowFormatException) {
  const char* bad[] = {"{0", "{", "}", "a}b", "{a}", "{-1}", "{1}", "{0,}", "{0,x}", "{0,-}", "{0:D2", "{0 x}", "{0:a{b}",
                       "{1000000}", "{0,1000000}", "{0:D}x{", "{0:Z}", "{0:R}"};
  for (const char* f : bad) {
    EXPECT_THROW(AsFormat(f, 1), System::FormatException) << f;
  }
  EXPECT_THROW(AsFormat("{0:D2}", 1.5), System::FormatException);
  EXPECT_THROW(AsFormat("{0:X}", 1.5f), System::FormatException);
  EXPECT_THROW(AsFormat("{0}"), System::FormatException);
  try {
    // The reported position is that of the item's opening brace, after the three letters, and not
    // the end of the text where the closing brace is missed.
    AsFormat("abc{0", 1);
    FAIL();
  } catch (const System::FormatException& e) {
    EXPECT_NE(std::string(e.what()).find("position 3"), std::string::npos) << e.what();
  }
}

}  // namespace
