/*
 * Names the subscription kinds; MEMBERSHIP is the one value besides the unset zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SUBSCRIPTION_TYPE, std::int32_t, NONE = 0, MEMBERSHIP = 1);
using SubscriptionTypeComparer = EnumComparer<SUBSCRIPTION_TYPE>;

}  // namespace Tarsk
