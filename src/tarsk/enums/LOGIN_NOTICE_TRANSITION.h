/*
 * Selects a white or black fade-out between login notices, or NONE for no transition.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LOGIN_NOTICE_TRANSITION, std::int32_t, NONE = 0, WHITE_OUT = 1, BLACK_OUT = 2);
using LoginNoticeTransitionComparer = EnumComparer<LOGIN_NOTICE_TRANSITION>;

}  // namespace Tarsk
