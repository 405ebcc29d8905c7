#pragma once
// A calendar date-time (100-nanosecond resolution, years 1 to 9999) with an offset from
// UTC in whole minutes within plus or minus 14 hours. Its instant is the clock time minus
// the offset; comparisons use the instant. Bad offsets and dates outside the range throw.

#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/time/Calendar.h"
#include "fenlow/time/TimeSpan.h"

namespace System {

struct DateTimeFormatInfo;

class DateTimeOffset {
 public:
  // 0001-01-01 00:00:00 +00:00
  DateTimeOffset() = default;
  // Clock time in ticks from 0001-01-01 with the given offset.
  DateTimeOffset(std::int64_t clockTicks, TimeSpan offset);
  DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset);

  static DateTimeOffset FromUtcTicks(std::int64_t utcTicks, TimeSpan offset);
  // The instant of unix seconds at offset zero.
  static DateTimeOffset FromUnixTimeSeconds(std::int64_t seconds);

  // Throws ArgumentException (not whole minutes) or ArgumentOutOfRangeException (beyond
  // plus or minus 14 hours); returns the offset in minutes.
  static int ValidateOffset(TimeSpan offset);

  std::int64_t Ticks() const { return m_ClockTicks; }
  std::int64_t UtcTicks() const { return m_ClockTicks - static_cast<std::int64_t>(m_OffsetMinutes) * TimeSpan::TicksPerMinute; }
  TimeSpan Offset() const { return TimeSpan(static_cast<std::int64_t>(m_OffsetMinutes) * TimeSpan::TicksPerMinute); }

  int Year() const { return Calendar::Split(m_ClockTicks).year; }
  int Month() const { return Calendar::Split(m_ClockTicks).month; }
  int Day() const { return Calendar::Split(m_ClockTicks).day; }
  int Hour() const { return Calendar::Split(m_ClockTicks).hour; }
  int Minute() const { return Calendar::Split(m_ClockTicks).minute; }
  int Second() const { return Calendar::Split(m_ClockTicks).second; }
  int Millisecond() const { return static_cast<int>(m_ClockTicks % Calendar::TicksPerSecond / TimeSpan::TicksPerMillisecond); }
  int DayOfYear() const { return Calendar::DayOfYear(m_ClockTicks); }
  System::DayOfWeek DayOfWeek() const { return Calendar::GetDayOfWeek(m_ClockTicks); }
  TimeSpan TimeOfDay() const { return TimeSpan(m_ClockTicks % Calendar::TicksPerDay); }

  // Unix seconds of the instant, rounded toward minus infinity.
  std::int64_t ToUnixTimeSeconds() const;
  // 100-nanosecond intervals since 1601-01-01 00:00 UTC; earlier instants throw.
  std::int64_t ToFileTime() const;

  DateTimeOffset ToOffset(TimeSpan offset) const { return FromUtcTicks(UtcTicks(), offset); }
  DateTimeOffset AddMonths(int months) const;
  DateTimeOffset AddYears(int years) const;

  // Without a format: the culture's short date and long time and the offset ("zzz").
  std::string ToString() const;
  std::string ToString(std::string_view format) const;
  std::string ToString(const DateTimeFormatInfo& info) const;
  std::string ToString(std::string_view format, const DateTimeFormatInfo& info) const;

  friend bool operator==(const DateTimeOffset& a, const DateTimeOffset& b) { return a.UtcTicks() == b.UtcTicks(); }
  friend auto operator<=>(const DateTimeOffset& a, const DateTimeOffset& b) { return a.UtcTicks() <=> b.UtcTicks(); }
  // Same clock time and same offset.
  bool EqualsExact(const DateTimeOffset& other) const {
    return m_ClockTicks == other.m_ClockTicks && m_OffsetMinutes == other.m_OffsetMinutes;
  }

 private:
  std::int64_t m_ClockTicks = 0;
  int m_OffsetMinutes = 0;
};

}  // namespace System
