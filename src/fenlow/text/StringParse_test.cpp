/*
 * Checks how StringExtensions turns text into integers, hexadecimal and other styled numbers,
 * floating and decimal values, booleans, characters and enums. Where a call may succeed or throw,
 * OutcomeOf turns the exception into an Outcome value, so a table row or a single line can state
 * either result. The integer table also holds the throwing, testing, optional and default forms to
 * the same verdict on a text. Several expectations use "," and "." as separators and so depend on
 * the current culture, which the tests rely on but do not set.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "fenlow/text/StringExtensions.h"

namespace ParseSample {
FENLOW_ENUM(Mode, int, Off = 0, On = 1);
}

namespace {

namespace SE = Fenlow::StringExtensions;
using Fenlow::NumberStyles;

enum class Outcome { Ok, Format, Overflow, Null };

// Runs `f`, drops its result and names the exception. Types not listed pass through and fail the
// test, so an unexpected exception is not mistaken for an outcome.
template <class F>
Outcome OutcomeOf(F&& f) {
  try {
    f();
    return Outcome::Ok;
  } catch (const System::ArgumentNullException&) {
    return Outcome::Null;
  } catch (const System::FormatException&) {
    return Outcome::Format;
  } catch (const System::OverflowException&) {
    return Outcome::Overflow;
  }
}

TEST(StringParse, IntegerForms) {
  struct Case {
    const char* text;
    Outcome outcome;
    // Compared on Ok rows only; the 0 in the other rows is filler.
    std::int32_t value;
  };
  // The upper int32 edge comes as a pair: 2147483647 passes and 2147483648 overflows. The 23-digit
  // row also exceeds the 64-bit accumulator, which is a separate path.
  const Case cases[] = {
      {"42", Outcome::Ok, 42},
      {" 42 ", Outcome::Ok, 42},
      {"\t-5\n", Outcome::Ok, -5},
      {"+7", Outcome::Ok, 7},
      {"007", Outcome::Ok, 7},
      {"2147483647", Outcome::Ok, 2147483647},
      {"-2147483648", Outcome::Ok, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", Outcome::Overflow, 0},
      {"99999999999999999999999", Outcome::Overflow, 0},
      {"4.2", Outcome::Format, 0},
      {"1,000", Outcome::Format, 0},
      {"1e3", Outcome::Format, 0},
      {"FF", Outcome::Format, 0},
      {"- 5", Outcome::Format, 0},
      {"", Outcome::Format, 0},
      {" ", Outcome::Format, 0},
      {"+", Outcome::Format, 0},
      {"12a", Outcome::Format, 0},
      {"\xE3\x80\x80" "1", Outcome::Format, 0},  // only ASCII white space around numbers
  };
  for (const auto& c : cases) {
    // For a bad text ToInt throws before the inner comparison runs.
    EXPECT_EQ(OutcomeOf([&] { EXPECT_EQ(SE::ToInt(c.text), c.value) << c.text; }), c.outcome) << c.text;
    EXPECT_EQ(SE::IsInt(c.text), c.outcome == Outcome::Ok) << c.text;
    EXPECT_EQ(SE::ToIntOrNull(c.text).has_value(), c.outcome == Outcome::Ok) << c.text;
    // No row expects -99, so getting it proves that the default was used.
    EXPECT_EQ(SE::ToIntOrDefault(c.text, -99), c.outcome == Outcome::Ok ? c.value : -99) << c.text;
  }
  EXPECT_EQ(OutcomeOf([] { SE::ToInt(nullptr); }), Outcome::Null);
  EXPECT_FALSE(SE::IsInt(nullptr));
  // An empty optional counts as null text.
  EXPECT_EQ(SE::ToIntOrDefault(std::optional<std::string>(), 3), 3);
}

TEST(StringParse, RangesOfEveryIntegerStem) {
  EXPECT_EQ(SE::ToSByte("-128"), -128);
  EXPECT_EQ(OutcomeOf([] { SE::ToSByte("128"); }), Outcome::Overflow);
  EXPECT_EQ(SE::ToByte("255"), 255);
  // "-1" is well formed, so it is a range error, while "-0" fits an unsigned type.
  EXPECT_EQ(OutcomeOf([] { SE::ToByte("-1"); }), Outcome::Overflow);
  EXPECT_EQ(SE::ToByte("-0"), 0);
  EXPECT_EQ(SE::ToShort("-32768"), -32768);
  EXPECT_EQ(SE::ToUShortOrDefault("65536", 9), 9);
  EXPECT_EQ(SE::ToUInt("4294967295"), 4294967295u);
  EXPECT_EQ(SE::ToUIntOrDefault("-1", 7), 7u);
  EXPECT_EQ(OutcomeOf([] { SE::ToUInt("-1"); }), Outcome::Overflow);
  EXPECT_EQ(SE::ToLong("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(OutcomeOf([] { SE::ToLong("9223372036854775808"); }), Outcome::Overflow);
  EXPECT_EQ(SE::ToULong("18446744073709551615"), std::numeric_limits<std::uint64_t>::max());
  // One more than the largest uint64, so the last digit is what overflows.
  EXPECT_FALSE(SE::IsULong("18446744073709551616"));
  EXPECT_TRUE(SE::IsLong(" 12 "));
  EXPECT_EQ(SE::ToLongOrDefault("x"), 0);
}

TEST(StringParse, HexadecimalStyles) {
  EXPECT_EQ(SE::ToIntOrDefault("FF8800", 0, NumberStyles::HexNumber), 0xFF8800);
  EXPECT_EQ(SE::ToIntOrDefault("ff8800", 0, NumberStyles::HexNumber), 0xFF8800);
  EXPECT_EQ(SE::ToIntOrDefault(" 1a ", 0, NumberStyles::HexNumber), 26);
  // The "0" is read as a digit, the "x" stops the scan, and the unread rest gives the default.
  EXPECT_EQ(SE::ToIntOrDefault("0xFF8800", -1, NumberStyles::HexNumber), -1);
  EXPECT_EQ(SE::ToIntOrDefault("FFFFFFFF", 0, NumberStyles::HexNumber), -1);
  // Sixteen digits fit because the limit is on the value, not the length.
  EXPECT_EQ(SE::ToIntOrDefault("00000000FFFFFFFF", 0, NumberStyles::HexNumber), -1);
  EXPECT_EQ(SE::ToIntOrDefault("100000000", 5, NumberStyles::HexNumber), 5);
  EXPECT_EQ(SE::ToIntOrDefault(" 1a ", 5, NumberStyles::AllowHexSpecifier), 5);
  EXPECT_EQ(SE::ToIntOrDefault("", 5, NumberStyles::HexNumber), 5);
  EXPECT_EQ(SE::ToIntOrDefault(nullptr, 5, NumberStyles::HexNumber), 5);
  // With styles none the same texts give the default.
  EXPECT_EQ(SE::ToIntOrDefault("FF8800", 4), 4);
  EXPECT_EQ(SE::ToIntOrDefault("FFFFFFFF", 4), 4);
  // The text is valid; the style combination alone makes it throw.
  EXPECT_THROW(SE::ToIntOrDefault("1", 0, NumberStyles::AllowHexSpecifier | NumberStyles::AllowLeadingSign), System::ArgumentException);
}

TEST(StringParse, OtherStyles) {
  EXPECT_EQ(SE::ToIntOrDefault("1,234", 0, NumberStyles::Number), 1234);
  EXPECT_EQ(SE::ToIntOrDefault("12.00", 0, NumberStyles::Number), 12);
  EXPECT_EQ(SE::ToIntOrDefault("12.50", 0, NumberStyles::Number), 0);  // fraction does not fit an integer
  EXPECT_EQ(SE::ToIntOrDefault("(12)", 0, NumberStyles::AllowParentheses), -12);
  EXPECT_EQ(SE::ToIntOrDefault("12-", 0, NumberStyles::AllowTrailingSign), -12);
  EXPECT_EQ(SE::ToIntOrDefault("1e3", 0, NumberStyles::Float), 1000);
  // The two bytes are the currency sign U+00A4 in UTF-8. The literal is split because "\xA45"
  // would read the 5 as part of the escape.
  EXPECT_EQ(SE::ToIntOrDefault("\xC2\xA4" "5", 0, NumberStyles::Currency), 5);
  // The leading blank is not covered by the trailing flag.
  EXPECT_EQ(SE::ToIntOrDefault(" 5", 9, NumberStyles::AllowTrailingWhite), 9);
}

TEST(StringParse, FloatingForms) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"1.5", true, 1.5},
      {" -2.25e2 ", true, -225},
      {"1,234.5", true, 1234.5},
      {".5", true, 0.5},
      {"5.", true, 5},
      {"1E-3", true, 0.001},
      {"1e+3", true, 1000},
      {"1e", false, 0},
      {"1,5", true, 15},  // "," is a group separator in the current culture
      {"Infinity", true, std::numeric_limits<double>::infinity()},
      {"-Infinity", true, -std::numeric_limits<double>::infinity()},
      {"abc", false, 0},
      {".", false, 0},
      {"", false, 0},
      {"1e-400", true, 0},
      {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    auto value = SE::ToDoubleOrNull(c.text);
    // ASSERT, not EXPECT, because the value is read next and an empty optional must not be.
    ASSERT_EQ(value.has_value(), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(*value, c.value) << c.text;
    }
  }
  // NaN differs from itself, so it cannot be a row compared with EXPECT_EQ.
  EXPECT_TRUE(std::isnan(SE::ToDouble("NaN")));
  EXPECT_EQ(OutcomeOf([] { SE::ToDouble("1e400"); }), Outcome::Overflow);
  // 1e39 fits a double but is above the largest float, about 3.4e38.
  EXPECT_EQ(OutcomeOf([] { SE::ToFloat("1e39"); }), Outcome::Overflow);
  EXPECT_EQ(SE::ToFloat("0.1"), 0.1f);
  EXPECT_EQ(SE::ToFloatOrDefault("x", 2.5f), 2.5f);
  EXPECT_EQ(SE::ToDoubleOrDefault("x"), 0.0);
}

TEST(StringParse, BooleanAndChar) {
  EXPECT_TRUE(SE::ToBoolean(" tRuE "));
  EXPECT_FALSE(SE::ToBoolean("False"));
  EXPECT_EQ(OutcomeOf([] { SE::ToBoolean("yes"); }), Outcome::Format);
  EXPECT_EQ(OutcomeOf([] { SE::ToBoolean("1"); }), Outcome::Format);
  EXPECT_TRUE(SE::ToBooleanOrDefault("x", true));
  EXPECT_EQ(SE::ToChar("a"), u'a');
  EXPECT_EQ(SE::ToChar("\xE6\x97\xA5"), u'\u65E5');
  EXPECT_FALSE(SE::IsChar(""));
  EXPECT_FALSE(SE::IsChar("ab"));
  EXPECT_FALSE(SE::IsChar("\xF0\x9F\x98\x80"));  // two units
  EXPECT_EQ(SE::ToCharOrDefault("ab", u'z'), u'z');
  EXPECT_EQ(SE::ToCharOrDefault("ab"), u'\0');
}

TEST(StringParse, DecimalForm) {
  using Fenlow::Decimal;
  EXPECT_EQ(SE::ToDecimal("1.50").ToString(), "1.50");
  // Equality goes by value, although the two keep different scales.
  EXPECT_EQ(SE::ToDecimal("1.50"), SE::ToDecimal("1.5"));
  EXPECT_EQ(SE::ToDecimal(" -1,234.5 ").ToString(), "-1234.5");
  EXPECT_EQ(SE::ToDecimal("12-").ToString(), "-12");
  EXPECT_EQ(SE::ToDecimal("0.00").ToString(), "0.00");
  EXPECT_EQ(SE::ToDecimal("79228162514264337593543950335").ToString(), "79228162514264337593543950335");
  EXPECT_EQ(OutcomeOf([] { SE::ToDecimal("79228162514264337593543950336"); }), Outcome::Overflow);
  // 29 places are cut to 28, and the dropped 9 rounds the last 8 up to 9.
  EXPECT_EQ(SE::ToDecimal("0.12345678901234567890123456789").ToString(), "0.1234567890123456789012345679");
  // These 29 digits stay below the 96-bit limit, so nothing is rounded.
  EXPECT_EQ(SE::ToDecimal("1.2345678901234567890123456789").ToString(), "1.2345678901234567890123456789");
  // 29 nines do not fit; rounding the first 28 gives 10^28 with 27 places.
  EXPECT_EQ(SE::ToDecimal("9.9999999999999999999999999999").ToString(), "10.000000000000000000000000000");
  EXPECT_EQ(OutcomeOf([] { SE::ToDecimal("1e5"); }), Outcome::Format);
  EXPECT_EQ(OutcomeOf([] { SE::ToDecimal("Infinity"); }), Outcome::Format);
  EXPECT_EQ(SE::ToDecimalOrDefault("x", Decimal(7)), Decimal(7));
  EXPECT_TRUE(Decimal(-2) < Decimal(1));
  EXPECT_EQ(SE::ToDecimal("2.5").ToString("F0"), "3");
  EXPECT_EQ(SE::ToDecimal("1234.5").ToString("N2"), "1,234.50");
  EXPECT_DOUBLE_EQ(SE::ToDecimal("-2.25").ToDouble(), -2.25);
}

TEST(StringParse, Enums) {
  using ParseSample::Mode;
  EXPECT_EQ(SE::ToEnum<Mode>("on"), Mode::On);
  EXPECT_THROW(SE::ToEnum<Mode>("on", false), System::ArgumentException);
  EXPECT_THROW(SE::ToEnum<Mode>(nullptr), System::ArgumentNullException);
  EXPECT_EQ(SE::ToEnumOrDefault<Mode>("nope", true, Mode::On), Mode::On);
  // Numeric text is accepted as well: 1 is the value of On.
  EXPECT_EQ(SE::ToEnumOrDefault<Mode>("1"), Mode::On);
}

}  // namespace
