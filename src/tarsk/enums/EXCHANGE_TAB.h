/*
 * Numbers the exchange tabs MAIN and TEA, leaving zero for no tab at all.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(EXCHANGE_TAB, std::int32_t, NONE = 0, MAIN = 1, TEA = 2);
using ExchangeTabComparer = EnumComparer<EXCHANGE_TAB>;

}  // namespace Tarsk
