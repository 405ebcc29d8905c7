/*
 * Numbers the navigation conditions from HAS_POINT = 0 without a NONE member, so zero is a real
 * condition.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(NAVIGATION_CONDITION_TYPE, std::int32_t,
            HAS_POINT = 0, HAS_ITEM = 1, LIVE_CLEAR_COUNT = 2, USER_RANK = 3);
using NavigationConditionTypeComparer = EnumComparer<NAVIGATION_CONDITION_TYPE>;

}  // namespace Tarsk
