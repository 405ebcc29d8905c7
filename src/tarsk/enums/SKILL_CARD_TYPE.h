/*
 * Numbers the three card attributes and ALL, which is its own value, not a mask.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SKILL_CARD_TYPE, std::int32_t, NONE = 0, SMILE = 1, PURE = 2, COOL = 3, ALL = 4);
using SkillCardTypeComparer = EnumComparer<SKILL_CARD_TYPE>;

}  // namespace Tarsk
