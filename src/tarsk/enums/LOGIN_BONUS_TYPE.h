/*
 * Numbers the login bonus kinds from NORMAL = 1 to SUBSCRIPTION = 6, with NONE as the zero value.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LOGIN_BONUS_TYPE, std::int32_t,
            NONE = 0, NORMAL = 1, STARTUP = 2, COMEBACK = 3, CALENDAR = 4, EVENT = 5, SUBSCRIPTION = 6);
using LoginBonusTypeComparer = EnumComparer<LOGIN_BONUS_TYPE>;

}  // namespace Tarsk
