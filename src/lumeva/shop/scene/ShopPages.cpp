/*
 * Works out what the shop's pages show: which shop opens first, which offers are listed and in
 * what order, and the texts, rewards and images beside them. The ShopPages functions keep no state
 * and compute from their arguments and the master tables. ItemPage and HasOfferLeft share the rule
 * in IsOnOffer, so both agree on what counts as an offer. ShopConsumableCache is the stateful
 * part, holding consumable flags by shop and product.
 */
#include "lumeva/shop/scene/ShopPages.h"

#include <algorithm>

#include "fenlow/time/GameTime.h"
#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/masterdata/ReleaseLabelMstTable.h"
#include "tarsk/masterdata/TextMstTable.h"
#include "tarsk/mst/gacha/SubscriptionTables.h"

namespace Lumeva {

using Tarsk::TextMstTable;

ShopType ShopPages::TypeOf(const Tarsk::BillingShopMst& shop) { return static_cast<ShopType>(shop.ShopType()); }

// A requested id of 0 means no preference, and a result of 0 means there are no banners. A
// requested shop that isn't among the banners gives the first banner, not the billing shop picked
// below.
std::uint32_t ShopPages::FirstShopId(std::span<const ShopMstPtr> banners, std::uint32_t requestedShopId) {
  if (banners.empty()) return 0;
  if (requestedShopId != 0) {
    for (const auto& b : banners)
      if (b->Id() == requestedShopId) return requestedShopId;
    return banners.front()->Id();
  }
  const Tarsk::BillingShopMst* best = nullptr;
  // The strict comparison keeps the earlier shop on a tie: billing priorities 5, 9, 9 pick the
  // second one.
  for (const auto& b : banners)
    if (TypeOf(*b) == ShopType::Billing && (!best || b->Priority() > best->Priority())) best = b.get();
  return best ? best->Id() : banners.front()->Id();
}

ShopPages::ShopMstPtr ShopPages::BannerOrFirst(std::span<const ShopMstPtr> banners, std::uint32_t shopId) {
  for (const auto& b : banners)
    if (b->Id() == shopId) return b;
  return banners.empty() ? nullptr : banners.front();
}

// A used-up item stays listed if its limit resets: with 0 remaining, a DAILY item is kept and one
// with NONE is dropped.
bool ShopPages::IsOnOffer(const Tarsk::ShopItemData& item) {
  return !item.HasLimit() || item.Remain() >= 1 || item.ShopItemMst()->TimeResetType() != Tarsk::TIME_RESET_TYPE::NONE;
}

std::vector<ShopPages::ShopItemPtr> ShopPages::ItemPage(std::uint32_t shopId, std::span<const ShopItemPtr> items) {
  std::vector<ShopItemPtr> page;
  for (const auto& item : items)
    if (item && item->ShopItemMst()->MasterBillingShopId() == shopId && IsOnOffer(*item)) page.push_back(item);
  // Buyable items move to the front and both groups keep their order: with only B and D buyable, A
  // B C D becomes B D A C.
  std::stable_partition(page.begin(), page.end(), [](const ShopItemPtr& item) { return item->CanBuy(); });
  return page;
}

// Applies the same test as ItemPage, so it is true exactly when that page would have an item, but
// stops at the first hit.
bool ShopPages::HasOfferLeft(std::uint32_t shopId, std::span<const ShopItemPtr> items) {
  return std::any_of(items.begin(), items.end(), [shopId](const ShopItemPtr& item) {
    return item && item->ShopItemMst()->MasterBillingShopId() == shopId && IsOnOffer(*item);
  });
}

std::vector<Tarsk::RewardData> ShopPages::CompleteRewards(const Tarsk::BillingShopMst& shop) {
  std::vector<Tarsk::RewardData> rewards;
  // Id 0 stands for a shop without such a reward, so the table isn't asked.
  if (shop.MasterShopRewardId() == 0) return rewards;
  if (const auto list = Tarsk::ShopRewardMstTable::GetShopRewardMstList(shop.MasterShopRewardId()))
    for (const auto& row : *list) rewards.emplace_back(*row);
  return rewards;
}

ShopPages::OfferRewards ShopPages::RewardsOf(const Tarsk::ShopItemMst& item) {
  OfferRewards out;
  if (const auto list = Tarsk::ShopRewardMstTable::GetShopRewardMstList(item.MasterShopRewardId()))
    for (const auto& row : *list) {
      out.rewards.emplace_back(*row);
      // Pushed together with the reward, so bonus[i] always describes rewards[i].
      out.bonus.push_back(row->IsBonus() != 0);
    }
  return out;
}

std::string ShopPages::SubscriptionImageName(std::string_view productId) {
  std::string name;
  std::optional<Fenlow::GameTime> latest;
  for (const auto& row : Tarsk::SubscriptionImageMstTable::Items()) {
    if (row->MasterBillingProductId() != productId || !Tarsk::ReleaseLabelMstTable::IsAvailable(row->MasterReleaseLabelId())) continue;
    const auto label = Tarsk::ReleaseLabelMstTable::Get(row->MasterReleaseLabelId());
    const Fenlow::GameTime opened = label ? label->OpenedAt() : Fenlow::GameTime();
    // The first available row is always taken since nothing is held yet; later rows must have
    // opened strictly later, so a tie keeps the earlier row.
    if (latest && opened <= *latest) continue;
    latest = opened;
    name = row->SubscriptionImageName();
  }
  return name;
}

// The membership's image steps in only when the product has none of its own and the reject flag is
// set; the result may still be empty.
std::string ShopPages::SubscriptionPageImageName(std::string_view productId) {
  std::string name = SubscriptionImageName(productId);
  if (name.empty() && Tarsk::ShopUtils::CheckRejectPurchaseFlag())
    if (const auto membership = Tarsk::BillingSubscriptionMstTable::GetMembershipMst(true))
      name = SubscriptionImageName(membership->MasterBillingProductId());
  return name;
}

std::string ShopPages::GetLimitText(Tarsk::TIME_RESET_TYPE type) {
  std::string inner;
  switch (type) {
    case Tarsk::TIME_RESET_TYPE::DAILY: inner = TextMstTable::GetText("Exchange_ShopResetMessage_Daily"); break;
    case Tarsk::TIME_RESET_TYPE::WEEKLY:
      inner = TextMstTable::GetText("Exchange_ShopResetMessage_Weekly", TextMstTable::GetText("Common_Monday"));
      break;
    case Tarsk::TIME_RESET_TYPE::MONTHLY: inner = TextMstTable::GetText("Exchange_ShopResetMessage_Monthly"); break;
    // Without a known reset the result has no brackets either, so ItemRowOf can append it
    // unconditionally.
    default: return {};
  }
  return "(" + inner + ")";
}

ShopPages::ItemRow ShopPages::ItemRowOf(const Tarsk::ShopItemData& item) {
  const auto& m = *item.ShopItemMst();
  ItemRow row;
  row.spriteName = m.SpriteName();
  row.soldOut = item.HasLimit() && item.Remain() <= 0;
  row.price = row.soldOut ? TextMstTable::GetText("Shop_AllBuy") : std::to_string(m.Price());
  // A closing time of Unix 0 counts as no deadline, as does a missing label.
  if (const auto label = Tarsk::ReleaseLabelMstTable::Get(m.MasterReleaseLabelId());
      label && label->ClosedAt().UnixTime() != 0) {
    row.showDeadline = true;
    row.deadline = TextMstTable::GetText("Shop_BuyLimit", label->ClosedAt().ToString("yyyy/MM/dd HH:mm"));
  }
  if (item.HasLimit()) {
    row.showRemain = true;
    // A negative remainder is shown as 0, in line with soldOut above, which treats it as used up.
    row.remain = TextMstTable::GetText("Shop_BuyRemain", std::max(0, item.Remain())) + GetLimitText(m.TimeResetType());
  }
  row.showPaidGemLabel = m.ConsumeType() == Tarsk::CONSUME_TYPE::CHARGE_GEM;
  return row;
}

// Replaces the shop's whole page, dropping flags set earlier, whereas Set changes one product and
// creates the page if needed.
void ShopConsumableCache::Store(std::uint32_t shopId, const ShopBilling::ConsumableMap& map) { m_Pages[shopId] = map; }

void ShopConsumableCache::Set(std::uint32_t shopId, const std::string& productId, bool consumable) {
  m_Pages[shopId][productId] = consumable;
}

bool ShopConsumableCache::IsConsumable(std::uint32_t shopId, const std::string& productId) const {
  // Uses find because indexing would add an empty page for an unknown shop; such a shop gives
  // false.
  const auto page = m_Pages.find(shopId);
  return page != m_Pages.end() && ShopBilling::GetConsumable(page->second, productId);
}

}  // namespace Lumeva
