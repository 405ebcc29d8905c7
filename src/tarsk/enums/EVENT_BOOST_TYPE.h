/*
 * Offers one event boost, DROP, with zero meaning no boost.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(EVENT_BOOST_TYPE, std::int32_t, NONE = 0, DROP = 1);
using EventBoostTypeComparer = EnumComparer<EVENT_BOOST_TYPE>;

}  // namespace Tarsk
