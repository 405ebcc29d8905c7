/*
 * Holds one wallpaper condition for memberships, CONTINUING_COUNT = 1, and NONE for the absence of
 * a condition.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MEMBERSHIP_WALLPAPER_CONDITION_TYPE, std::int32_t, NONE = 0, CONTINUING_COUNT = 1);
using MembershipWallpaperConditionTypeComparer = EnumComparer<MEMBERSHIP_WALLPAPER_CONDITION_TYPE>;

}  // namespace Tarsk
