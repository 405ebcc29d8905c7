/*
 * Tells ALL from HOME for character stands; a zero value means ALL, not nothing.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(CHARACTER_STAND_DISP_TYPE, std::int32_t, ALL = 0, HOME = 1);
using CharacterStandDispTypeComparer = EnumComparer<CHARACTER_STAND_DISP_TYPE>;

}  // namespace Tarsk
