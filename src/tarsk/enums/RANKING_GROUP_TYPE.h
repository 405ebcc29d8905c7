/*
 * Chooses whether a ranking spans everyone or one group, with zero as unset.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(RANKING_GROUP_TYPE, std::int32_t, NONE = 0, ALL = 1, GROUP = 2);
using RankingGroupTypeComparer = EnumComparer<RANKING_GROUP_TYPE>;

}  // namespace Tarsk
