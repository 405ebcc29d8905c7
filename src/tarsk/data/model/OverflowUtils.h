#pragma once
// Gem and coin amounts past their limits (MAX_GEM, MAX_COIN) shown as the limit and "+",
// and the display names of card rarities.

#include <cstdint>
#include <string>

#include "tarsk/enums/RARITY.h"

namespace Tarsk {

namespace OverflowUtils {
bool IsOverflow_Gem(std::int64_t value);
bool IsOverflow_Coin(std::int32_t value);
std::string AdaptOverflowFormat_Gem(std::int64_t value, bool comma);
std::string AdaptOverflowFormat_Coin(std::int32_t value, bool comma);
}  // namespace OverflowUtils

namespace RarityUtils {
// The rarity texts for R, SR and UR; the member's name (or number) for other values.
std::string GetNameText(RARITY rarity);
}  // namespace RarityUtils

}  // namespace Tarsk
