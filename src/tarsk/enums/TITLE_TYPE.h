/*
 * Separates main titles from sub titles; zero already means MAIN, not unset.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(TITLE_TYPE, std::int32_t, MAIN = 0, SUB = 1);
using TitleTypeComparer = EnumComparer<TITLE_TYPE>;

}  // namespace Tarsk
