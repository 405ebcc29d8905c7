/*
 * Numbers which attribute is raised, using the same names and numbers as SKILL_CARD_TYPE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(STATUS_UP_TYPE, std::int32_t, NONE = 0, SMILE = 1, PURE = 2, COOL = 3, ALL = 4);
using StatusUpTypeComparer = EnumComparer<STATUS_UP_TYPE>;

}  // namespace Tarsk
