/*
 * Numbers title categories with gaps and no zero member, so a zero-initialized value matches no
 * name.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(TITLE_CATEGORY, std::int32_t, NORMAL = 2, MEMBER = 3, EVENT = 4, MIGRATION = 4293);
using TitleCategoryComparer = EnumComparer<TITLE_CATEGORY>;

}  // namespace Tarsk
