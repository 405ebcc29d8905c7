/*
 * Tells PREMIUM, STEP_UP and BOX lotteries apart, with zero for no type.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LOTTERY_TYPE, std::int32_t, NONE = 0, PREMIUM = 1, STEP_UP = 2, BOX = 3);
using LotteryTypeComparer = EnumComparer<LOTTERY_TYPE>;

}  // namespace Tarsk
