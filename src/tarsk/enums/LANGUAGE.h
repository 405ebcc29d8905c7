/*
 * Offers Japanese and English as languages, with zero meaning that none is set.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(LANGUAGE, std::int32_t, NONE = 0, JA = 1, EN = 2);
using LanguageComparer = EnumComparer<LANGUAGE>;

}  // namespace Tarsk
