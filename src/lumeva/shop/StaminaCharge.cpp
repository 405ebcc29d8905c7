/*
 * Works out use counts, gem balances and display texts for stamina recovery from plain numbers
 * alone, with no state shared between the calls.
 */
#include "lumeva/shop/StaminaCharge.h"

#include <algorithm>

namespace Lumeva::StaminaCharge {

std::int64_t MaxUseCount(std::int32_t missingStamina, std::int32_t effectValue, std::int64_t owned) {
  std::int64_t count = 1;
  if (effectValue > 0) {
    // Stamina above the maximum arrives as a negative gap and counts as 0, which offers no use.
    const std::int64_t missing = std::max<std::int64_t>(0, missingStamina);
    count = missing / effectValue + (missing % effectValue != 0 ? 1 : 0);
  }
  return std::max<std::int64_t>(0, std::min(count, owned));
}

GemSplit SplitGemPrice(std::int64_t freeGems, std::int64_t paidGems, std::int64_t price) {
  GemSplit split;
  split.freeBefore = freeGems;
  split.paidBefore = paidGems;
  split.freeAfter = std::max<std::int64_t>(0, freeGems - price);
  // Only the part the free gems cannot cover reaches the paid side: with 10 free and a price of
  // 25, 15 paid gems go; with 40 free, none.
  split.paidAfter = paidGems - std::max<std::int64_t>(0, price - freeGems);
  return split;
}

std::string StaminaText(std::int64_t stamina, std::int32_t excessStamina) {
  if (excessStamina > 0 && stamina > excessStamina) return std::to_string(excessStamina) + "+";
  return std::to_string(stamina);
}

std::string TimeToNextText(std::int32_t stamina, std::int32_t maxStamina, std::int64_t secondsToNext) {
  if (stamina >= maxStamina) return "--:--";
  const std::int64_t seconds = std::max<std::int64_t>(0, secondsToNext);
  const std::int64_t rest = seconds % 60;
  return std::to_string(seconds / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

}  // namespace Lumeva::StaminaCharge
