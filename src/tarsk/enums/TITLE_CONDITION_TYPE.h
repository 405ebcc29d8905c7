/*
 * Numbers the conditions that earn a title, from 1 to 7; BINGO_EVENT and BINGO_EVENT_EX count as
 * separate conditions.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(TITLE_CONDITION_TYPE, std::int32_t,
            NONE = 0, USER_RANK = 1, GROUP_LEVEL = 2, MISSION = 3, EVENT_POINT_RANKING = 4, SCORE_RANKING = 5,
            BINGO_EVENT = 6, BINGO_EVENT_EX = 7);
using TitleConditionTypeComparer = EnumComparer<TITLE_CONDITION_TYPE>;

}  // namespace Tarsk
