/*
 * Numbers the profile entries from 1 to 7, covering identity, login, live clear counts, guests and
 * friend requests, with zero as none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(PROFILE_TYPE, std::int32_t,
            NONE = 0, USER_ID = 1, LAST_LOGIN_DATE = 2, CLEAR_LIVE_NUMBER = 3, FULL_COMBO_LIVE_NUMBER = 4,
            ALL_PERFECT_LIVE_NUMBER = 5, GUEST_MEMBER = 6, FRIEND_REQUEST = 7);
using ProfileTypeComparer = EnumComparer<PROFILE_TYPE>;

}  // namespace Tarsk
