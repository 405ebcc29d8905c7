/*
 * Numbers what using an item does; CARD_EVOLVE = 8 and its three SUB members, 11 to 13, are not
 * adjacent, so a range test would also catch the tickets between.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ITEM_EFFECT_TYPE, std::int32_t,
            NONE = 0, STAMINA_RECOVER = 1, STAMINA_RECOVER_MAX = 2, OBTAIN_CARD_EXP = 3, OBTAIN_CARD_SKILL_EXP = 4,
            OBTAIN_GROUP_EXP = 5, LOTTERY_TICKET = 6, MUSIC_PRICE = 7, CARD_EVOLVE = 8, LIVE_TICKET = 9,
            SKIP_TICKET = 10, CARD_EVOLVE_SUB_1 = 11, CARD_EVOLVE_SUB_2 = 12, CARD_EVOLVE_SUB_3 = 13);
using ItemEffectTypeComparer = EnumComparer<ITEM_EFFECT_TYPE>;

}  // namespace Tarsk
