/*
 * Numbers the ways something can be obtained, with zero for none, and pairs the enum with its
 * comparer.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(OBTAIN_TYPE, std::int32_t,
            NONE = 0, SHOP = 1, MISSION = 2, EVENT = 3, STORY = 4, PLAYER_RANK = 5);
using ObtainTypeComparer = EnumComparer<OBTAIN_TYPE>;

}  // namespace Tarsk
