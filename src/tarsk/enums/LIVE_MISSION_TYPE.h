/*
 * Numbers the goals of live missions; FULL_COMBO = 3 and PERFECT_FULL_COMBO = 5 are separate
 * goals, not flags.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_MISSION_TYPE, std::int32_t,
            NONE = 0, SCORE = 1, COMBO = 2, FULL_COMBO = 3, CLEAR_COUNT = 4, PERFECT_FULL_COMBO = 5);
using LiveMissionTypeComparer = EnumComparer<LIVE_MISSION_TYPE>;

}  // namespace Tarsk
