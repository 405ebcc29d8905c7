#pragma once
// The DateTime stem of the parse families, on the date-time reader of fenlow/time: a numeric
// date "yyyy-M-d" or "yyyy/M/d", optionally with a time of day and a zone designator (the
// clock time is taken as written). Header-only so that the text module does not depend on
// the time module: a caller links fenlow_time.

#include <optional>
#include <string>

#include "fenlow/text/NullableText.h"
#include "fenlow/time/DateTime.h"
#include "fenlow/time/DateTimeFormat.h"
#include "system/Exceptions.h"

namespace Fenlow::StringExtensions {

inline std::optional<System::DateTime> ToDateTimeOrNull(NullableText self) {
  std::int64_t ticks = 0;
  if (self.IsNull() || !System::DateTimeFormat::TryParse(self.Value(), ticks)) return std::nullopt;
  return System::DateTime(ticks);
}

inline bool IsDateTime(NullableText self) { return ToDateTimeOrNull(self).has_value(); }

inline System::DateTime ToDateTime(NullableText self) {
  if (self.IsNull()) throw System::ArgumentNullException("Value cannot be null. (Parameter 's')");
  if (auto value = ToDateTimeOrNull(self)) return *value;
  throw System::FormatException("String '" + std::string(self.Value().substr(0, 100)) + "' was not recognized as a valid DateTime.");
}

// The zero date (0001-01-01 00:00:00) when defaultValue is omitted.
inline System::DateTime ToDateTimeOrDefault(NullableText self, System::DateTime defaultValue = System::DateTime()) {
  return ToDateTimeOrNull(self).value_or(defaultValue);
}

}  // namespace Fenlow::StringExtensions
