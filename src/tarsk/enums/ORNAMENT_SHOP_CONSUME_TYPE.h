/*
 * Numbers what an ornament shop entry consumes; GEM and CHARGE_GEM are separate values, and zero
 * means nothing is set.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ORNAMENT_SHOP_CONSUME_TYPE, std::int32_t,
            NONE = 0, GEM = 1, CHARGE_GEM = 2, POINT = 3, ITEM = 4, USER_RANK = 5);
using OrnamentShopConsumeTypeComparer = EnumComparer<ORNAMENT_SHOP_CONSUME_TYPE>;

}  // namespace Tarsk
