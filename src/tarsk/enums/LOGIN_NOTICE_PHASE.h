/*
 * Orders the login notice phases from FIRST = 0 to LAST = 6, so comparing values compares their
 * places in the sequence.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LOGIN_NOTICE_PHASE, std::int32_t,
            FIRST = 0, LOGIN_BONUS = 1, FIXED_NOTICE = 2, MIDDLE = 3, REWARD = 4, NAVIGATION = 5, LAST = 6);
using LoginNoticePhaseComparer = EnumComparer<LOGIN_NOTICE_PHASE>;

}  // namespace Tarsk
