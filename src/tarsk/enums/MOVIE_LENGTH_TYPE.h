/*
 * Classes movies as SHORT or LONG, with zero for no class at all.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MOVIE_LENGTH_TYPE, std::int32_t, NONE = 0, SHORT = 1, LONG = 2);
using MovieLengthTypeComparer = EnumComparer<MOVIE_LENGTH_TYPE>;

}  // namespace Tarsk
