/*
 * Tells apart the ways of giving, including INTO_GIFT = 3 and the refusal REJECTED = 4.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(GIVE_TYPE, std::int32_t, NONE = 0, GIFT = 1, DIRECT = 2, INTO_GIFT = 3, REJECTED = 4);
using GiveTypeComparer = EnumComparer<GIVE_TYPE>;

}  // namespace Tarsk
