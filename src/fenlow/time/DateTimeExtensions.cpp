/*
 * Converts a DateTime by way of its UTC ticks, or formats it, leaving range checks to DateTime and
 * DateTimeOffset.
 */
#include "fenlow/time/DateTimeExtensions.h"

namespace Fenlow::DateTimeExtensions {

std::string ToPattern(const System::DateTime& self, DateTimePattern pattern) {
  return self.ToString(DateTimePatternExtensions::ToFormat(pattern));
}

System::DateTimeOffset ToSpecificDateTimeOffset(const System::DateTime& self, System::TimeSpan utcTimeOffset) {
  const std::int64_t utcTicks = self.UtcTicks();
  // UTC ticks are never negative here, so removing the remainder always rounds towards the past.
  return System::DateTimeOffset::FromUtcTicks(utcTicks - utcTicks % System::TimeSpan::TicksPerMillisecond, utcTimeOffset);
}

std::int64_t ToUnixTime(const System::DateTime& self) {
  return System::DateTimeOffset::FromUtcTicks(self.UtcTicks(), System::TimeSpan::Zero()).ToUnixTimeSeconds();
}

}  // namespace Fenlow::DateTimeExtensions
