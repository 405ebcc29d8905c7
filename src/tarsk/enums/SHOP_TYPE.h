/*
 * Numbers the shop kinds, keeping OTHER at 3 distinct from the unset zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SHOP_TYPE, std::int32_t, NONE = 0, MUSIC_STORE = 1, VARIETY_STORE = 2, OTHER = 3);
using ShopTypeComparer = EnumComparer<SHOP_TYPE>;

}  // namespace Tarsk
