/*
 * Checks the format notation through DateTimeOffset::ToString, together with the range rules of
 * DateTimeOffset. One sample instant is formatted by a table of patterns, while separate tests
 * cover malformed formats, zero fractions, midnight and the calendar limits.
 */
#include "fenlow/time/DateTimeFormat.h"

#include <gtest/gtest.h>

#include "fenlow/time/DateTimeOffset.h"
#include "system/Exceptions.h"

namespace System {
namespace {

struct FormatCase {
  const char* format;
  const char* text;
};

class DateTimeFormatTest : public ::testing::TestWithParam<FormatCase> {};

// 2024-03-05 (a Tuesday) 17:08:09.1234500 at -05:30.
DateTimeOffset Sample() {
  // The field constructor takes whole seconds, so the fraction is added as ticks: 1,234,500 of
  // 10,000,000 is 0.12345 s. Both offset parts are negative to give -05:30.
  return DateTimeOffset(DateTimeOffset(2024, 3, 5, 17, 8, 9, TimeSpan(-5, -30, 0)).Ticks() + 1'234'500, TimeSpan(-5, -30, 0));
}

TEST_P(DateTimeFormatTest, Formats) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(Sample().ToString(c.format), c.text) << c.format;
}

// One-letter entries test the standard formats, the others custom patterns. "u" expects 22:38:09
// because the offset is removed first, and "'it''s'" is two adjacent literals, not an escaped
// quote.
INSTANTIATE_TEST_SUITE_P(
    Specifiers, DateTimeFormatTest,
    ::testing::Values(
        FormatCase{"yyyy/MM/dd HH:mm:ss", "2024/03/05 17:08:09"}, FormatCase{"yyyy年M月d日", "2024年3月5日"},
        FormatCase{"y yy yyy yyyyy", "24 24 2024 02024"}, FormatCase{"M MM MMM MMMM", "3 03 Mar March"},
        FormatCase{"d dd ddd dddd", "5 05 Tue Tuesday"}, FormatCase{"h hh H HH t tt", "5 05 17 17 P PM"},
        FormatCase{"m mm s ss", "8 08 9 09"}, FormatCase{"f ff fff ffff fffff ffffff fffffff", "1 12 123 1234 12345 123450 1234500"},
        FormatCase{"ss.FFFFFFF", "09.12345"}, FormatCase{"z zz zzz K", "-5 -05 -05:30 -05:30"},
        FormatCase{"'yyyy' \"MM\" \\d %d", "yyyy MM d 5"}, FormatCase{"'it''s'", "its"}, FormatCase{"g", "03/05/2024 17:08"},
        FormatCase{"%H", "17"}, FormatCase{"d", "03/05/2024"}, FormatCase{"D", "Tuesday, 05 March 2024"},
        FormatCase{"G", "03/05/2024 17:08:09"}, FormatCase{"t", "17:08"}, FormatCase{"T", "17:08:09"},
        FormatCase{"M", "March 05"}, FormatCase{"y", "2024 March"}, FormatCase{"s", "2024-03-05T17:08:09"},
        FormatCase{"o", "2024-03-05T17:08:09.1234500-05:30"}, FormatCase{"u", "2024-03-05 22:38:09Z"},
        FormatCase{"F", "Tuesday, 05 March 2024 17:08:09"}, FormatCase{"f", "Tuesday, 05 March 2024 17:08"},
        FormatCase{"gg yyyy", "A.D. 2024"}, FormatCase{"HH:mm 時", "17:08 時"}));

TEST(DateTimeFormatErrors, MalformedFormatsThrow) {
  // Covers unclosed quotes, a backslash with nothing after it, '%' without a specifier, more than
  // seven fraction digits, an unknown letter, and "U", which is refused for values with an offset.
  for (const char* format : {"'open", "\"open", "HH\\", "%", "%%", "ffffffff", "q", "U", "'a\\"}) {
    EXPECT_THROW(Sample().ToString(format), FormatException) << format;
  }
}

TEST(DateTimeFormatFraction, EmptyTrailingFractionDropsThePoint) {
  const DateTimeOffset whole(2024, 3, 5, 17, 8, 9, TimeSpan::Zero());
  EXPECT_EQ(whole.ToString("HH:mm:ss.FFF"), "17:08:09");
  EXPECT_EQ(whole.ToString("HH:mm:ss.fff"), "17:08:09.000");
  // The percent sign is what makes a lone 'z' a custom specifier.
  EXPECT_EQ(whole.ToString("%z"), "+0");
  EXPECT_THROW(whole.ToString("z"), FormatException);  // one letter is a standard format
  EXPECT_EQ(whole.ToString("hh tt"), "05 PM");
  // Hour 0 must print as 12 on the twelve-hour clock.
  EXPECT_EQ(DateTimeOffset(2024, 3, 5, 0, 0, 0, TimeSpan::Zero()).ToString("h:mm tt"), "12:00 AM");
  EXPECT_EQ(DateTimeOffset(5, 1, 1, 0, 0, 0, TimeSpan::Zero()).ToString("yyyy yy"), "0005 05");
}

TEST(DateTimeOffsetRange, BothClockAndInstantInRange) {
  // The clock time is valid, but two hours later in UTC is already year 10000.
  EXPECT_THROW(DateTimeOffset(9999, 12, 31, 23, 0, 0, TimeSpan(-2, 0, 0)), ArgumentOutOfRangeException);
  EXPECT_THROW(DateTimeOffset::FromUtcTicks(-1, TimeSpan::Zero()), ArgumentOutOfRangeException);
  EXPECT_EQ(DateTimeOffset::FromUnixTimeSeconds(0).Year(), 1970);
  // One second before the epoch, so the result must be negative.
  EXPECT_EQ(DateTimeOffset(1969, 12, 31, 23, 59, 59, TimeSpan::Zero()).ToUnixTimeSeconds(), -1);
}

}  // namespace
}  // namespace System
