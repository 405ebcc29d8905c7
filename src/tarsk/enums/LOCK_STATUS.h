/*
 * Keeps EXECUTED = 3 apart from UNLOCK = 2, so unlocked does not imply executed.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LOCK_STATUS, std::int32_t, NONE = 0, LOCK = 1, UNLOCK = 2, EXECUTED = 3);
using LockStatusComparer = EnumComparer<LOCK_STATUS>;

}  // namespace Tarsk
