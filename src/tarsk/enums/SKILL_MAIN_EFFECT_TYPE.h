/*
 * Numbers a skill's main effects: the first three raise one attribute each, the rest act on score,
 * detection or life.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SKILL_MAIN_EFFECT_TYPE, std::int32_t,
            NONE = 0, SMILE_POW = 1, PURE_POW = 2, COOL_POW = 3, SCORE = 4, ENHANCED_DETECTION = 5,
            LIFE_RECOVERY = 6);
using SkillMainEffectTypeComparer = EnumComparer<SKILL_MAIN_EFFECT_TYPE>;

}  // namespace Tarsk
