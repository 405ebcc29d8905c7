/*
 * Gives character episodes a single effect, POWER_UP, besides NONE at zero.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(CHARACTER_EPISODE_EFFECT_TYPE, std::int32_t, NONE = 0, POWER_UP = 1);
using CharacterEpisodeEffectTypeComparer = EnumComparer<CHARACTER_EPISODE_EFFECT_TYPE>;

}  // namespace Tarsk
