/*
 * Numbers two card episode kinds, NORMAL and SPECIAL, after NONE at 0.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(CARD_EPISODE_TYPE, std::int32_t, NONE = 0, NORMAL = 1, SPECIAL = 2);
using CardEpisodeTypeComparer = EnumComparer<CARD_EPISODE_TYPE>;

}  // namespace Tarsk
