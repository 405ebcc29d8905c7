/*
 * Has one image category, HOME_BG, which is therefore also the zero value.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(CHARACTER_IMAGE_CATEGOLY, std::int32_t, HOME_BG = 0);
using CharacterImageCategolyComparer = EnumComparer<CHARACTER_IMAGE_CATEGOLY>;

}  // namespace Tarsk
