#include "fenlow/time/DateTimeFormat.h"

#include "system/Exceptions.h"

namespace System {

const DateTimeFormatInfo& DateTimeFormatInfo::InvariantInfo() {
  static const DateTimeFormatInfo info;
  return info;
}

const DateTimeFormatInfo& DateTimeFormatInfo::CurrentInfo() { return InvariantInfo(); }

namespace DateTimeFormat {

std::string Format(const Value&, std::string_view, const DateTimeFormatInfo&) {
  throw NotImplementedException("date-time formatting");
}

bool TryParse(std::string_view, std::int64_t&) { return false; }

}  // namespace DateTimeFormat
}  // namespace System
