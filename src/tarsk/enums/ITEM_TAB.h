/*
 * Numbers the tabs of the item list from ENHANCEMENT = 1 to OTHER = 5.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ITEM_TAB, std::int32_t, NONE = 0, ENHANCEMENT = 1, BOOST = 2, TICKET = 3, STAMP = 4, OTHER = 5);
using ItemTabComparer = EnumComparer<ITEM_TAB>;

}  // namespace Tarsk
