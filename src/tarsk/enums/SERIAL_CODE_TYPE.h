/*
 * Separates unique serial codes from public ones, with zero for neither of them.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(SERIAL_CODE_TYPE, std::int32_t, NONE = 0, UNIQUE = 1, PUBLIC = 2);
using SerialCodeTypeComparer = EnumComparer<SERIAL_CODE_TYPE>;

}  // namespace Tarsk
