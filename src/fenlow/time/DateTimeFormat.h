#pragma once
// Date-time texts: the culture data used for formatting, the custom and standard
// date-time format notation, and a lenient reader of numeric date-time texts.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "fenlow/time/TimeSpan.h"

namespace System {

struct DateTimeFormatInfo {
  std::string DateSeparator = "/";
  std::string TimeSeparator = ":";
  std::string ShortDatePattern = "MM/dd/yyyy";
  std::string LongDatePattern = "dddd, dd MMMM yyyy";
  std::string ShortTimePattern = "HH:mm";
  std::string LongTimePattern = "HH:mm:ss";
  std::string FullDateTimePattern = "dddd, dd MMMM yyyy HH:mm:ss";
  std::string MonthDayPattern = "MMMM dd";
  std::string YearMonthPattern = "yyyy MMMM";
  std::string AMDesignator = "AM";
  std::string PMDesignator = "PM";
  std::array<std::string, 7> DayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  std::array<std::string, 7> AbbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  std::array<std::string, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                         "July",    "August",   "September", "October", "November", "December"};
  std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  // The culture-independent data.
  static const DateTimeFormatInfo& InvariantInfo();
  // The culture the client formats and reads dates in: the invariant data, so the slash
  // and the colon are the separators and the display patterns print as written.
  static const DateTimeFormatInfo& CurrentInfo();
};

namespace DateTimeFormat {

// How the value being formatted relates to UTC; decides the "K" specifier and the
// conversions of the "r" and "u" standard formats.
enum class Kind { WithOffset, Utc, Local, Unspecified };

struct Value {
  std::int64_t clockTicks = 0;  // clock time, ticks from 0001-01-01
  TimeSpan offset;              // offset from UTC shown by "z" and "K"
  Kind kind = Kind::WithOffset;
};

// Formats with a custom format ("yyyy/MM/dd", quoted literals, '\' escapes, "%c") or a
// one-letter standard format (d D f F g G M o r s t T u y). An empty format gives the
// general form: "G", followed by " zzz" for values with an offset. Malformed formats
// throw FormatException.
std::string Format(const Value& value, std::string_view format, const DateTimeFormatInfo& info);

// Reads "y-M-d" or "y/M/d" (four-digit year), optionally followed by a time of day
// "H:mm" or "H:mm:ss[.fffffff]" after a space or 'T', optionally followed by a zone
// designator ("Z" or +hh[:mm]); surrounding white space is allowed. Gives the clock
// time as written (a zone is accepted but not applied); false for anything else.
bool TryParse(std::string_view text, std::int64_t& clockTicks);

}  // namespace DateTimeFormat
}  // namespace System
