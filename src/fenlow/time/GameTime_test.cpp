/*
 * Exercises GameTime from creation and parsing through tests, arithmetic, conversion, comparison
 * and text output. The fixture installs a manual engine clock before each test, and the
 * parameterised parse suite inherits that setup. Many checks compare unix seconds and offset
 * separately, because equality between two values looks at the seconds alone and would miss a
 * wrong offset. Where many inputs share one check, a table of cases feeds a loop or a
 * parameterised test, with the failing case named in the message.
 */
#include "fenlow/time/GameTime.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <unordered_set>

#include "engine/Time.h"
#include "fenlow/time/DateTimeFormat.h"
#include "system/Exceptions.h"

namespace Fenlow {
namespace {

using System::TimeSpan;

constexpr std::int64_t kSunday0331Utc0600 = 1'711'864'800;  // 2024-03-31 06:00:00 UTC, 15:00 at +9:00
const TimeSpan kNine(9, 0, 0);

class GameTimeTest : public ::testing::Test {
 protected:
  // Asking for the default offset also seeds the game clock, so even tests that never read the
  // current time need an engine clock in place.
  void SetUp() override { Engine::Time::SetClock(std::make_shared<Engine::ManualClock>()); }
};

// The offset changes what the calendar parts show but not which instant the value is.
TEST_F(GameTimeTest, OneInstantInTwoOffsets) {
  const GameTime local = GameTime::CreateLocal(0);
  const GameTime utc = GameTime::CreateUtc(0);
  EXPECT_EQ(local.Hour(), 9);
  EXPECT_EQ(utc.Hour(), 0);
  EXPECT_EQ(local.LocalTimeOffset(), kNine);
  EXPECT_EQ(local, utc);
  EXPECT_EQ(local.CompareTo(utc), 0);
  // Equal values must hash alike, or hashed containers would hold the same instant twice.
  EXPECT_EQ(local.GetHashCode(), utc.GetHashCode());
  EXPECT_EQ(std::hash<GameTime>{}(local), std::hash<GameTime>{}(utc));

  // 2024-03-31 20:00 UTC is already April 1st at +9:00.
  const GameTime lateUtc = GameTime::CreateUtc(2024, 3, 31, 20, 0, 0);
  const GameTime sameLocal = lateUtc.ToLocal();
  EXPECT_EQ(lateUtc, sameLocal);
  EXPECT_EQ(lateUtc.Day(), 31);
  EXPECT_EQ(sameLocal.Day(), 1);
  EXPECT_EQ(sameLocal.Month(), 4);
  // The pair is one instant, yet it reads as day 91 of the year in UTC and day 92 at +9:00.
  EXPECT_FALSE(lateUtc.IsSameDay(sameLocal));
  EXPECT_FALSE(lateUtc.IsSameMonth(sameLocal));
  EXPECT_TRUE(lateUtc.IsSameDay(GameTime::CreateUtc(2024, 3, 31, 0, 0, 0)));
}

TEST_F(GameTimeTest, CalendarFieldsAreClockTimeInTheirOffset) {
  const GameTime t = GameTime::CreateLocal(2024, 3, 31, 15, 0, 0);
  EXPECT_EQ(t.UnixTime(), kSunday0331Utc0600);
  EXPECT_EQ(GameTime::CreateUtc(2024, 3, 31, 6, 0, 0).UnixTime(), kSunday0331Utc0600);
  // 01:00 at -5:00 is 06:00 UTC, the third way here to reach the same seconds.
  EXPECT_EQ(GameTime::Create(2024, 3, 31, 1, 0, 0, TimeSpan(-5, 0, 0)).UnixTime(), kSunday0331Utc0600);
  EXPECT_EQ(t.Year(), 2024);
  EXPECT_EQ(t.Month(), 3);
  EXPECT_EQ(t.Day(), 31);
  // 31 days of January, 29 of February in a leap year and 31 of March make 91.
  EXPECT_EQ(t.DayOfYear(), 91);
  EXPECT_EQ(t.DayOfWeek(), System::DayOfWeek::Sunday);
  EXPECT_EQ(t.TimeOfDay(), TimeSpan(15, 0, 0));
  EXPECT_EQ(GameTime::CreateUtc(2024, 12, 31, 23, 59, 59).DayOfYear(), 366);

  const GameTime copy(t);
  // The "o" text carries the clock time down to 100 nanoseconds and the offset, so it shows
  // differences that == ignores.
  EXPECT_EQ(copy.ToString("o"), t.ToString("o"));
  EXPECT_EQ(GameTime().UnixTime(), 0);
  EXPECT_EQ(GameTime().Year(), 1970);
}

// Covers errors from calendar parts, from the instant, from the offset and from arithmetic, each
// of which is detected at a different place.
TEST_F(GameTimeTest, RangeAndOffsetErrors) {
  using System::ArgumentException;
  using System::ArgumentOutOfRangeException;
  EXPECT_THROW(GameTime::CreateUtc(2024, 13, 1, 0, 0, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(GameTime::CreateUtc(2024, 2, 30, 0, 0, 0), ArgumentOutOfRangeException);
  // 2023 is no leap year, so the 29th is refused here although February 2024 has one.
  EXPECT_THROW(GameTime::CreateUtc(2023, 2, 29, 0, 0, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(GameTime::CreateUtc(2024, 3, 1, 24, 0, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(GameTime::CreateUtc(2024, 3, 1, 0, 60, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(GameTime::CreateUtc(0, 1, 1, 0, 0, 0), ArgumentOutOfRangeException);
  EXPECT_THROW(GameTime::CreateUtc(10000, 1, 1, 0, 0, 0), ArgumentOutOfRangeException);
  // The instant must also lie in years 1 to 9999.
  EXPECT_THROW(GameTime::CreateLocal(1, 1, 1, 8, 59, 59), ArgumentOutOfRangeException);
  // 09:00 at +9:00 is exactly the first instant of year 1 in UTC; the case above is one second
  // earlier.
  EXPECT_NO_THROW(GameTime::CreateLocal(1, 1, 1, 9, 0, 0));
  EXPECT_NO_THROW(GameTime::CreateUtc(System::Calendar::MaxUnixSeconds));
  EXPECT_THROW(GameTime::CreateUtc(System::Calendar::MaxUnixSeconds + 1), ArgumentOutOfRangeException);
  EXPECT_THROW(GameTime::CreateUtc(System::Calendar::MinUnixSeconds - 1), ArgumentOutOfRangeException);
  // The last second of 9999 is valid in UTC, but shown at +9:00 its clock time would fall in year
  // 10000.
  EXPECT_THROW(GameTime::CreateLocal(System::Calendar::MaxUnixSeconds), ArgumentOutOfRangeException);

  // Offsets: whole minutes (argument error) within plus or minus 14 hours (out of range).
  try {
    GameTime::Create(0, TimeSpan(0, 0, 30));
    FAIL() << "no exception";
  } catch (const ArgumentOutOfRangeException&) {
    // The range error is also an ArgumentException, so it has to be caught first; otherwise the
    // wrong error type would pass unnoticed.
    FAIL() << "a fractional minute is no range error";
  } catch (const ArgumentException&) {
  }
  EXPECT_THROW(GameTime::Create(0, TimeSpan(14, 1, 0)), ArgumentOutOfRangeException);
  // Both parts are negative and add up to -14:01, one minute beyond the limit.
  EXPECT_THROW(GameTime::Create(0, TimeSpan(-14, -1, 0)), ArgumentOutOfRangeException);
  EXPECT_NO_THROW(GameTime::Create(0, TimeSpan(-14, 0, 0)));
  EXPECT_THROW(GameTime::SetDefaultLocalTimeOffset(TimeSpan(15, 0, 0)), ArgumentOutOfRangeException);
  // The refused offset of 15 hours has not replaced the default.
  EXPECT_EQ(GameTime::DefaultLocalTimeOffset(), kNine);

  // Calendar arithmetic that leaves the range.
  EXPECT_THROW(GameTime::CreateUtc(9999, 12, 1, 0, 0, 0).AddMonths(1), ArgumentOutOfRangeException);
  EXPECT_THROW(GameTime::CreateUtc(1, 6, 1, 0, 0, 0).AddYears(-1), ArgumentOutOfRangeException);
  // Four million days are 345,600,000,000 seconds. That fits 64 bits, so it is the calendar range
  // check that throws.
  EXPECT_THROW(GameTime::CreateUtc(0).AddDays(4'000'000), ArgumentOutOfRangeException);
  // Zero plus the largest 64-bit value does not overflow, so this too is stopped by the range
  // check.
  EXPECT_THROW(GameTime::CreateUtc(0).AddSeconds(INT64_MAX), ArgumentOutOfRangeException);
  // Here the multiplication by 3600 itself overflows, which is the other path to the same
  // exception.
  EXPECT_THROW(GameTime::CreateUtc(0).AddHours(INT64_MAX / 2), ArgumentOutOfRangeException);
  GameTime t = GameTime::CreateUtc(0);
  EXPECT_THROW(t.SetTime(System::Calendar::MaxUnixSeconds + 1), ArgumentOutOfRangeException);
  EXPECT_EQ(t.UnixTime(), 0);  // unchanged after the failed change
}

struct ParseCase {
  const char* text;
  std::int64_t unixTime;  // read as UTC; 0 means the text is unreadable
};

// Deriving from GameTimeTest brings in its SetUp; WithParamInterface supplies GetParam.
class GameTimeParseTest : public GameTimeTest, public ::testing::WithParamInterface<ParseCase> {};

TEST_P(GameTimeParseTest, ReadsUtcText) {
  const ParseCase& c = GetParam();
  const GameTime t = GameTime::TryParseUtc(c.text);
  EXPECT_EQ(t.UnixTime(), c.unixTime) << '"' << c.text << '"';
  // Holds for readable and unreadable text alike, since both end at offset zero in this form.
  EXPECT_EQ(t.LocalTimeOffset(), TimeSpan::Zero());
}

// Each entry runs as its own test. Date-only text means midnight, 6 * 3600 seconds before the
// reference instant. The entry expecting -1 shows that times before 1970 are readable and differ
// from the 0 of a failure. Rejected entries include impossible dates, mixed separators, a missing
// minute and trailing text.
INSTANTIATE_TEST_SUITE_P(
    Forms, GameTimeParseTest,
    ::testing::Values(ParseCase{"2024-03-31 06:00:00", kSunday0331Utc0600}, ParseCase{"2024/03/31 06:00:00", kSunday0331Utc0600},
                      ParseCase{"2024-03-31 06:00", kSunday0331Utc0600}, ParseCase{"2024/3/31 6:00", kSunday0331Utc0600},
                      ParseCase{"2024-03-31T06:00:00", kSunday0331Utc0600}, ParseCase{"2024-03-31T06:00:00Z", kSunday0331Utc0600},
                      // A written offset is ignored: the digits are taken as they stand.
                      ParseCase{"2024-03-31T06:00:00+09:00", kSunday0331Utc0600},
                      ParseCase{"2024-03-31 06:00:00 -0500", kSunday0331Utc0600},
                      ParseCase{"2024-03-31T06:00:00.9876543", kSunday0331Utc0600},
                      ParseCase{"  2024-03-31 06:00:00\t", kSunday0331Utc0600},
                      ParseCase{"2024-03-31", kSunday0331Utc0600 - 6 * 3600}, ParseCase{"2024-03-31Z", kSunday0331Utc0600 - 6 * 3600},
                      ParseCase{"1969-12-31 23:59:59", -1}, ParseCase{"0001-01-01 00:00:00", System::Calendar::MinUnixSeconds},
                      ParseCase{"", 0}, ParseCase{"   ", 0}, ParseCase{"not a date", 0}, ParseCase{"2024-02-30", 0},
                      ParseCase{"2023-02-29 00:00", 0}, ParseCase{"2024-13-01", 0}, ParseCase{"2024-00-10", 0},
                      ParseCase{"0000-01-01", 0}, ParseCase{"2024-03-31 24:00", 0}, ParseCase{"2024-03-31 06:60", 0},
                      ParseCase{"2024-03-31 06:00:61", 0}, ParseCase{"2024-03-31T", 0}, ParseCase{"2024-03-31 06", 0},
                      ParseCase{"31/03/2024", 0}, ParseCase{"24-03-31", 0}, ParseCase{"2024-03/31", 0},
                      ParseCase{"2024.03.31", 0}, ParseCase{"2024-03-31 06:00:00 junk", 0},
                      ParseCase{"2024-03-31 06:00:00+091", 0}, ParseCase{"2024-03-31 06:00:00+15:00", 0},
                      ParseCase{"2024-03-31 06:00:00.", 0}, ParseCase{"2024-03-31 06:00 06:00", 0}));

// Hour and offset are checked next to the seconds, because a result in the wrong offset would
// still have the right seconds.
TEST_F(GameTimeTest, ParseFormsTakeAndGiveTheirOffsets) {
  const GameTime utcToLocal = GameTime::TryParseUtcToLocal("2024-03-31 06:00:00");
  EXPECT_EQ(utcToLocal.UnixTime(), GameTime::CreateLocal(2024, 3, 31, 15, 0, 0).UnixTime());
  EXPECT_EQ(utcToLocal.Hour(), 15);
  EXPECT_EQ(utcToLocal.LocalTimeOffset(), kNine);

  const GameTime local = GameTime::TryParseLocal("2024-03-31 15:00:00");
  EXPECT_EQ(local.UnixTime(), kSunday0331Utc0600);
  EXPECT_EQ(local.Hour(), 15);
  EXPECT_EQ(local.LocalTimeOffset(), kNine);

  const GameTime localToUtc = GameTime::TryParseLocalToUtc("2024-03-31 15:00:00");
  EXPECT_EQ(localToUtc.UnixTime(), kSunday0331Utc0600);
  EXPECT_EQ(localToUtc.Hour(), 6);
  EXPECT_EQ(localToUtc.LocalTimeOffset(), TimeSpan::Zero());

  // 01:00 at -5:00 is 06:00 UTC, which reads as 07:00 in the target offset of +1:00.
  const GameTime twoOffsets = GameTime::TryParse("2024-03-31 01:00", TimeSpan(-5, 0, 0), TimeSpan(1, 0, 0));
  EXPECT_EQ(twoOffsets.UnixTime(), kSunday0331Utc0600);
  EXPECT_EQ(twoOffsets.Hour(), 7);
  EXPECT_EQ(twoOffsets.LocalTimeOffset(), TimeSpan(1, 0, 0));

  // The parsed fraction stays in the calendar value; the seconds are whole.
  const GameTime fraction = GameTime::TryParseUtc("2024-03-31 06:00:00.25");
  EXPECT_EQ(fraction.UnixTime(), kSunday0331Utc0600);
  // Shows that the quarter second is kept in the calendar value even though UnixTime has dropped
  // it.
  EXPECT_EQ(fraction.ToString("ss.ff"), "00.25");
}

// Pins down which offset a failed parse returns: zero from the forms with one offset, the target
// offset from those that convert.
TEST_F(GameTimeTest, UnreadableTextGivesUnixZero) {
  for (const char* text : {"", "garbage", "2024-02-30 10:00"}) {
    const GameTime local = GameTime::TryParseLocal(text);
    EXPECT_EQ(local.UnixTime(), 0);
    EXPECT_EQ(local.LocalTimeOffset(), TimeSpan::Zero());
    EXPECT_EQ(local.Hour(), 0);
    // The requested +3:00 is not applied to the fallback value.
    EXPECT_EQ(GameTime::TryParse(text, TimeSpan(3, 0, 0)).LocalTimeOffset(), TimeSpan::Zero());

    const GameTime utcToLocal = GameTime::TryParseUtcToLocal(text);
    EXPECT_EQ(utcToLocal.UnixTime(), 0);
    EXPECT_EQ(utcToLocal.LocalTimeOffset(), kNine);
    // Unix 0 moved to the default offset reads 09:00.
    EXPECT_EQ(utcToLocal.Hour(), 9);
    EXPECT_EQ(GameTime::TryParseLocalToUtc(text).Hour(), 0);
  }
  // A clock time whose instant in that offset lies before year 1 is no time either.
  EXPECT_EQ(GameTime::TryParseLocal("0001-01-01 03:00:00").UnixTime(), 0);
  // So is one that cannot be re-expressed in the target offset.
  const GameTime end = GameTime::TryParseUtcToLocal("9999-12-31 20:00:00");
  // 20:00 UTC on the last day of 9999 would be 05:00 in year 10000 at +9:00, so the result is unix
  // 0 instead of an exception.
  EXPECT_EQ(end.UnixTime(), 0);
  EXPECT_EQ(end.LocalTimeOffset(), kNine);
  // Bad offsets are still argument errors.
  EXPECT_THROW(GameTime::TryParse("2024-03-31", TimeSpan(0, 0, 1)), System::ArgumentException);
  // The text is unreadable as well, yet the bad target offset still throws.
  EXPECT_THROW(GameTime::TryParse("x", TimeSpan::Zero(), TimeSpan(20, 0, 0)), System::ArgumentOutOfRangeException);
}

TEST_F(GameTimeTest, IsWithInIncludesBothBounds) {
  const GameTime t = GameTime::CreateUtc(1000);
  EXPECT_TRUE(t.IsWithIn(1000, 2000));
  EXPECT_TRUE(t.IsWithIn(0, 1000));
  EXPECT_FALSE(t.IsWithIn(1001, 2000));
  EXPECT_FALSE(t.IsWithIn(0, 999));
  // With the bounds reversed no time can satisfy both comparisons; they are not swapped.
  EXPECT_FALSE(t.IsWithIn(2000, 0));
  // Bounds in different offsets work because only their seconds are compared.
  EXPECT_TRUE(t.IsWithIn(GameTime::CreateLocal(1000), GameTime::CreateUtc(1000)));
  EXPECT_FALSE(t.IsWithIn(GameTime::CreateLocal(1001), GameTime::CreateUtc(5000)));
}

struct WeekCase {
  const char* name;
  GameTime a;
  GameTime b;
  bool sameWeek;
};

TEST_F(GameTimeTest, IsSameWeekRunsSundayToSaturday) {
  // 2024-03-31 is a Sunday; 2024-04-06 a Saturday.
  const GameTime sunday = GameTime::CreateLocal(2024, 3, 31, 0, 0, 0);
  // This is 604,799 seconds after the Sunday midnight, one second short of the seven-day cutoff
  // and so the widest span within one week.
  const GameTime saturdayLate = GameTime::CreateLocal(2024, 4, 6, 23, 59, 59);
  // Cases go both forward and backward in time, since the weekday comparison turns around with the
  // sign of the difference.
  const WeekCase cases[] = {
      {"identical", sunday, sunday, true},
      {"same day, other hour", sunday, GameTime::CreateLocal(2024, 3, 31, 22, 0, 0), true},
      {"Sunday to next Saturday", sunday, saturdayLate, true},
      {"Saturday back to its Sunday", saturdayLate, sunday, true},
      {"exactly 7 days", sunday, sunday.AddDays(7), false},
      {"exactly 7 days back", sunday, sunday.AddDays(-7), false},
      {"Saturday night to next Sunday", GameTime::CreateLocal(2024, 4, 6, 23, 0, 0), GameTime::CreateLocal(2024, 4, 7, 1, 0, 0), false},
      {"Sunday back to previous Saturday", GameTime::CreateLocal(2024, 4, 7, 1, 0, 0), GameTime::CreateLocal(2024, 4, 6, 23, 0, 0), false},
      {"Wednesday to a Wednesday a week earlier", GameTime::CreateLocal(2024, 4, 3, 12, 0, 0), GameTime::CreateLocal(2024, 3, 27, 13, 0, 0), false},
      {"Monday to Friday", GameTime::CreateLocal(2024, 4, 1, 9, 0, 0), GameTime::CreateLocal(2024, 4, 5, 9, 0, 0), true},
      {"Friday to next Monday", GameTime::CreateLocal(2024, 4, 5, 9, 0, 0), GameTime::CreateLocal(2024, 4, 8, 9, 0, 0), false},
      // Each value is read in its own offset: Sunday 01:00 at +9:00 is Saturday 16:00 UTC.
      {"offsets read separately", GameTime::CreateUtc(2024, 4, 6, 10, 0, 0), GameTime::CreateLocal(2024, 4, 7, 1, 0, 0), false},
  };
  for (const WeekCase& c : cases) EXPECT_EQ(c.a.IsSameWeek(c.b), c.sameWeek) << c.name;
}

TEST_F(GameTimeTest, IsSameMonth) {
  const GameTime t = GameTime::CreateLocal(2024, 3, 1, 0, 0, 0);
  EXPECT_TRUE(t.IsSameMonth(GameTime::CreateLocal(2024, 3, 31, 23, 59, 59)));
  // The month number matches but the year does not, so both have to be compared.
  EXPECT_FALSE(t.IsSameMonth(GameTime::CreateLocal(2023, 3, 15, 0, 0, 0)));
  EXPECT_FALSE(t.IsSameMonth(GameTime::CreateLocal(2024, 4, 1, 0, 0, 0)));
}

// Spans lose their fraction before they are added or subtracted, whatever their sign.
TEST_F(GameTimeTest, SpanArithmeticCountsWholeSeconds) {
  const GameTime t = GameTime::CreateLocal(1000);
  EXPECT_EQ((t + TimeSpan::FromSeconds(1.9)).UnixTime(), 1001);
  EXPECT_EQ((t - TimeSpan::FromSeconds(1.9)).UnixTime(), 999);
  // -1.9 seconds truncates to -1; rounding down would have given 998.
  EXPECT_EQ((t + TimeSpan::FromSeconds(-1.9)).UnixTime(), 999);
  EXPECT_EQ((t + TimeSpan::FromSeconds(0.5)).UnixTime(), 1000);
  EXPECT_EQ((t + TimeSpan(1, 0, 0)).LocalTimeOffset(), kNine);
  EXPECT_EQ(GameTime::CreateUtc(1500) - t, TimeSpan(0, 0, 500));
  EXPECT_EQ(t - GameTime::CreateUtc(1500), TimeSpan(0, 0, -500));
  EXPECT_EQ(GameTime::CreateUtc(1500) + t, TimeSpan(0, 0, 2500));

  EXPECT_EQ(t.AddTime(0, 25, 0, 0).UnixTime(), 1000 + 90'000);
  // One hour back and sixty minutes forward cancel, leaving one day less one second.
  EXPECT_EQ(t.AddTime(1, -1, 60, -1).UnixTime(), 1000 + 86'400 - 1);
  EXPECT_EQ(t.AddTime(0, 0, 10).UnixTime(), 1010);
  // 1000 - 3600 is -2600: results before 1970 are valid.
  EXPECT_EQ(t.AddHours(-1).UnixTime(), -2600);
  EXPECT_EQ(t.AddMinutes(2).UnixTime(), 1120);
  EXPECT_EQ(t.AddSeconds(-1000).UnixTime(), 0);
}

TEST_F(GameTimeTest, CalendarArithmeticInTheValuesOwnOffset) {
  // Despite its name, start holds the value after the addition, because the rows do the arithmetic
  // while the table is built. An exception there ends the test before the loop runs.
  struct Case {
    GameTime start;
    GameTime expected;
  };
  // A day that the target month lacks becomes that month's last day, so 31 January plus one month
  // is 29 February in 2024 and 28 February in 2023.
  const Case months[] = {
      {GameTime::CreateLocal(2024, 1, 31, 10, 0, 0).AddMonths(1), GameTime::CreateLocal(2024, 2, 29, 10, 0, 0)},
      {GameTime::CreateLocal(2023, 1, 31, 10, 0, 0).AddMonths(1), GameTime::CreateLocal(2023, 2, 28, 10, 0, 0)},
      {GameTime::CreateLocal(2024, 3, 31, 0, 0, 0).AddMonths(-1), GameTime::CreateLocal(2024, 2, 29, 0, 0, 0)},
      {GameTime::CreateLocal(2024, 11, 30, 0, 0, 0).AddMonths(3), GameTime::CreateLocal(2025, 2, 28, 0, 0, 0)},
      {GameTime::CreateLocal(2024, 2, 29, 12, 0, 0).AddYears(1), GameTime::CreateLocal(2025, 2, 28, 12, 0, 0)},
      {GameTime::CreateLocal(2024, 2, 29, 12, 0, 0).AddYears(-4), GameTime::CreateLocal(2020, 2, 29, 12, 0, 0)},
      // 23:00 on 31 January at +9:00 is still January there (14:00 UTC).
      {GameTime::CreateLocal(2024, 1, 31, 23, 0, 0).AddMonths(1), GameTime::CreateLocal(2024, 2, 29, 23, 0, 0)},
      // The same instant at UTC is 14:00 on 31 January as well, but 00:30 local on 1 Feb is 31 Jan UTC.
      {GameTime::CreateLocal(2024, 2, 1, 0, 30, 0).ToUtc().AddMonths(1), GameTime::CreateUtc(2024, 2, 29, 15, 30, 0)},
  };
  for (const Case& c : months) {
    EXPECT_EQ(c.start.UnixTime(), c.expected.UnixTime()) << c.expected.ToString();
    // Needed beside the seconds check to prove that the arithmetic stayed in the value's own
    // offset.
    EXPECT_EQ(c.start.LocalTimeOffset(), c.expected.LocalTimeOffset());
  }

  const GameTime t = GameTime::CreateLocal(2024, 3, 30, 22, 15, 0);
  const GameTime next = t.AddDays(1);
  EXPECT_EQ(next.Day(), 31);
  EXPECT_EQ(next.Hour(), 22);
  EXPECT_EQ(next.Minute(), 15);
  EXPECT_EQ(next.LocalTimeOffset(), kNine);
  // A day is a fixed 86,400 seconds and the offset does not vary with the date, so the clock time
  // stays at 22:15.
  EXPECT_EQ(next.UnixTime() - t.UnixTime(), 86'400);
}

TEST_F(GameTimeTest, SetTimeKeepsTheOffset) {
  GameTime t = GameTime::CreateLocal(0);
  // Only the seconds are taken over from the UTC value; the target goes on showing +9:00.
  t.SetTime(GameTime::CreateUtc(kSunday0331Utc0600));
  EXPECT_EQ(t.UnixTime(), kSunday0331Utc0600);
  EXPECT_EQ(t.LocalTimeOffset(), kNine);
  EXPECT_EQ(t.Hour(), 15);
  t.SetTime(3600);
  // 3600 seconds are 01:00 UTC, which reads as 10:00 at +9:00.
  EXPECT_EQ(t.Hour(), 10);
}

TEST_F(GameTimeTest, ConversionsKeepTheInstant) {
  const GameTime t = GameTime::CreateUtc(kSunday0331Utc0600);
  const GameTime minus = t.To(TimeSpan(-3, -30, 0));
  EXPECT_EQ(minus, t);
  // 06:00 UTC less three and a half hours is 02:30.
  EXPECT_EQ(minus.Hour(), 2);
  EXPECT_EQ(minus.Minute(), 30);
  EXPECT_EQ(minus.ToLocal().Hour(), 15);
  EXPECT_EQ(minus.ToLocal().ToUtc().Hour(), 6);
  // 1601 to 1970 spans 11,644,473,600 seconds, at ten million intervals each.
  EXPECT_EQ(GameTime::CreateUtc(0).ToFileTime(), 116'444'736'000'000'000);
  // One second later adds 10,000,000 intervals, and the +9:00 offset adds nothing.
  EXPECT_EQ(GameTime::CreateLocal(1).ToFileTime(), 116'444'736'010'000'000);
  EXPECT_THROW(GameTime::CreateUtc(1600, 12, 31, 0, 0, 0).ToFileTime(), System::ArgumentOutOfRangeException);
}

// The default is shared by the whole process while other tests expect +9:00, so this change must
// not outlive the test.
TEST_F(GameTimeTest, DefaultLocalOffsetCanBeChanged) {
  GameTime::SetDefaultLocalTimeOffset(TimeSpan(1, 0, 0));
  EXPECT_EQ(GameTime::CreateLocal(0).Hour(), 1);
  EXPECT_EQ(GameTime::Now().LocalTimeOffset(), TimeSpan(1, 0, 0));
  // 01:00 at the new offset of +1:00 is unix 0, the same number a failed parse gives; the next
  // check with 3600 shows that the text really is read.
  EXPECT_EQ(GameTime::TryParseLocal("1970-01-01 01:00").UnixTime(), 0);
  EXPECT_EQ(GameTime::TryParseLocal("1970-01-01 02:00").UnixTime(), 3600);
}

TEST_F(GameTimeTest, ComparisonUsesSecondsAlone) {
  const GameTime a = GameTime::CreateLocal(100);
  const GameTime b = GameTime::CreateUtc(200);
  EXPECT_EQ(a.CompareTo(b), -1);
  EXPECT_EQ(b.CompareTo(a), 1);
  EXPECT_EQ(a.Compare(a, b), -1);
  EXPECT_TRUE(a.Equals(a, GameTime::CreateUtc(100)));
  EXPECT_EQ(a.GetHashCode(b), b.GetHashCode());
  EXPECT_TRUE(a < b && b > a && a <= b && b >= a && a != b);
  // The integer forms work in either order because C++20 derives the reversed and remaining
  // comparisons from == and <=>.
  EXPECT_TRUE(a == 100 && 100 == a && a != 101 && a < 101 && 99 < a && a >= 100 && 100 <= a && 101 > a);

  EXPECT_EQ(a.CompareTo(std::any(GameTime::CreateUtc(50))), 1);
  // The any holds a plain int here, and a bare number is not accepted as a time.
  EXPECT_THROW(a.CompareTo(std::any(100)), System::ArgumentException);
  EXPECT_THROW(a.CompareTo(std::any()), System::ArgumentException);
  EXPECT_TRUE(a.Equals(std::any(GameTime::CreateUtc(100))));
  // Even the matching seconds as a 64-bit integer do not equal a GameTime once wrapped in an any.
  EXPECT_FALSE(a.Equals(std::any(std::int64_t{100})));
  EXPECT_FALSE(a.Equals(std::any()));

  // All 64 bits of -1 are set, so the two halves cancel to 0.
  EXPECT_EQ(GameTime::CreateUtc(-1).GetHashCode(), 0);
  // The high half is 1 and the low half is 2, and 1 XOR 2 is 3.
  EXPECT_EQ(GameTime::CreateUtc(0x1'0000'0002).GetHashCode(), 3);
  EXPECT_EQ(GameTime::CreateUtc(-2).GetHashCode(), 1);

  std::unordered_set<GameTime> set{GameTime::CreateLocal(5), GameTime::CreateUtc(5), GameTime::CreateUtc(6)};
  // The two values at 5 seconds count as one element despite their offsets.
  EXPECT_EQ(set.size(), 2u);
}

struct PatternCase {
  // Kept as an int so that the table can hold numbers outside the enumeration, such as 9 and -1.
  int pattern;
  const char* text;
};

TEST_F(GameTimeTest, PatternsPrintAsWritten) {
  // Single-digit month, day and time parts reveal which patterns pad with zeros and which do not.
  const GameTime t = GameTime::CreateLocal(2024, 3, 5, 7, 8, 9);
  const PatternCase cases[] = {
      {0, "2024/03/05 07:08:09"}, {1, "2024/03/05 07:08"},      {2, "2024/03/05"},
      {3, "2024年3月5日 07:08:09"}, {4, "2024年3月5日 07:08"}, {5, "2024年3月5日"},
      {6, "03/05 07:08"},         {7, "07:08:09"},               {8, "07:08"},
      {9, "2024/03/05 07:08:09"}, {-1, "2024/03/05 07:08:09"},
  };
  for (const PatternCase& c : cases) {
    // The enumeration has a fixed 32-bit underlying type, so casting a value without a name is
    // well defined.
    EXPECT_EQ(t.ToPattern(static_cast<DateTimePattern>(c.pattern)), c.text) << c.pattern;
  }
  // Nine hours before 07:08:09 is the previous evening, so the date changes too.
  EXPECT_EQ(t.ToUtc().ToPattern(DateTimePattern::YMD_HMS), "2024/03/04 22:08:09");
}

TEST_F(GameTimeTest, TextForms) {
  const GameTime t = GameTime::CreateLocal(2024, 3, 5, 17, 8, 9);
  EXPECT_EQ(t.ToString(), "03/05/2024 17:08:09 +09:00");
  // Unix 0 at -3:30 falls on the last evening of 1969.
  EXPECT_EQ(GameTime::CreateUtc(0).To(TimeSpan(-3, -30, 0)).ToString(), "12/31/1969 20:30:00 -03:30");
  EXPECT_EQ(t.ToString("yyyy-MM-dd'T'HH:mm:sszzz"), "2024-03-05T17:08:09+09:00");
  EXPECT_EQ(t.ToString("o"), "2024-03-05T17:08:09.0000000+09:00");
  // "u" and "r" print the instant in UTC, so 17:08 at +9:00 appears as 08:08.
  EXPECT_EQ(t.ToString("u"), "2024-03-05 08:08:09Z");
  EXPECT_EQ(t.ToString("r"), "Tue, 05 Mar 2024 08:08:09 GMT");

  // The changes below are made to a local object that starts from the invariant settings.
  System::DateTimeFormatInfo dotted = System::DateTimeFormatInfo::InvariantInfo();
  dotted.DateSeparator = ".";
  dotted.TimeSeparator = "-";
  // "/" and ":" in a format stand for the configured separators, so they print as "." and "-".
  EXPECT_EQ(t.ToString("yyyy/MM/dd HH:mm", dotted), "2024.03.05 17-08");
  dotted.ShortDatePattern = "dd/MM/yyyy";
  // The time separator also appears inside the offset, giving "+09-00".
  EXPECT_EQ(t.ToString(dotted), "05.03.2024 17-08-09 +09-00");
  // A quoted literal that is never closed is a format error.
  EXPECT_THROW(t.ToString("\"open"), System::FormatException);
}

}  // namespace
}  // namespace Fenlow
