/*
 * Distinguishes items without expiry from those marked TODAY or AFTER_30_DAYS; the values are not
 * day counts.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ITEM_EXPIRE_TYPE, std::int32_t, NONE = 0, TODAY = 1, AFTER_30_DAYS = 2);
using ItemExpireTypeComparer = EnumComparer<ITEM_EXPIRE_TYPE>;

}  // namespace Tarsk
