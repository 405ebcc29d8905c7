/*
 * Sorts items into nine categories besides NONE; TICKET = 1 and LOTTERY_TICKET = 9 are separate,
 * as are the two card reinforcement categories.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ITEM_CATEGORY, std::int32_t,
            NONE = 0, TICKET = 1, MUSIC_EXCHANGE = 2, CARD_EVOLVE = 3, CARD_REINFORCE = 4, CARD_REINFORCE_SKILL = 5,
            EPISODE_UNLOCK = 6, GROUP_REINFORCE = 7, STAMINA_RECOVER = 8, LOTTERY_TICKET = 9);
using ItemCategoryComparer = EnumComparer<ITEM_CATEGORY>;

}  // namespace Tarsk
