/*
 * Numbers the places where a reward can be handed out, seventeen in all after NONE. The values run
 * without gaps but not fully alphabetically, since COMMON leads and NOTICE closes the list.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(REWARD_SCENE, std::int32_t,
            NONE = 0, COMMON = 1, BILLING_PRODUCT = 2, EVENT_BINGO = 3, EVENT_HOMEWORK = 4, EVENT_POINT = 5,
            EVENT_SCORE_RANKING = 6, EXCHANGE_ITEM = 7, GROUP_LEVEL = 8, LIVE_MISSION = 9, LIVE_RANKING = 10,
            LOGIN_BONUS = 11, LOTTERY = 12, MISSION = 13, SHOP = 14, STORY = 15, USER_RANK = 16, NOTICE = 17);
using RewardSceneComparer = EnumComparer<REWARD_SCENE>;

}  // namespace Tarsk
