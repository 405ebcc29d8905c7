#pragma once
// The display formats of dates and times.

#include <cstdint>
#include <string_view>

namespace Fenlow {

enum class DateTimePattern : std::int32_t {
  YMD_HMS = 0,   // "yyyy/MM/dd HH:mm:ss"
  YMD_HM = 1,    // "yyyy/MM/dd HH:mm"
  YMD__ = 2,     // "yyyy/MM/dd"
  YMDj_HMS = 3,  // "yyyy年M月d日 HH:mm:ss"
  YMDj_HM = 4,   // "yyyy年M月d日 HH:mm"
  YMDj__ = 5,    // "yyyy年M月d日"
  MD_HM = 6,     // "MM/dd HH:mm"
  __HMS = 7,     // "HH:mm:ss"
  __HM = 8,      // "HH:mm"
};

namespace DateTimePatternExtensions {
// The custom date-time format of the pattern; values outside the enumeration give YMD_HMS's.
std::string_view ToFormat(DateTimePattern self);
}  // namespace DateTimePatternExtensions

}  // namespace Fenlow
