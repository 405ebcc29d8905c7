/*
 * Turns away a player with full stamina, then an expired entry, before input is locked; otherwise
 * sends a shop purchase for a gem entry or an item use for the rest, and both kinds of answer meet
 * in one shared closure that unlocks input and reports.
 */
#include "lumeva/shop/scene/StaminaRecovery.h"

#include <memory>

#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/mst/gacha/ShopTables.h"
#include "tarsk/system/InputManager.h"

namespace Lumeva {

void StaminaRecovery::Recover(const ConsumeItemData& data, std::int64_t nowUnix, System::Action<const Report&> onDone) {
  if (Tarsk::MngStaminaData::Stamina() >= Tarsk::MngStaminaData::MaxStamina())
    return onDone.Call(Report{Outcome::AlreadyFull, 0});
  if (data.IsExpired(nowUnix)) return onDone.Call(Report{Outcome::Expired, 0});
  // Taken only after the early exits, because they report directly and never reach done, where the
  // unlock happens.
  auto lock = Tarsk::InputManager::Lock();
  // Exactly one of the two answers ends the recovery and frees the lock.
  auto finish = std::make_shared<System::Action<const Report&>>(std::move(onDone));
  const std::int32_t restored = data.RestoredStamina();
  const auto done = [finish, lock](Report report) {
    Tarsk::InputManager::Unlock(lock);
    // Emptying the shared slot first releases the caller's callback after this call, even if a
    // request closure still holds finish.
    auto call = std::move(*finish);
    *finish = nullptr;
    call.Call(report);
  };
  System::Action<> ok([done, restored] { done(Report{Outcome::Recovered, restored}); });
  if (data.IsGEM()) {
    const auto mst = Tarsk::ShopItemMstTable::Get(data.ItemId);
    return Tarsk::MngShopItemData::RequestShopBuy(mst, ok, System::Action<>([done] { done(Report{Outcome::Failed, 0}); }));
  }
  Tarsk::MngItemData::SendUseItem(data.ItemId, data.ConsumptionAmount, ok,
                                  System::Action<Tarsk::RESULT_CODE>([done](Tarsk::RESULT_CODE) { done(Report{Outcome::Failed, 0}); }));
}

}  // namespace Lumeva
