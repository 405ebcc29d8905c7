/*
 * Orders tutorial progress in steps of ten, so larger means further along; the numbers differ from
 * those of TUTORIAL_STEP.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(TUTORIAL_PROGRESS, std::int32_t,
            NONE = 0, ADV_1 = 10, FAVORITE_GROUP = 20, ADV_2 = 30, FAVORITE_MEMBER = 40, GACHA = 50, LIVE = 60,
            ADV_3 = 70, PLAYER_NAME = 80, ADV_4 = 90, HOME_CHAT = 100, CHAT = 110, HOME = 120, END = 130);
using TutorialProgressComparer = EnumComparer<TUTORIAL_PROGRESS>;

}  // namespace Tarsk
