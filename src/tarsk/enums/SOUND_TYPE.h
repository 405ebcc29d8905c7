/*
 * Splits sounds into three kinds; zero is BGM, not an empty value.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SOUND_TYPE, std::int32_t, BGM = 0, SE = 1, VOICE = 2);
using SoundTypeComparer = EnumComparer<SOUND_TYPE>;

}  // namespace Tarsk
