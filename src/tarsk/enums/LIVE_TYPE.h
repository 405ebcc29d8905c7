/*
 * Numbers the kinds of live from zero without a NONE member, so a zero-initialized value means
 * FREE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_TYPE, std::int32_t,
            FREE = 0, COOP = 1, VS = 2, EVENT = 3, EVENT_HOMEWORK = 4, LIMITED = 5, REHEARSAL = 6, STAR = 7);
using LiveTypeComparer = EnumComparer<LIVE_TYPE>;

}  // namespace Tarsk
