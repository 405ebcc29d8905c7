#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/data/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MISSION_TYPE, std::int32_t,
            NONE = 0, MAIN = 1, DAILY = 2, WEEKLY = 3, EVENT = 4, EVENT_DAILY = 5, BINGO = 6, CHAT = 7,
            SUBSCRIPTION = 8, EVENT_ICON_COLLECTION = 9, EVENT_ICON_COLLECTION_DAILY = 10, EVENT_MULTI = 11,
            EVENT_MULTI_DAILY = 12, EVENT_SOLO_POINT = 13, EVENT_SOLO_POINT_DAILY = 14, CAMPAIGN_DAILY_1 = 15,
            CAMPAIGN_1 = 16, CAMPAIGN_DAILY_2 = 17, CAMPAIGN_2 = 18, CAMPAIGN_DAILY_3 = 19, CAMPAIGN_3 = 20,
            USER_BIRTHDAY_CHAT = 21, EVENT_STAR = 22, EVENT_STAR_DAILY = 23, CAMPAIGN_DAILY_4 = 24, CAMPAIGN_4 = 25,
            CAMPAIGN_DAILY_5 = 26, CAMPAIGN_5 = 27, CAMPAIGN_DAILY_6 = 28, CAMPAIGN_6 = 29, CAMPAIGN_DAILY_7 = 30,
            CAMPAIGN_7 = 31, CAMPAIGN_DAILY_8 = 32, CAMPAIGN_8 = 33, CAMPAIGN_DAILY_9 = 34, CAMPAIGN_9 = 35);
using MissionTypeComparer = EnumComparer<MISSION_TYPE>;

}  // namespace Tarsk
