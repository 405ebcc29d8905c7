/*
 * Orders card rarities so that a larger number is rarer, above NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(RARITY, std::int32_t, NONE = 0, R = 1, SR = 2, UR = 3);
using RarityComparer = EnumComparer<RARITY>;

}  // namespace Tarsk
