/*
 * Tells evolving by CARD from evolving by ITEM, with NONE as the zero value.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(EVOLVE_TYPE, std::int32_t, NONE = 0, CARD = 1, ITEM = 2);
using EvolveTypeComparer = EnumComparer<EVOLVE_TYPE>;

}  // namespace Tarsk
