/*
 * Sorts ornaments into three broad categories numbered from 1, with zero meaning none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ORNAMENT_CATEGORY, std::int32_t, NONE = 0, INSTRUMENT = 1, GOODS = 2, INTERIOR_EXTERIOR = 3);
using OrnamentCategoryComparer = EnumComparer<ORNAMENT_CATEGORY>;

}  // namespace Tarsk
