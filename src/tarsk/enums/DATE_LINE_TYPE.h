/*
 * Tells two date lines apart, with ZERO as the zero value.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(DATE_LINE_TYPE, std::int32_t, ZERO = 0, LOGIN = 1);
using DateLineTypeComparer = EnumComparer<DATE_LINE_TYPE>;

}  // namespace Tarsk
