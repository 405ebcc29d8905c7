/*
 * Follows a mission from PROGRESS through CLEAR to RECEIVED in increasing numbers, after NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MISSION_STATUS, std::int32_t, NONE = 0, PROGRESS = 1, CLEAR = 2, RECEIVED = 3);
using MissionStatusComparer = EnumComparer<MISSION_STATUS>;

}  // namespace Tarsk
