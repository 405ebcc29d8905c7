/*
 * Separates system voices from part voices, with zero already meaning SYSTEM.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(VOICE_CATEGORY, std::int32_t, SYSTEM = 0, PART = 1);
using VoiceCategoryComparer = EnumComparer<VOICE_CATEGORY>;

}  // namespace Tarsk
