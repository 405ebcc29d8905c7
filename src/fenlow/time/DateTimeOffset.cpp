/*
 * Pairs a clock time with an offset in whole minutes and converts to and from UTC, unix and file
 * time. Values built from fields, UTC ticks or unix seconds, and the results of month and year
 * arithmetic, pass through the one constructor that checks offset, clock time and instant.
 */
#include "fenlow/time/DateTimeOffset.h"

#include "fenlow/time/DateTimeFormat.h"
#include "system/Exceptions.h"

namespace System {

namespace {

constexpr std::int64_t kMaxOffsetTicks = 14 * TimeSpan::TicksPerHour;

// Both the clock time and the instant must fit the calendar. The clock is tested first, so the
// subtraction works on a bounded number.
void CheckClockAndUtc(std::int64_t clockTicks, std::int64_t offsetTicks) {
  if (!Calendar::InRange(clockTicks))
    throw ArgumentOutOfRangeException("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
  if (!Calendar::InRange(clockTicks - offsetTicks))
    throw ArgumentOutOfRangeException("The UTC time represented when the offset is applied must be between year 0 and 10,000.");
}

}  // namespace

int DateTimeOffset::ValidateOffset(TimeSpan offset) {
  // Whole minutes are required because the offset is stored as a minute count; seconds would be
  // lost.
  if (offset.Ticks() % TimeSpan::TicksPerMinute != 0) throw ArgumentException("Offset must be specified in whole minutes.");
  if (offset.Ticks() < -kMaxOffsetTicks || offset.Ticks() > kMaxOffsetTicks)
    throw ArgumentOutOfRangeException("Offset must be within plus or minus 14 hours.");
  return static_cast<int>(offset.Ticks() / TimeSpan::TicksPerMinute);
}

// The offset is validated in the initializer, before the body uses it in arithmetic.
DateTimeOffset::DateTimeOffset(std::int64_t clockTicks, TimeSpan offset) : m_OffsetMinutes(ValidateOffset(offset)) {
  CheckClockAndUtc(clockTicks, offset.Ticks());
  m_ClockTicks = clockTicks;
}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second, TimeSpan offset)
    : DateTimeOffset(Calendar::DateToTicks(year, month, day) + Calendar::TimeToTicks(hour, minute, second), offset) {}

DateTimeOffset DateTimeOffset::FromUtcTicks(std::int64_t utcTicks, TimeSpan offset) {
  // Checking both inputs first keeps the addition below from overflowing; the constructor then
  // checks the resulting clock time.
  ValidateOffset(offset);
  if (!Calendar::InRange(utcTicks))
    throw ArgumentOutOfRangeException("The UTC time represented when the offset is applied must be between year 0 and 10,000.");
  return DateTimeOffset(utcTicks + offset.Ticks(), offset);
}

DateTimeOffset DateTimeOffset::FromUnixTimeSeconds(std::int64_t seconds) {
  // The bounds also keep the multiplication within 64 bits. The lowest value, -62,135,596,800,
  // lands exactly on tick 0.
  if (seconds < Calendar::MinUnixSeconds || seconds > Calendar::MaxUnixSeconds)
    throw ArgumentOutOfRangeException("Valid values are between -62135596800 and 253402300799, inclusive.");
  return DateTimeOffset(Calendar::UnixEpochTicks + seconds * Calendar::TicksPerSecond, TimeSpan::Zero());
}

std::int64_t DateTimeOffset::ToUnixTimeSeconds() const {
  // Dividing before subtracting the epoch rounds down for times before 1970 too: 23:59:59.9 on
  // 1969-12-31 gives -1, not 0.
  const std::int64_t seconds = UtcTicks() / Calendar::TicksPerSecond;  // UtcTicks is never negative
  return seconds - Calendar::UnixEpochTicks / Calendar::TicksPerSecond;
}

std::int64_t DateTimeOffset::ToFileTime() const {
  // File time uses the same 100-nanosecond unit, so only the starting point changes.
  const std::int64_t ticks = UtcTicks() - Calendar::FileTimeEpochTicks;
  if (ticks < 0) throw ArgumentOutOfRangeException("Not a valid Win32 FileTime.");
  return ticks;
}

DateTimeOffset DateTimeOffset::AddMonths(int months) const {
  // Months are added to the clock time and the offset is kept; the constructor checks the range
  // again.
  return DateTimeOffset(Calendar::AddMonths(m_ClockTicks, months), Offset());
}

DateTimeOffset DateTimeOffset::AddYears(int years) const {
  return DateTimeOffset(Calendar::AddYears(m_ClockTicks, years), Offset());
}

std::string DateTimeOffset::ToString() const { return ToString(std::string_view{}, DateTimeFormatInfo::CurrentInfo()); }
std::string DateTimeOffset::ToString(std::string_view format) const {
  return ToString(format, DateTimeFormatInfo::CurrentInfo());
}
std::string DateTimeOffset::ToString(const DateTimeFormatInfo& info) const { return ToString(std::string_view{}, info); }
std::string DateTimeOffset::ToString(std::string_view format, const DateTimeFormatInfo& info) const {
  return DateTimeFormat::Format({m_ClockTicks, Offset(), DateTimeFormat::Kind::WithOffset}, format, info);
}

}  // namespace System
