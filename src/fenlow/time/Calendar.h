#pragma once
// Proleptic Gregorian calendar on 100-nanosecond ticks counted from 0001-01-01 00:00,
// the range of years 1 to 9999. Built on the <chrono> calendar; out-of-range or
// non-existent fields throw ArgumentOutOfRangeException.

#include <cstdint>

namespace System {

enum class DayOfWeek : int { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

namespace Calendar {

inline constexpr std::int64_t TicksPerSecond = 10'000'000;
inline constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
// 9999-12-31 23:59:59.9999999
inline constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
// 1970-01-01 00:00 and 1601-01-01 00:00
inline constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;
inline constexpr std::int64_t FileTimeEpochTicks = 504'911'232'000'000'000;
// Unix seconds of 0001-01-01 00:00:00 and 9999-12-31 23:59:59.
inline constexpr std::int64_t MinUnixSeconds = -62'135'596'800;
inline constexpr std::int64_t MaxUnixSeconds = 253'402'300'799;

struct Fields {
  int year = 1;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fraction = 0;  // ticks within the second
};

// Ticks of the date's midnight; false when the date does not exist or lies outside 1..9999.
bool TryDateToTicks(int year, int month, int day, std::int64_t& ticks);
std::int64_t DateToTicks(int year, int month, int day);
// Ticks of a time of day; hour 0..23, minute and second 0..59.
bool TryTimeToTicks(int hour, int minute, int second, std::int64_t& ticks);
std::int64_t TimeToTicks(int hour, int minute, int second);

// Requires 0 <= ticks <= MaxTicks.
Fields Split(std::int64_t ticks);
int DayOfYear(std::int64_t ticks);
DayOfWeek GetDayOfWeek(std::int64_t ticks);

// Calendar month arithmetic; a day beyond the target month's end becomes its last day.
std::int64_t AddMonths(std::int64_t ticks, int months);
std::int64_t AddYears(std::int64_t ticks, int years);

inline bool InRange(std::int64_t ticks) { return ticks >= 0 && ticks <= MaxTicks; }

}  // namespace Calendar
}  // namespace System
