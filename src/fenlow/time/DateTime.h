#pragma once
// A plain calendar date-time (100-nanosecond resolution, years 1 to 9999) marked as UTC,
// device local time or unspecified. Unspecified values count as device local time
// wherever an instant is needed.

#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/time/Calendar.h"
#include "fenlow/time/TimeSpan.h"

namespace System {

struct DateTimeFormatInfo;

enum class DateTimeKind : int { Unspecified = 0, Utc = 1, Local = 2 };

class DateTime {
 public:
  // 0001-01-01 00:00:00, unspecified.
  DateTime() = default;
  explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind);

  std::int64_t Ticks() const { return m_Ticks; }
  DateTimeKind Kind() const { return m_Kind; }
  int Year() const { return Calendar::Split(m_Ticks).year; }
  int Month() const { return Calendar::Split(m_Ticks).month; }
  int Day() const { return Calendar::Split(m_Ticks).day; }
  int Hour() const { return Calendar::Split(m_Ticks).hour; }
  int Minute() const { return Calendar::Split(m_Ticks).minute; }
  int Second() const { return Calendar::Split(m_Ticks).second; }
  int Millisecond() const { return static_cast<int>(m_Ticks % Calendar::TicksPerSecond / TimeSpan::TicksPerMillisecond); }

  // Ticks of the instant in UTC (device local time unless marked UTC).
  std::int64_t UtcTicks() const;
  // Offset from UTC of this value: zero when marked UTC, else the device time zone's.
  TimeSpan UtcOffset() const;

  std::string ToString(std::string_view format) const;
  std::string ToString(std::string_view format, const DateTimeFormatInfo& info) const;

  // Same ticks (the kind is not compared).
  friend bool operator==(const DateTime& a, const DateTime& b) { return a.m_Ticks == b.m_Ticks; }
  friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.m_Ticks <=> b.m_Ticks; }

 private:
  std::int64_t m_Ticks = 0;
  DateTimeKind m_Kind = DateTimeKind::Unspecified;
};

}  // namespace System
