/*
 * Numbers the five plate colors from 1, so a zero-initialized value reads as NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(PLATE_COLOR, std::int32_t, NONE = 0, BLUE = 1, GREEN = 2, PURPLE = 3, RED = 4, YELLOW = 5);
using PlateColorComparer = EnumComparer<PLATE_COLOR>;

}  // namespace Tarsk
