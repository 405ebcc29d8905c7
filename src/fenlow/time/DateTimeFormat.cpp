/*
 * Writes and reads date-time texts. Format maps an empty or one-letter format to a full pattern
 * and hands any longer one on unchanged; FormatCustom then walks the pattern once, appending to a
 * shared output string. Formats that must have UTC pass the value through ToUniversal first.
 * Reading goes the other way: TryParse moves a Reader cursor through date, time and zone in that
 * order and reports failure by returning false, whereas formatting throws.
 */
#include "fenlow/time/DateTimeFormat.h"

#include <cstdio>

#include "fenlow/time/Calendar.h"
#include "system/Exceptions.h"

namespace System {

const DateTimeFormatInfo& DateTimeFormatInfo::InvariantInfo() {
  // Built once on first use and kept until the program ends, so callers may hold the reference.
  static const DateTimeFormatInfo info;
  return info;
}

const DateTimeFormatInfo& DateTimeFormatInfo::CurrentInfo() { return InvariantInfo(); }

namespace DateTimeFormat {

namespace {

[[noreturn]] void BadFormat() { throw FormatException("Input string was not in a correct format."); }

void AppendNumber(std::string& out, std::int64_t value, int minDigits) {
  char buf[32];
  const int n = std::snprintf(buf, sizeof buf, "%0*lld", minDigits, static_cast<long long>(value));
  out.append(buf, static_cast<std::size_t>(n));
}

// Length of the run of equal characters starting at pos. It is at least 1, so the formatting loop
// always moves forward.
int RepeatCount(std::string_view format, std::size_t pos) {
  std::size_t end = pos + 1;
  while (end < format.size() && format[end] == format[pos]) ++end;
  return static_cast<int>(end - pos);
}

// "+9", "+09" or "+09:00" for one, two or more 'z'.
void AppendOffset(std::string& out, TimeSpan offset, int length, const DateTimeFormatInfo& info) {
  // The sign is written first and then removed, so that division and remainder work on a positive
  // number: -330 minutes gives '-', 330 / 60 = 5 and 330 % 60 = 30, hence "-05:30".
  std::int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
  out += minutes < 0 ? '-' : '+';
  if (minutes < 0) minutes = -minutes;
  AppendNumber(out, minutes / 60, length == 1 ? 1 : 2);
  if (length >= 3) {
    out += info.TimeSeparator;
    AppendNumber(out, minutes % 60, 2);
  }
}

// Appends a quoted literal starting at format[pos] (the quote); returns its length.
std::size_t AppendQuoted(std::string& out, std::string_view format, std::size_t pos) {
  const char quote = format[pos];
  std::size_t i = pos + 1;
  // Only the same quote character closes the literal, so a double quote may stand inside single
  // quotes. A backslash takes the next character as it is, even a quote; a literal left open is a
  // format error.
  while (i < format.size() && format[i] != quote) {
    if (format[i] == '\\') {
      if (++i >= format.size()) BadFormat();
    }
    out += format[i++];
  }
  if (i >= format.size()) BadFormat();
  return i + 1 - pos;
}

// Each case sets length to the number of format characters it used, and the loop end advances by
// that amount. A case that consumes more than one character must set it, or the rest would be read
// again as specifiers.
void FormatCustom(std::string& out, const Value& value, std::string_view format, const DateTimeFormatInfo& info) {
  const Calendar::Fields f = Calendar::Split(value.clockTicks);
  std::size_t i = 0;
  while (i < format.size()) {
    const char c = format[i];
    int length = 1;
    switch (c) {
      case 'g':
        length = RepeatCount(format, i);
        out += "A.D.";
        break;
      case 'h':
        length = RepeatCount(format, i);
        // Twelve-hour clock: 17 gives 5, while 0 and 12 both give 12.
        AppendNumber(out, f.hour % 12 == 0 ? 12 : f.hour % 12, length == 1 ? 1 : 2);
        break;
      case 'H':
        length = RepeatCount(format, i);
        AppendNumber(out, f.hour, length == 1 ? 1 : 2);
        break;
      case 'm':
        length = RepeatCount(format, i);
        AppendNumber(out, f.minute, length == 1 ? 1 : 2);
        break;
      case 's':
        length = RepeatCount(format, i);
        AppendNumber(out, f.second, length == 1 ? 1 : 2);
        break;
      case 'f':
      case 'F': {
        length = RepeatCount(format, i);
        if (length > 7) BadFormat();
        std::int64_t fraction = f.fraction;
        // The fraction holds seven digits, so each missing letter drops one from the right without
        // rounding: 1,234,500 with "fff" loses four and leaves 123.
        for (int k = length; k < 7; ++k) fraction /= 10;
        std::string digits;
        AppendNumber(digits, fraction, length);
        // 'F' differs from 'f' only by trimming trailing zeros: 1234500 becomes 12345, and a zero
        // fraction becomes nothing.
        if (c == 'F') {
          while (!digits.empty() && digits.back() == '0') digits.pop_back();
          // An empty fraction also drops the decimal point written before it.
          if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
        }
        out += digits;
        break;
      }
      case 't': {
        length = RepeatCount(format, i);
        const std::string& designator = f.hour < 12 ? info.AMDesignator : info.PMDesignator;
        if (length == 1) {
          // The first byte may only be taken from a designator that has one; an empty designator
          // prints nothing.
          if (!designator.empty()) out += designator.front();
        } else {
          out += designator;
        }
        break;
      }
      case 'd':
        length = RepeatCount(format, i);
        if (length <= 2) {
          AppendNumber(out, f.day, length);
        } else {
          const auto wd = static_cast<std::size_t>(Calendar::GetDayOfWeek(value.clockTicks));
          out += length == 3 ? info.AbbreviatedDayNames[wd] : info.DayNames[wd];
        }
        break;
      case 'M':
        length = RepeatCount(format, i);
        if (length <= 2) {
          AppendNumber(out, f.month, length);
        } else {
          const auto m = static_cast<std::size_t>(f.month - 1);
          out += length == 3 ? info.AbbreviatedMonthNames[m] : info.MonthNames[m];
        }
        break;
      case 'y':
        length = RepeatCount(format, i);
        if (length <= 2) {
          AppendNumber(out, f.year % 100, length);
        } else {
          AppendNumber(out, f.year, length);
        }
        break;
      case 'z':
        length = RepeatCount(format, i);
        AppendOffset(out, value.offset, length, info);
        break;
      case 'K':
        // 'K' shows how the value relates to UTC: 'Z' for Utc, nothing for Unspecified, and the
        // offset in "zzz" form for the other kinds.
        if (value.kind == Kind::Utc) {
          out += 'Z';
        } else if (value.kind != Kind::Unspecified) {
          AppendOffset(out, value.offset, 3, info);
        }
        break;
      case ':':
        out += info.TimeSeparator;
        break;
      case '/':
        out += info.DateSeparator;
        break;
      case '\'':
      case '"':
        length = static_cast<int>(AppendQuoted(out, format, i));
        break;
      case '%':
        // "%c": the single specifier c.
        if (i + 1 >= format.size() || format[i + 1] == '%') BadFormat();
        // Calling FormatCustom directly keeps a lone letter a custom specifier: "%d" prints the
        // day 5, where "d" alone would be the short date. The check above rejects a second '%', so
        // the recursion goes one level deep.
        FormatCustom(out, value, format.substr(i + 1, 1), info);
        length = 2;
        break;
      case '\\':
        if (i + 1 >= format.size()) BadFormat();
        // Copies one byte. Further bytes of a multi-byte UTF-8 character reach the default case
        // and are copied there.
        out += format[i + 1];
        length = 2;
        break;
      default:
        out += c;
        break;
    }
    i += static_cast<std::size_t>(length);
  }
}

// Moves the clock time to UTC by subtracting the offset: 17:08:09 at -05:30 becomes 22:38:09. A
// value near either end of the calendar can leave the range, hence the check.
Value ToUniversal(Value value) {
  if (value.kind != Kind::Utc) {
    value.clockTicks -= value.offset.Ticks();
    if (!Calendar::InRange(value.clockTicks)) throw ArgumentOutOfRangeException("The UTC time is out of range.");
  }
  value.offset = TimeSpan::Zero();
  value.kind = Kind::Utc;
  return value;
}

}  // namespace

std::string Format(const Value& value, std::string_view format, const DateTimeFormatInfo& info) {
  // Calendar::Split requires ticks in range, so this must come before any formatting.
  if (!Calendar::InRange(value.clockTicks)) throw ArgumentOutOfRangeException("The date-time is out of range.");
  std::string out;
  if (format.empty()) {
    FormatCustom(out, value, info.ShortDatePattern + " " + info.LongTimePattern, info);
    if (value.kind == Kind::WithOffset) FormatCustom(out, value, " zzz", info);
    return out;
  }
  // Two or more characters are always a custom pattern, so "dd" is the day number although "d" is
  // a standard format.
  if (format.size() > 1) {
    FormatCustom(out, value, format, info);
    return out;
  }
  const DateTimeFormatInfo& invariant = DateTimeFormatInfo::InvariantInfo();
  switch (format[0]) {
    case 'd': FormatCustom(out, value, info.ShortDatePattern, info); break;
    case 'D': FormatCustom(out, value, info.LongDatePattern, info); break;
    case 'f': FormatCustom(out, value, info.LongDatePattern + " " + info.ShortTimePattern, info); break;
    case 'F': FormatCustom(out, value, info.FullDateTimePattern, info); break;
    case 'g': FormatCustom(out, value, info.ShortDatePattern + " " + info.ShortTimePattern, info); break;
    case 'G': FormatCustom(out, value, info.ShortDatePattern + " " + info.LongTimePattern, info); break;
    case 'm':
    case 'M': FormatCustom(out, value, info.MonthDayPattern, info); break;
    case 'o':
    case 'O': FormatCustom(out, value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK", invariant); break;
    case 'r':
    case 'R': {
      // Only values carrying an explicit offset are converted; the other kinds print their clock
      // time as stored.
      const Value v = value.kind == Kind::WithOffset ? ToUniversal(value) : value;
      // The quotes around GMT keep its 'M' from being read as the month specifier.
      FormatCustom(out, v, "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'", invariant);
      break;
    }
    case 's': FormatCustom(out, value, "yyyy'-'MM'-'dd'T'HH':'mm':'ss", invariant); break;
    case 't': FormatCustom(out, value, info.ShortTimePattern, info); break;
    case 'T': FormatCustom(out, value, info.LongTimePattern, info); break;
    case 'u': {
      const Value v = value.kind == Kind::WithOffset ? ToUniversal(value) : value;
      FormatCustom(out, v, "yyyy'-'MM'-'dd HH':'mm':'ss'Z'", invariant);
      break;
    }
    case 'U':
      // Values with an explicit offset are refused here; the other kinds are converted to UTC
      // before printing.
      if (value.kind == Kind::WithOffset) BadFormat();
      FormatCustom(out, ToUniversal(value), info.FullDateTimePattern, info);
      break;
    case 'y':
    case 'Y': FormatCustom(out, value, info.YearMonthPattern, info); break;
    default: BadFormat();
  }
  return out;
}

namespace {

// A forward cursor over the text. It keeps a view and not a copy, so the text must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view text) : m_Text(text) {}
  bool AtEnd() const { return m_Pos >= m_Text.size(); }
  char Peek() const { return AtEnd() ? '\0' : m_Text[m_Pos]; }
  bool Take(char c) {
    // The end is tested separately because Peek returns '\0' there, which could also be a real
    // character of the text.
    if (AtEnd() || Peek() != c) return false;
    ++m_Pos;
    return true;
  }
  bool SkipSpaces() {
    const std::size_t start = m_Pos;
    while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\r' || Peek() == '\n')) ++m_Pos;
    return m_Pos != start;
  }
  // Reads minDigits..maxDigits decimal digits; on failure nothing is consumed.
  bool Number(int minDigits, int maxDigits, int& value) {
    // Remembered so that a failed read can be undone; ReadZone relies on this when the minutes are
    // absent.
    const std::size_t start = m_Pos;
    int count = 0;
    value = 0;
    while (count < maxDigits && !AtEnd() && Peek() >= '0' && Peek() <= '9') {
      value = value * 10 + (m_Text[m_Pos++] - '0');
      ++count;
    }
    if (count >= minDigits) return true;
    m_Pos = start;
    value = 0;
    return false;
  }
  // Ticks of ".ddd…": up to seven digits kept, any further ones dropped.
  bool Fraction(std::int64_t& ticks) {
    int count = 0;
    ticks = 0;
    while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
      const int digit = m_Text[m_Pos++] - '0';
      if (count < 7) ticks = ticks * 10 + digit;
      ++count;
    }
    // Pads short fractions to seven digits, so ".5" becomes 5,000,000 ticks.
    for (int k = count; k < 7; ++k) ticks *= 10;
    return count > 0;
  }

 private:
  std::string_view m_Text;
  std::size_t m_Pos = 0;
};

bool ReadTime(Reader& r, std::int64_t& ticks) {
  int hour = 0, minute = 0, second = 0;
  std::int64_t fraction = 0;
  if (!r.Number(1, 2, hour) || !r.Take(':') || !r.Number(1, 2, minute)) return false;
  // Seconds are optional, and a fraction is only accepted after them. A colon or point with no
  // digits behind it fails.
  if (r.Take(':')) {
    if (!r.Number(1, 2, second)) return false;
    if (r.Take('.') && !r.Fraction(fraction)) return false;
  }
  if (!Calendar::TryTimeToTicks(hour, minute, second, ticks)) return false;
  ticks += fraction;
  return true;
}

// "Z" or +hh, +hhmm, +hh:mm (at most 14 hours); read and discarded.
bool ReadZone(Reader& r) {
  if (r.Take('Z') || r.Take('z')) return true;
  if (!r.Take('+') && !r.Take('-')) return false;
  int hours = 0, minutes = 0;
  if (!r.Number(2, 2, hours)) return false;
  const bool colon = r.Take(':');
  // Minutes may be left out only when no colon announced them: "+08" and "+0800" pass, "+08:"
  // fails.
  if (!r.Number(2, 2, minutes) && colon) return false;
  return hours * 60 + minutes <= 14 * 60 && minutes < 60;
}

}  // namespace

bool TryParse(std::string_view text, std::int64_t& clockTicks) {
  Reader r(text);
  r.SkipSpaces();
  int year = 0, month = 0, day = 0;
  if (!r.Number(4, 4, year)) return false;
  const char separator = r.Peek();
  // The first separator fixes the second, so "2024-03/05" is rejected.
  if ((separator != '-' && separator != '/') || !r.Take(separator)) return false;
  if (!r.Number(1, 2, month) || !r.Take(separator) || !r.Number(1, 2, day)) return false;
  std::int64_t date = 0;
  if (!Calendar::TryDateToTicks(year, month, day, date)) return false;

  std::int64_t time = 0;
  // 'T' must be followed by a time. After white space a time is read only if a digit comes next,
  // so "2024-03-05 Z" goes straight on to the zone.
  if (r.Take('T')) {
    if (!ReadTime(r, time)) return false;
  } else if (r.SkipSpaces() && r.Peek() >= '0' && r.Peek() <= '9') {
    if (!ReadTime(r, time)) return false;
  }
  r.SkipSpaces();
  if (!r.AtEnd()) {
    if (!ReadZone(r)) return false;
    r.SkipSpaces();
    if (!r.AtEnd()) return false;
  }
  // Written only on success, so a failed parse leaves the caller's value untouched. The time is
  // less than one day, so the sum stays in the calendar range.
  clockTicks = date + time;
  return true;
}

}  // namespace DateTimeFormat
}  // namespace System
