/*
 * Numbers the exchange kinds; ExchangeTypeExtensions uses these values as table indexes, so
 * renumbering them shifts its labels.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(EXCHANGE_TYPE, std::int32_t, NONE = 0, POINT = 1, EVENT = 2, TICKET = 3, ITEM = 4);
using ExchangeTypeComparer = EnumComparer<EXCHANGE_TYPE>;

}  // namespace Tarsk
