/*
 * Orders score ranks upward from D to S; a zero-initialized value is D.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SCORE_RANK, std::int32_t, D = 0, C = 1, B = 2, A = 3, S = 4);
using ScoreRankComparer = EnumComparer<SCORE_RANK>;

}  // namespace Tarsk
