/*
 * Distinguishes FREE lives from MULTI_EVENT lives, with NONE as the zero value.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LIVE_MODE, std::int32_t, NONE = 0, FREE = 1, MULTI_EVENT = 2);
using LiveModeComparer = EnumComparer<LIVE_MODE>;

}  // namespace Tarsk
