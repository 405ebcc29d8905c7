/*
 * Tells whether a daily drop effect in multiplayer targets COIN or ITEM, with NONE for no target.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MULTI_DAILY_DROP_EFFECT_TARGET_CATEGORY, std::int32_t, NONE = 0, COIN = 1, ITEM = 2);
using MultiDailyDropEffectTargetCategoryComparer = EnumComparer<MULTI_DAILY_DROP_EFFECT_TARGET_CATEGORY>;

}  // namespace Tarsk
