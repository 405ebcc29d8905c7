#pragma once
// Helpers on plain date-times. A value not marked as UTC is device local time.
//
// No client code calls these: the client reads, formats and converts time through
// Fenlow::GameTime. Only tests reach them.

#include <cstdint>
#include <string>

#include "fenlow/time/DateTime.h"
#include "fenlow/time/DateTimeOffset.h"
#include "fenlow/time/DateTimePattern.h"

namespace Fenlow::DateTimeExtensions {

// The date-time formatted with the pattern's format.
std::string ToPattern(const System::DateTime& self, DateTimePattern pattern);
// The instant of self as clock time in utcTimeOffset, to the millisecond.
System::DateTimeOffset ToSpecificDateTimeOffset(const System::DateTime& self, System::TimeSpan utcTimeOffset);
// Unix seconds of self; the fraction of a second is dropped.
std::int64_t ToUnixTime(const System::DateTime& self);

}  // namespace Fenlow::DateTimeExtensions
