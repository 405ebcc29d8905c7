/*
 * Numbers the player milestones that are tracked, from 1 to 7; BILLING and FIRST_CHARGE are
 * separate values, and zero means none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(TRACKING_TYPE, std::int32_t,
            NONE = 0, NAME_SELECTION = 1, END_OF_TUTORIAL = 2, DAILY_LOGIN_BONUS = 3, BILLING = 4, FIRST_CHARGE = 5,
            PLAYER_RANK = 6, END_OF_SCENARIO = 7);
using TrackingTypeComparer = EnumComparer<TRACKING_TYPE>;

}  // namespace Tarsk
