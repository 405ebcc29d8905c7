#pragma once
// The ways the stamina recovery overlay offers to restore stamina: owned recovery items first
// (soonest to expire first, items without expiry last, then smallest effect first), then the
// stamina shop items paid with gems (highest priority first, then cheapest first). A gem entry
// priced in paid gems only counts the paid gems held. Also the amounts of the confirmation and
// the stamina display.

#include <cstdint>
#include <string>
#include <vector>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/enums/ITEM_EFFECT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"

namespace Lumeva {

struct ConsumeItemData {
  Tarsk::REWARD_TYPE RewardType = Tarsk::REWARD_TYPE::ITEM;
  std::string Name;
  std::uint32_t ItemId = 0;
  Tarsk::ITEM_EFFECT_TYPE EffectType = Tarsk::ITEM_EFFECT_TYPE::STAMINA_RECOVER;
  std::int32_t EffectValue = 0;
  Fenlow::GameTime ExpireDate;
  std::int32_t ConsumptionAmount = 1;
  std::int64_t HasAmount = 0;
  // Gem entries: GEM, or CHARGE_GEM when only paid gems pay.
  Tarsk::CONSUME_TYPE ConsumeType = Tarsk::CONSUME_TYPE::NONE;

  bool IsGEM() const { return RewardType == Tarsk::REWARD_TYPE::GEM; }
  bool IsExpired(std::int64_t nowUnix) const;
  // The stamina one confirmation restores (effect value x count for items).
  std::int32_t RestoredStamina() const;
};

class StaminaChargeList {
 public:
  // From the item and shop-item managers, the gems held and the maximum stamina.
  static std::vector<ConsumeItemData> Build(std::int64_t nowUnix);
  // The billing shop ids of every shop item, for the badge save section.
  static std::vector<std::uint32_t> ShopIdsSeen();
};

// The confirmation's numbers. One view serves both layouts: the entry's kind picks the name
// (with the count for items), the count spent (1 for gems) and the gem or owned amounts, and
// the dialog shows its gem or its item layout object; no layout classes of their own.
struct StaminaChargeConfirmView {
  std::string title, staminaFrom, staminaTo, itemName;
  bool gemLayout = false;
  // Gem layout (free gems spent first; paid gems only for CHARGE_GEM).
  std::string freeFrom, freeTo, paidFrom, paidTo;
  // Item layout.
  std::string ownedFrom, ownedTo;

  static StaminaChargeConfirmView Of(const ConsumeItemData& data, std::int32_t stamina, std::int32_t excessStamina,
                                     std::int64_t freeGems, std::int64_t paidGems);
};

}  // namespace Lumeva
