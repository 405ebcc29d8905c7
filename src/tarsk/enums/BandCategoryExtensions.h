/*
 * Answers at compile time or run time whether a band category is one of the four in MainGroups.
 */
#pragma once
// Groupings of band categories.

#include <array>

#include "tarsk/enums/BAND_CATEGORY.h"

namespace Tarsk::BandCategoryExtensions {

// The four main groups.
inline constexpr std::array<BAND_CATEGORY, 4> MainGroups = {BAND_CATEGORY::TRUV, BAND_CATEGORY::PLOMRE,
                                                            BAND_CATEGORY::KORVENDA, BAND_CATEGORY::ULVENA};

// Scans the array, so NONE, VALDIMOURA, OTHER, OSKREL and NUM all give false.
constexpr bool IsMainGroup(BAND_CATEGORY category) noexcept {
  for (BAND_CATEGORY main : MainGroups)
    if (main == category) return true;
  return false;
}

}  // namespace Tarsk::BandCategoryExtensions
