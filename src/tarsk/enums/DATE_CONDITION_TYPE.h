/*
 * Numbers four kinds of date condition; zero is BIRTHDAY, and OTHERS comes last at 3.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(DATE_CONDITION_TYPE, std::int32_t, BIRTHDAY = 0, DATE = 1, DAY_OF_WEEK = 2, OTHERS = 3);
using DateConditionTypeComparer = EnumComparer<DATE_CONDITION_TYPE>;

}  // namespace Tarsk
