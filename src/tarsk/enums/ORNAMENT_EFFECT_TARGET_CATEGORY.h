/*
 * Names what an ornament's effect applies to, from 1 to 6, with zero for no target, and aliases
 * the matching comparer.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ORNAMENT_EFFECT_TARGET_CATEGORY, std::int32_t,
            NONE = 0, DECK_ROLE = 1, GROUP = 2, USER_EXP = 3, COIN = 4, ITEM_CATEGORY = 5, CHARACTER = 6);
using OrnamentEffectTargetCategoryComparer = EnumComparer<ORNAMENT_EFFECT_TARGET_CATEGORY>;

}  // namespace Tarsk
