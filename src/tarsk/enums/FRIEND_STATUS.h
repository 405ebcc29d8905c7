/*
 * Numbers the states of a friend relation, with FRIEND_SEARCH = 4 next to the request states.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(FRIEND_STATUS, std::int32_t, NONE = 0, REQUEST = 1, PENDING = 2, FRIEND = 3, FRIEND_SEARCH = 4);
using FriendStatusComparer = EnumComparer<FRIEND_STATUS>;

}  // namespace Tarsk
