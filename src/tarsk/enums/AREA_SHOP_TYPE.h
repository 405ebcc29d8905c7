/*
 * Numbers the area shop kinds from 1, keeping 0 for NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(AREA_SHOP_TYPE, std::int32_t, NONE = 0, MUSIC = 1, ORNAMENT = 2, POINT_EXCHANGE = 3);
using AreaShopTypeComparer = EnumComparer<AREA_SHOP_TYPE>;

}  // namespace Tarsk
