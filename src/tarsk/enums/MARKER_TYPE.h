/*
 * Numbers the marker kinds TAP, FLICK, LONG and SKILL from 1, after NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MARKER_TYPE, std::int32_t, NONE = 0, TAP = 1, FLICK = 2, LONG = 3, SKILL = 4);
using MarkerTypeComparer = EnumComparer<MARKER_TYPE>;

}  // namespace Tarsk
