/*
 * Numbers five stage positions from CENTER = 0, so a zero-initialized value is a real position.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_POSITION, std::int32_t, CENTER = 0, LEFT = 1, RIGHT = 2, LEFT_BACK = 3, RIGHT_BACK = 4);
using LivePositionComparer = EnumComparer<LIVE_POSITION>;

}  // namespace Tarsk
