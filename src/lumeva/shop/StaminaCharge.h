#pragma once
// The arithmetic of the stamina recovery overlay: how many items one use may take, what the
// gems held become after a gem recovery (free gems spent first), and the stamina texts.

#include <cstdint>
#include <string>

namespace Lumeva::StaminaCharge {

// The largest use count offered for an item row: enough items to fill the missing stamina (a
// remainder counts as one more; an effect of 0 or less counts as 1), at most the items owned.
std::int64_t MaxUseCount(std::int32_t missingStamina, std::int32_t effectValue, std::int64_t owned);

// Gems held before and after a purchase of `price`: free gems are spent first, paid gems for
// the rest.
struct GemSplit {
  std::int64_t freeBefore = 0, freeAfter = 0, paidBefore = 0, paidAfter = 0;
  bool FreeChanged() const { return freeAfter != freeBefore; }
  bool PaidChanged() const { return paidAfter != paidBefore; }
};
GemSplit SplitGemPrice(std::int64_t freeGems, std::int64_t paidGems, std::int64_t price);

// The stamina as shown: above `excessStamina` (when it is above 0) the constant followed by "+".
std::string StaminaText(std::int64_t stamina, std::int32_t excessStamina);
// "--:--" at or above the maximum; otherwise minutes and seconds as "{0}:{1:00}" (minutes are
// not wrapped at 60).
std::string TimeToNextText(std::int32_t stamina, std::int32_t maxStamina, std::int64_t secondsToNext);

}  // namespace Lumeva::StaminaCharge
