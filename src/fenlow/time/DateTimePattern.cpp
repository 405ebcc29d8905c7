/*
 * Maps each display pattern to its format text through one switch, which the enumeration's values
 * and stray integers alike pass through.
 */
#include "fenlow/time/DateTimePattern.h"

namespace Fenlow::DateTimePatternExtensions {

std::string_view ToFormat(DateTimePattern self) {
  switch (self) {
    case DateTimePattern::YMD_HM: return "yyyy/MM/dd HH:mm";
    case DateTimePattern::YMD__: return "yyyy/MM/dd";
    case DateTimePattern::YMDj_HMS: return "yyyy年M月d日 HH:mm:ss";
    case DateTimePattern::YMDj_HM: return "yyyy年M月d日 HH:mm";
    case DateTimePattern::YMDj__: return "yyyy年M月d日";
    case DateTimePattern::MD_HM: return "MM/dd HH:mm";
    case DateTimePattern::__HMS: return "HH:mm:ss";
    case DateTimePattern::__HM: return "HH:mm";
    // YMD_HMS has no case of its own; it and out-of-range values, such as 9, land here.
    default: return "yyyy/MM/dd HH:mm:ss";
  }
}

}  // namespace Fenlow::DateTimePatternExtensions
