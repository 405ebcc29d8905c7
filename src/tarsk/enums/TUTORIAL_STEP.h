/*
 * Orders a second tutorial sequence by tens up to END; shared names can differ in value, as
 * PLAYER_NAME is 10 here but 80 in TUTORIAL_PROGRESS.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(TUTORIAL_STEP, std::int32_t,
            NONE = 0, PLAYER_NAME = 10, FAVORITE_MEMBER = 20, ADV_1 = 30, LIVE = 40, ADV_2 = 50, MOVIE_PROLOGUE = 60,
            SUB_LIVE = 70, SUB_BEGINNER_MISSION = 80, SUB_STORY = 90, SUB_EXCHANGE_SHOP = 100, SUB_BOXGARDEN = 110,
            SUB_GACHA = 120, END = 130);
using TutorialStepComparer = EnumComparer<TUTORIAL_STEP>;

}  // namespace Tarsk
