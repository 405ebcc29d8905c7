/*
 * Marks a multiplayer live that ended with too many misses or a low great-and-perfect ratio; NONE
 * is zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MULTI_LIVE_END_STATUS, std::int32_t,
            NONE = 0, MISS_RATIO_PENALTY_STATUS = 1, GREAT_PERFECT_LOW_RATIO_STATUS = 2);
using MultiLiveEndStatusComparer = EnumComparer<MULTI_LIVE_END_STATUS>;

}  // namespace Tarsk
