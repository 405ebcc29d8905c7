/*
 * Converts between calendar fields and a count of ticks since 0001-01-01, and does date arithmetic
 * on that count. Whole days go through the std::chrono calendar, shifted by kEpochDays because
 * chrono counts from 1970; the time of day is the remainder of the division by TicksPerDay. The
 * Try functions report bad fields by returning false, and their throwing counterparts wrap them.
 */
#include "fenlow/time/Calendar.h"

#include <chrono>

#include "system/Exceptions.h"

namespace System::Calendar {

namespace {

using namespace std::chrono;

// Days from 0001-01-01 to 1970-01-01 (the epoch of sys_days).
constexpr std::int64_t kEpochDays = UnixEpochTicks / TicksPerDay;

// Expects ticks of zero or more: division truncates toward zero, so a small negative count would
// land on day 0 instead of the day before.
year_month_day DateOf(std::int64_t ticks) {
  return year_month_day{sys_days{days{ticks / TicksPerDay - kEpochDays}}};
}

std::int64_t TicksOf(const year_month_day& ymd) {
  return (static_cast<std::int64_t>(sys_days{ymd}.time_since_epoch().count()) + kEpochDays) * TicksPerDay;
}

}  // namespace

bool TryDateToTicks(int y, int m, int d, std::int64_t& ticks) {
  // The ranges are checked before the conversions below, where a negative month or day would turn
  // into a large unsigned value.
  if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > 31) return false;
  const year_month_day ymd{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
  // Catches days the month lacks: 29 February passes for 2000 but fails for 1900. `ticks` is left
  // untouched on failure.
  if (!ymd.ok()) return false;
  ticks = TicksOf(ymd);
  return true;
}

std::int64_t DateToTicks(int y, int m, int d) {
  std::int64_t ticks = 0;
  if (!TryDateToTicks(y, m, d, ticks))
    throw ArgumentOutOfRangeException("Year, Month, and Day parameters describe an un-representable DateTime.");
  return ticks;
}

bool TryTimeToTicks(int h, int m, int s, std::int64_t& ticks) {
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s > 59) return false;
  // 01:02:03 gives (1 * 60 + 2) * 60 + 3 = 3723 seconds. The hour is widened first, so the whole
  // product is computed in 64 bits.
  ticks = ((static_cast<std::int64_t>(h) * 60 + m) * 60 + s) * TicksPerSecond;
  return true;
}

std::int64_t TimeToTicks(int h, int m, int s) {
  std::int64_t ticks = 0;
  if (!TryTimeToTicks(h, m, s, ticks))
    throw ArgumentOutOfRangeException("Hour, Minute, and Second parameters describe an un-representable DateTime.");
  return ticks;
}

Fields Split(std::int64_t ticks) {
  const year_month_day ymd = DateOf(ticks);
  const std::int64_t inDay = ticks % TicksPerDay;
  const std::int64_t secs = inDay / TicksPerSecond;
  Fields f;
  f.year = static_cast<int>(ymd.year());
  f.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  f.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  // For 3723 seconds: 3723 / 3600 = 1, 3723 / 60 % 60 = 2 and 3723 % 60 = 3.
  f.hour = static_cast<int>(secs / 3600);
  f.minute = static_cast<int>(secs / 60 % 60);
  f.second = static_cast<int>(secs % 60);
  f.fraction = inDay % TicksPerSecond;
  return f;
}

int DayOfYear(std::int64_t ticks) {
  const year_month_day ymd = DateOf(ticks);
  const sys_days first{ymd.year() / January / 1};
  // The difference is 0 on 1 January, hence the 1 added; 31 December gives 365, or 366 in a leap
  // year.
  return static_cast<int>((sys_days{ymd} - first).count()) + 1;
}

DayOfWeek GetDayOfWeek(std::int64_t ticks) {
  const weekday wd{sys_days{days{ticks / TicksPerDay - kEpochDays}}};
  // c_encoding counts from Sunday = 0 to Saturday = 6, so DayOfWeek must keep the same numbering.
  return static_cast<DayOfWeek>(wd.c_encoding());
}

std::int64_t AddMonths(std::int64_t ticks, int months) {
  if (months < -120'000 || months > 120'000) throw ArgumentOutOfRangeException("Months value must be between +/- 120000.");
  const year_month_day ymd = DateOf(ticks);
  const year_month target = year_month{ymd.year(), ymd.month()} + std::chrono::months{months};
  const int y = static_cast<int>(target.year());
  if (y < 1 || y > 9999)
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  const year_month_day_last last{target.year(), month_day_last{target.month()}};
  // Clamps to the end of a shorter month: 31 January plus one month is 28 or 29 February. Going
  // back one month then gives 28 or 29 January, so the operation is not reversible.
  const day d = ymd.day() > last.day() ? last.day() : ymd.day();
  return TicksOf(year_month_day{target.year(), target.month(), d}) + ticks % TicksPerDay;
}

std::int64_t AddYears(std::int64_t ticks, int years) {
  // Checked before the multiplication so that it cannot overflow; 10,000 * 12 is exactly the limit
  // that AddMonths accepts.
  if (years < -10'000 || years > 10'000)
    throw ArgumentOutOfRangeException("The added or subtracted value results in an un-representable DateTime.");
  return AddMonths(ticks, years * 12);
}

}  // namespace System::Calendar
