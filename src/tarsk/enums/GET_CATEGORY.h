/*
 * Records by which route something was obtained, from GACHA = 1 to EVOLVED = 7, with NONE as zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(GET_CATEGORY, std::int32_t,
            NONE = 0, GACHA = 1, EVENT = 2, LOGIN_BONUS = 3, EXCHANGE = 4, STORY = 5, MISSION = 6, EVOLVED = 7);
using GetCategoryComparer = EnumComparer<GET_CATEGORY>;

}  // namespace Tarsk
