/*
 * Divides ornaments more finely than ORNAMENT_CATEGORY, with fifteen kinds after NONE; the two
 * wall surfaces have separate numbers, apart from the wall material.
 */
#pragma once

#include <cstdint>

#include "system/EnumTraits.h"
#include "tarsk/enums/EnumComparer.h"

namespace Tarsk {

FENLOW_ENUM(ORNAMENT_SUB_CATEGORY, std::int32_t,
            NONE = 0, MICROPHONE = 1, GUITAR = 2, BASS = 3, DRUM = 4, PIANO = 5, OBJECT = 6, SOFA = 7, TABLE = 8,
            ON_THE_TABLE = 9, POSTER = 10, WALL_SURFACE_1 = 11, WALL_SURFACE_2 = 12, WALL_MATERIAL = 13,
            FLOOR_MATERIAL = 14, BACKGROUND = 15);
using OrnamentSubCategoryComparer = EnumComparer<ORNAMENT_SUB_CATEGORY>;

}  // namespace Tarsk
