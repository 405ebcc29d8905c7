/*
 * Names the target of a skill's sub effect; PERFECT is the single real choice.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SKILL_SUB_TARGET_TYPE, std::int32_t, NONE = 0, PERFECT = 1);
using SkillSubTargetTypeComparer = EnumComparer<SKILL_SUB_TARGET_TYPE>;

}  // namespace Tarsk
