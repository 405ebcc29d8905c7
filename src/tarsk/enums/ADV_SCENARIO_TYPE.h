/*
 * Numbers ten scenario kinds from 0 to 9; there is no NONE, so a zero value means MAIN.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ADV_SCENARIO_TYPE, std::int32_t,
            MAIN = 0, SUB = 1, CARD = 2, MINI_CHARA = 3, SYSTEM = 4, EVENT = 5, NOTICE = 6, EPISODE = 7,
            TUTORIAL = 8, DEBUG = 9);
using AdvScenarioTypeComparer = EnumComparer<ADV_SCENARIO_TYPE>;

}  // namespace Tarsk
