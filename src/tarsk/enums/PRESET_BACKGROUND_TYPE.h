/*
 * Groups preset backgrounds for selection; ALL is a plain value of 1, not a bit mask of the
 * others.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(PRESET_BACKGROUND_TYPE, std::int32_t, NONE = 0, ALL = 1, OUTDOOR = 2, INDOOR = 3, OTHER = 4);
using PresetBackgroundTypeComparer = EnumComparer<PRESET_BACKGROUND_TYPE>;

}  // namespace Tarsk
