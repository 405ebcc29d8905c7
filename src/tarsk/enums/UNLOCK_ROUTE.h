/*
 * Numbers the reward routes that unlock something; zero is a real route, not none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(UNLOCK_ROUTE, std::int32_t, GROUP_LEVEL_REWARD = 0, STORY_PART_REWARD = 1, MISSION_REWARD = 2);
using UnlockRouteComparer = EnumComparer<UNLOCK_ROUTE>;

}  // namespace Tarsk
