/*
 * Separates main, sub and event stories, with zero for no story type.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(STORY_TYPE, std::int32_t, NONE = 0, MAIN = 1, SUB = 2, EVENT = 3);
using StoryTypeComparer = EnumComparer<STORY_TYPE>;

}  // namespace Tarsk
