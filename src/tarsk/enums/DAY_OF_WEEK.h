/*
 * Numbers the weekdays from Sunday at 0 to Saturday at 6, as tm_wday does in C.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(DAY_OF_WEEK, std::int32_t,
            SUNDAY = 0, MONDAY = 1, TUESDAY = 2, WEDNESDAY = 3, THURSDAY = 4, FRIDAY = 5, SATURDAY = 6);
using DayOfWeekComparer = EnumComparer<DAY_OF_WEEK>;

}  // namespace Tarsk
