/*
 * Names the thing a live condition looks at, such as CHARACTER = 1 or ITEM = 7, with NONE as zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_CONDITION_TYPE, std::int32_t,
            NONE = 0, CHARACTER = 1, GROUP = 2, CARD_TYPE = 3, CARD = 4, USER_RANK = 5, TITLE = 6, ITEM = 7);
using LiveConditionTypeComparer = EnumComparer<LIVE_CONDITION_TYPE>;

}  // namespace Tarsk
