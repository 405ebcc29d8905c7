/*
 * Numbers the reset periods from daily to monthly, with zero for no reset.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(TIME_RESET_TYPE, std::int32_t, NONE = 0, DAILY = 1, WEEKLY = 2, MONTHLY = 3);
using TimeResetTypeComparer = EnumComparer<TIME_RESET_TYPE>;

}  // namespace Tarsk
