/*
 * Lists what an evolve item condition can refer to, from CARD_ID = 1 to RARITY = 5, with NONE as
 * zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(EVOLVE_ITEM_CONDITION_TYPE, std::int32_t,
            NONE = 0, CARD_ID = 1, CARD_TYPE = 2, CHARACTER_ID = 3, BAND_CATEGORY = 4, RARITY = 5);
using EvolveItemConditionTypeComparer = EnumComparer<EVOLVE_ITEM_CONDITION_TYPE>;

}  // namespace Tarsk
