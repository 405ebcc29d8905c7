/*
 * Gathers the entries the stamina recovery overlay can offer and turns a chosen one into the texts
 * of its confirmation. Build copies what it needs from the managers into ConsumeItemData values,
 * so the entries are snapshots and a change in holdings calls for a new Build.
 * StaminaChargeConfirmView::Of then works only from such an entry and the stamina and gem amounts
 * its caller passes. Items and gem offers share one struct, and IsGEM decides how it is read:
 * ConsumptionAmount is a number of items for one and a price in gems for the other.
 */
#include "lumeva/shop/scene/StaminaChargeList.h"

#include <algorithm>
#include <limits>
#include <set>

#include "fenlow/layout/ColorUtils.h"
#include "fenlow/text/Format.h"
#include "lumeva/shop/StaminaCharge.h"
#include "tarsk/data/managers/MngCurrencyData.h"
#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngShopItemData.h"
#include "tarsk/data/managers/MngStaminaData.h"
#include "tarsk/data/model/OverflowUtils.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/ItemMstTable.h"

namespace Lumeva {

// An expiry of 0 means none. The comparison is strict, as in Build, so an item expiring exactly
// now still counts as usable.
bool ConsumeItemData::IsExpired(std::int64_t nowUnix) const {
  return !IsGEM() && ExpireDate.UnixTime() != 0 && ExpireDate.UnixTime() < nowUnix;
}

// For gems ConsumptionAmount is the price and must not be multiplied in: effect 50 at 10 gems
// restores 50, while two items of effect 50 restore 100.
std::int32_t ConsumeItemData::RestoredStamina() const { return IsGEM() ? EffectValue : EffectValue * ConsumptionAmount; }

std::vector<ConsumeItemData> StaminaChargeList::Build(std::int64_t nowUnix) {
  using Tarsk::ITEM_EFFECT_TYPE;
  std::vector<ConsumeItemData> items;
  for (const auto& row : Tarsk::ItemMstTable::Items()) {
    if (row->EffectType() != ITEM_EFFECT_TYPE::STAMINA_RECOVER && row->EffectType() != ITEM_EFFECT_TYPE::STAMINA_RECOVER_MAX)
      continue;
    const auto expire = row->ExpireDate().UnixTime();
    if (expire != 0 && expire < nowUnix) continue;
    const auto owned = Tarsk::MngItemData::GetItemAmount(row->Id());
    if (owned < 1) continue;
    ConsumeItemData d;
    d.RewardType = Tarsk::REWARD_TYPE::ITEM;
    d.Name = row->Name();
    d.ItemId = row->Id();
    d.EffectType = row->EffectType();
    // A full recovery takes the current maximum as its effect, so sorting and confirmation can
    // treat it like any other amount.
    d.EffectValue = row->EffectType() == ITEM_EFFECT_TYPE::STAMINA_RECOVER_MAX ? Tarsk::MngStaminaData::MaxStamina() : row->EffectValue();
    d.ExpireDate = row->ExpireDate();
    d.HasAmount = owned;
    items.push_back(std::move(d));
  }
  // No expiry becomes the largest possible time left, which puts those items last.
  const auto left = [nowUnix](const ConsumeItemData& d) {
    return d.ExpireDate.UnixTime() == 0 ? std::numeric_limits<std::int64_t>::max() : d.ExpireDate.UnixTime() - nowUnix;
  };
  std::stable_sort(items.begin(), items.end(), [&](const ConsumeItemData& a, const ConsumeItemData& b) {
    if (left(a) != left(b)) return left(a) < left(b);
    return a.EffectValue < b.EffectValue;
  });

  // The priority is needed only for sorting, so it is kept beside the entry and dropped
  // afterwards.
  struct Gem {
    ConsumeItemData data;
    std::int32_t priority;
  };
  std::vector<Gem> gems;
  for (const auto& shopItem : Tarsk::MngShopItemData::AvailableShopItemDataList()) {
    if (!shopItem || !shopItem->IsStaminaRecovery()) continue;
    ConsumeItemData d;
    d.RewardType = Tarsk::REWARD_TYPE::GEM;
    d.Name = shopItem->Name();
    d.ItemId = shopItem->ShopItemMst()->Id();
    d.EffectType = ITEM_EFFECT_TYPE::STAMINA_RECOVER;
    // Only the first stamina reward counts; without one the effect stays 0.
    if (const auto& rewards = shopItem->RewardMstList())
      for (const auto& r : *rewards)
        if (r->Type() == Tarsk::REWARD_TYPE::STAMINA) {
          // The server restores the row's amount; a value of 0 leaves it to the amount.
          d.EffectValue = r->Value() != 0 ? static_cast<std::int32_t>(r->Value()) : r->Amount();
          break;
        }
    d.ConsumptionAmount = static_cast<std::int32_t>(shopItem->Price());
    d.ConsumeType = shopItem->ConsumeType();
    d.HasAmount = d.ConsumeType == Tarsk::CONSUME_TYPE::CHARGE_GEM ? Tarsk::MngCurrencyData::ChargeGemAmount()
                                                                 : Tarsk::MngCurrencyData::TotalGemAmount();
    gems.push_back({std::move(d), shopItem->Priority()});
  }
  // Priority/price pairs 5/100, 9/300 and 5/50 come out as 9/300, 5/50, 5/100; full ties keep the
  // shop's order.
  std::stable_sort(gems.begin(), gems.end(), [](const Gem& a, const Gem& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    return a.data.ConsumptionAmount < b.data.ConsumptionAmount;
  });
  for (auto& g : gems) items.push_back(std::move(g.data));
  return items;
}

// Each id appears once, in order of first sight: 7, 3, 7 gives 7, 3.
std::vector<std::uint32_t> StaminaChargeList::ShopIdsSeen() {
  std::vector<std::uint32_t> ids;
  std::set<std::uint32_t> seen;
  for (const auto& item : Tarsk::MngShopItemData::ShopItemDataList()) {
    const auto id = item->ShopItemMst()->MasterBillingShopId();
    if (seen.insert(id).second) ids.push_back(id);
  }
  return ids;
}

StaminaChargeConfirmView StaminaChargeConfirmView::Of(const ConsumeItemData& data, std::int32_t stamina, std::int32_t excess,
                                                      std::int64_t freeGems, std::int64_t paidGems) {
  using Tarsk::TextMstTable;
  StaminaChargeConfirmView v;
  v.gemLayout = data.IsGEM();
  v.title = TextMstTable::GetText("StaminaCharge_RecoveryConfirmDialogMessage", data.EffectValue);
  v.staminaFrom = StaminaCharge::StaminaText(stamina, excess);
  // Widened before adding so that the sum cannot overflow 32 bits.
  v.staminaTo = StaminaCharge::StaminaText(static_cast<std::int64_t>(stamina) + data.RestoredStamina(), excess);
  const auto red = [](bool changed, const std::string& text) {
    return changed ? TextMstTable::GetText("Common_RedText", text) : text;
  };
  const auto gem = [](std::int64_t value, bool comma) { return Tarsk::OverflowUtils::AdaptOverflowFormat_Gem(value, comma); };
  if (v.gemLayout) {
    v.itemName = data.Name;
    StaminaCharge::GemSplit split;
    // With 30 free and 200 paid gems and a price of 120, a paid-only offer leaves 30 and 80;
    // otherwise free gems go first, leaving 0 and 110.
    if (data.ConsumeType == Tarsk::CONSUME_TYPE::CHARGE_GEM)
      split = {freeGems, freeGems, paidGems, paidGems - data.ConsumptionAmount};
    else
      split = StaminaCharge::SplitGemPrice(freeGems, paidGems, data.ConsumptionAmount);
    v.freeFrom = gem(split.freeBefore, true);
    v.freeTo = red(split.FreeChanged(), gem(split.freeAfter, true));
    v.paidFrom = gem(split.paidBefore, false);
    v.paidTo = red(split.PaidChanged(), gem(split.paidAfter, true));
  } else {
    v.itemName = TextMstTable::GetText("Common_Amount", data.Name, data.ConsumptionAmount);
    v.ownedFrom = std::to_string(data.HasAmount);
    v.ownedTo = Fenlow::StringExtensions::AsFormat(Fenlow::ColorUtils::ColorToRGBTagFormat(Engine::Color(1, 0, 0, 1)),
                                                 std::to_string(data.HasAmount - data.ConsumptionAmount));
  }
  return v;
}

}  // namespace Lumeva
