/*
 * Numbers six kinds of things to consume, keeping GEM and CHARGE_GEM as separate values.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(CONSUME_TYPE, std::int32_t,
            NONE = 0, GEM = 1, CHARGE_GEM = 2, CARD = 3, ITEM = 4, POINT = 5, EVENT_POINT = 6);
using ConsumeTypeComparer = EnumComparer<CONSUME_TYPE>;

}  // namespace Tarsk
