/*
 * Separates NORMAL from SYSTEM home backgrounds; a zero-initialized value means NORMAL.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(HOME_BG_TYPE, std::int32_t, NORMAL = 0, SYSTEM = 1);
using HomeBgTypeComparer = EnumComparer<HOME_BG_TYPE>;

}  // namespace Tarsk
