/*
 * Turns calendar fields into a tick count and relates it to UTC through the C library's time zone
 * rules. A value marked Utc bypasses the zone; Unspecified and Local both go through mktime
 * whenever an instant or an offset is needed. Formatting packs ticks, offset and kind into one
 * value for DateTimeFormat.
 */
#include "fenlow/time/DateTime.h"

#include <ctime>

#include "fenlow/time/DateTimeFormat.h"
#include "system/Exceptions.h"

namespace System {

namespace {

constexpr std::int64_t kEpochSeconds = Calendar::UnixEpochTicks / Calendar::TicksPerSecond;

// The device time zone: clock seconds (from 0001-01-01) of local time to unix seconds.
std::int64_t LocalToUnixSeconds(std::int64_t clockTicks) {
  const Calendar::Fields f = Calendar::Split(clockTicks);
  std::tm tm{};
  // tm counts years from 1900 and months from 0, so March 2024 becomes 124 and 2.
  tm.tm_year = f.year - 1900;
  tm.tm_mon = f.month - 1;
  tm.tm_mday = f.day;
  tm.tm_hour = f.hour;
  tm.tm_min = f.minute;
  tm.tm_sec = f.second;
  // A negative flag makes mktime work out whether daylight saving applies on that date; 0 would
  // shift summer times in zones that have it.
  tm.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&tm));
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : m_Ticks(ticks), m_Kind(kind) {
  if (!Calendar::InRange(ticks))
    throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : m_Kind(kind) {
  if (millisecond < 0 || millisecond > 999) throw ArgumentOutOfRangeException("Valid values are between 0 and 999, inclusive.");
  m_Ticks = Calendar::DateToTicks(year, month, day) + Calendar::TimeToTicks(hour, minute, second) +
            millisecond * TimeSpan::TicksPerMillisecond;
}

std::int64_t DateTime::UtcTicks() const {
  if (m_Kind == DateTimeKind::Utc) return m_Ticks;
  // mktime works in whole seconds, so the fraction is added back afterwards. At +08:00, 1970-01-01
  // 08:00:00.5 gives unix second 0 and ends as UnixEpochTicks + 5,000,000.
  const std::int64_t utcTicks =
      (LocalToUnixSeconds(m_Ticks) + kEpochSeconds) * Calendar::TicksPerSecond + m_Ticks % Calendar::TicksPerSecond;
  if (!Calendar::InRange(utcTicks)) throw ArgumentOutOfRangeException("The UTC time is out of range.");
  return utcTicks;
}

TimeSpan DateTime::UtcOffset() const {
  if (m_Kind == DateTimeKind::Utc) return TimeSpan::Zero();
  const std::int64_t unix = LocalToUnixSeconds(m_Ticks);
  // Clock seconds since 1970 minus the true unix seconds: 08:00 on that day at +08:00 gives 28,800
  // - 0, which is eight hours.
  return TimeSpan((m_Ticks / Calendar::TicksPerSecond - kEpochSeconds - unix) * Calendar::TicksPerSecond);
}

std::string DateTime::ToString(std::string_view format) const { return ToString(format, DateTimeFormatInfo::CurrentInfo()); }

std::string DateTime::ToString(std::string_view format, const DateTimeFormatInfo& info) const {
  DateTimeFormat::Value value{m_Ticks, UtcOffset(), DateTimeFormat::Kind::Unspecified};
  if (m_Kind == DateTimeKind::Utc) value.kind = DateTimeFormat::Kind::Utc;
  if (m_Kind == DateTimeKind::Local) value.kind = DateTimeFormat::Kind::Local;
  return DateTimeFormat::Format(value, format, info);
}

}  // namespace System
