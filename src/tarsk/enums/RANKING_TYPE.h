/*
 * Numbers the four kinds of ranking from 1, keeping zero for no ranking.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(RANKING_TYPE, std::int32_t, NONE = 0, MEMBER = 1, POINT = 2, SCORE = 3, EMOTIONAL = 4);
using RankingTypeComparer = EnumComparer<RANKING_TYPE>;

}  // namespace Tarsk
