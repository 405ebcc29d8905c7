/*
 * Orders the difficulty levels upwards from NORMAL = 1 to MASTER = 4, after NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_LEVEL, std::int32_t, NONE = 0, NORMAL = 1, HARD = 2, EXPERT = 3, MASTER = 4);
using LiveLevelComparer = EnumComparer<LIVE_LEVEL>;

}  // namespace Tarsk
