/*
 * Numbers four card types from SMILE at 1, with NONE at 0.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(CARD_TYPE, std::int32_t, NONE = 0, SMILE = 1, PURE = 2, COOL = 3, SKILL = 4);
using CardTypeComparer = EnumComparer<CARD_TYPE>;

}  // namespace Tarsk
