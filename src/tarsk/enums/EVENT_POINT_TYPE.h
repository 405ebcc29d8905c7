/*
 * Numbers three event point kinds from 1; EVENT_POINT and EVENT are different values.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(EVENT_POINT_TYPE, std::int32_t, NONE = 0, EVENT_POINT = 1, ICON = 2, EVENT = 3);
using EventPointTypeComparer = EnumComparer<EVENT_POINT_TYPE>;

}  // namespace Tarsk
