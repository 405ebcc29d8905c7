#pragma once

#include <cstdint>

#include "fenlow/general/EnumTraits.h"
#include "tarsk/data/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LANGUAGE, std::int32_t, NONE = 0, JA = 1, EN = 2);
using LanguageComparer = EnumComparer<LANGUAGE>;

}  // namespace Tarsk
