/*
 * Groups preset foregrounds in the same manner as the backgrounds, though values 2 and 3 carry
 * different meanings here.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(PRESET_FOREGROUND_TYPE, std::int32_t, NONE = 0, ALL = 1, NATURE = 2, ARTIFICIAL = 3, OTHER = 4);
using PresetForegroundTypeComparer = EnumComparer<PRESET_FOREGROUND_TYPE>;

}  // namespace Tarsk
