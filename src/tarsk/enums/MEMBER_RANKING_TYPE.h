/*
 * Has MEMBER = 1 as its only ranking kind besides the zero value NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(MEMBER_RANKING_TYPE, std::int32_t, NONE = 0, MEMBER = 1);
using MemberRankingTypeComparer = EnumComparer<MEMBER_RANKING_TYPE>;

}  // namespace Tarsk
