/*
 * Numbers what sets off a skill's main effect, from 1 to 4, with zero for no trigger.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SKILL_MAIN_TRIGGER_TYPE, std::int32_t,
            NONE = 0, RHYTHM_ICON = 1, COMBO = 2, PERFECT_TAP = 3, SECOND = 4);
using SkillMainTriggerTypeComparer = EnumComparer<SKILL_MAIN_TRIGGER_TYPE>;

}  // namespace Tarsk
