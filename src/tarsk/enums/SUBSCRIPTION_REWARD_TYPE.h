/*
 * Numbers the kinds of reward a subscription brings, from 1 to 3, with zero as none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SUBSCRIPTION_REWARD_TYPE, std::int32_t, NONE = 0, LOGIN_BONUS = 1, MISSION = 2, PRIVILEGE = 3);
using SubscriptionRewardTypeComparer = EnumComparer<SUBSCRIPTION_REWARD_TYPE>;

}  // namespace Tarsk
