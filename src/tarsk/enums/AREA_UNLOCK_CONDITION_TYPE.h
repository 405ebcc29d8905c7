/*
 * Numbers two unlock conditions, a read story and a user rank, with 0 for none.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(AREA_UNLOCK_CONDITION_TYPE, std::int32_t, NONE = 0, STORY_READ = 1, USER_RANK = 2);
using AreaUnlockConditionTypeComparer = EnumComparer<AREA_UNLOCK_CONDITION_TYPE>;

}  // namespace Tarsk
