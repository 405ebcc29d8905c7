/*
 * Classes movie screens as STANDARD or WIDE, with zero when neither is set.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MOVIE_SCREEN_TYPE, std::int32_t, NONE = 0, STANDARD = 1, WIDE = 2);
using MovieScreenTypeComparer = EnumComparer<MOVIE_SCREEN_TYPE>;

}  // namespace Tarsk
