/*
 * Numbers the point currencies; PointTypeExtensions gives each one except NONE an icon.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(POINT_TYPE, std::int32_t, NONE = 0, COIN = 1, SEAL = 2, LIVE_STAMP = 3);
using PointTypeComparer = EnumComparer<POINT_TYPE>;

}  // namespace Tarsk
