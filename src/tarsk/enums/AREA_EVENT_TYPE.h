/*
 * Numbers five area event kinds; zero is MOB, a real kind rather than an empty marker.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(AREA_EVENT_TYPE, std::int32_t, MOB = 0, NORMAL = 1, TUTORIAL = 2, NOTICE = 3, BIRTHDAY = 4);
using AreaEventTypeComparer = EnumComparer<AREA_EVENT_TYPE>;

}  // namespace Tarsk
