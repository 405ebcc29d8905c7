/*
 * Tells the two kinds of ornament effect apart, power or reward, with zero as none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ORNAMENT_EFFECT_TYPE, std::int32_t, NONE = 0, POWER_UP = 1, REWARD_UP = 2);
using OrnamentEffectTypeComparer = EnumComparer<ORNAMENT_EFFECT_TYPE>;

}  // namespace Tarsk
