/*
 * Grades an input from PERFECT = 1 to MISS = 5, so a larger number is worse.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(INPUT_RESULT_TYPE, std::int32_t, NONE = 0, PERFECT = 1, GREAT = 2, GOOD = 3, BAD = 4, MISS = 5);
using InputResultTypeComparer = EnumComparer<INPUT_RESULT_TYPE>;

}  // namespace Tarsk
