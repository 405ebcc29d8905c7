/*
 * Numbers the kinds of event from NONE = 0 to STAR = 4, with a comparer for keyed containers.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(EVENT_TYPE, std::int32_t,
            NONE = 0, ICON_COLLECTION = 1, SOLO_POINT = 2, MULTI_RANKING = 3, STAR = 4);
using EventTypeComparer = EnumComparer<EVENT_TYPE>;

}  // namespace Tarsk
