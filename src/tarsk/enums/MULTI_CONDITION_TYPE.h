/*
 * Holds TOTAL_POWER = 1 as the only multiplayer condition, with NONE as zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MULTI_CONDITION_TYPE, std::int32_t, NONE = 0, TOTAL_POWER = 1);
using MultiConditionTypeComparer = EnumComparer<MULTI_CONDITION_TYPE>;

}  // namespace Tarsk
