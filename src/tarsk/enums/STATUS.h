/*
 * Represents an on or off state, with zero meaning disabled.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(STATUS, std::int32_t, DISABLED = 0, ENABLED = 1);
using StatusComparer = EnumComparer<STATUS>;

}  // namespace Tarsk
