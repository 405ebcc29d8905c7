/*
 * Gives the lottery, shop and exchange functions the fixed ids 1 to 3.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(FUNCTION_ID, std::int32_t, NONE = 0, LOTTERY = 1, SHOP = 2, EXCHANGE = 3);
using FunctionIdComparer = EnumComparer<FUNCTION_ID>;

}  // namespace Tarsk
