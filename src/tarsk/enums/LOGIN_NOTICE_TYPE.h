/*
 * Numbers the forms of a login notice without a NONE member, so zero means MOVIE.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LOGIN_NOTICE_TYPE, std::int32_t, MOVIE = 0, ADV = 1, SKELETON = 2, ANIMATION = 3);
using LoginNoticeTypeComparer = EnumComparer<LOGIN_NOTICE_TYPE>;

}  // namespace Tarsk
