/*
 * Numbers the home banner kinds from zero without a NONE member, so a zero-initialized value
 * already means LOTTERY.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(HOME_BANNER_TYPE, std::int32_t,
            LOTTERY = 0, EVENT = 1, SHOP = 2, CUSTOMIZE_SHOP = 3, NOTICE = 4, CAMPAIGN = 5, MISSION = 6, GPS = 7,
            THEATER = 8);
using HomeBannerTypeComparer = EnumComparer<HOME_BANNER_TYPE>;

}  // namespace Tarsk
