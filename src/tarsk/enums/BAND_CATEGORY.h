/*
 * Numbers the band categories; NUM equals the count of values before it, NONE included.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(BAND_CATEGORY, std::int32_t,
            NONE = 0, TRUV = 1, PLOMRE = 2, KORVENDA = 3, ULVENA = 4, VALDIMOURA = 5, OTHER = 6, OSKREL = 7, NUM = 8);
using BandCategoryComparer = EnumComparer<BAND_CATEGORY>;

}  // namespace Tarsk
