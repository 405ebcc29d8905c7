/*
 * Numbers five grades upward from N at 1 to UR at 5, after NONE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(CHARACTER_EPISODE_EXP, std::int32_t, NONE = 0, N = 1, R = 2, SR = 3, SSR = 4, UR = 5);
using CharacterEpisodeExpComparer = EnumComparer<CHARACTER_EPISODE_EXP>;

}  // namespace Tarsk
