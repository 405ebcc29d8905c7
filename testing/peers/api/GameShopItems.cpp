// The shop items bought with gems or coins and the recovery items, as the stamina recovery and
// the shop's item pages use them: a purchase paid with paid gems only and the full-recovery item.
// The game has no store: a restore stands for a store that holds a running monthly
// membership, so it makes the player a member for thirty days (kept when already one).
#include <algorithm>

#include "peers/api/GameHandlers.h"
#include "tarsk/enums/POINT_TYPE.h"
#include "tarsk/enums/REWARD_TYPE.h"

namespace Testing::Game {
namespace {

std::int32_t ShopItemsMaxStamina(const Context& c) {
  const auto* rank = c.master().RankFor(c.me.user.exp);
  return rank ? rank->maxStamina : 0;
}

constexpr std::int64_t ShopItemsMembershipDays = 30;

}  // namespace

void AddShopItemCalls(Handlers& h) {
  ON(ShopBuy) {
    const ShopItemRow& row = RowOf(c.master().shopItems, in.master_shop_item_id, RESULT_CODE::ERROR_NOT_FOUND, "shop item");
    auto it = std::find_if(c.me.shop.begin(), c.me.shop.end(), [&](const PD::Shop& s) { return s.master_shop_item_id == row.id; });
    if (it == c.me.shop.end()) it = c.me.shop.insert(c.me.shop.end(), {row.id, 0});
    if (row.buyLimit != 0 && it->count >= row.buyLimit) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "bought up");
    if (row.consumeType == "GEM" || row.consumeType == "CHARGE_GEM") {
      SpendGems(c.me, row.price, row.consumeType == "CHARGE_GEM");
    } else if (row.consumeType == "POINT") {
      std::int32_t& coins = PointAmount(c.me, static_cast<std::int32_t>(Tarsk::POINT_TYPE::COIN));
      if (coins < row.price) throw GameError(RESULT_CODE::ERROR_POINT_SHORTAGE, "not enough coins");
      coins -= row.price;
    } else {
      throw GameError(RESULT_CODE::ERROR_NOT_IMPLEMENTED, "items paid by " + row.consumeType);
    }
    ++it->count;
    GrantAll(c, c.master().shopRewards, row.rewardId, "Shop");
    c.me.stamina.last_updated_time = c.now;
    return Tarsk::RecvShopBuyRData{};
  });
  ON(ItemUse) {
    PD::Item& stack = HeldStack(c.me, in.id);
    if (in.amount <= 0) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "an amount below 1");
    if (stack.amount < in.amount) throw GameError(RESULT_CODE::ERROR_ITEM_SHORTAGE, "not enough items");
    if (stack.expire_date_time != 0 && stack.expire_date_time < c.now) throw GameError(RESULT_CODE::ERROR_ITEM_EXPIRED, "expired");
    const ItemRow* item = &RowOf(c.master().items, stack.master_item_id, RESULT_CODE::ERROR_ITEM_NOT_FOUND, "item");
    const std::int32_t max = ShopItemsMaxStamina(c);
    if (item->effectType == "STAMINA_RECOVER") {
      c.me.stamina.stamina += item->effectValue * in.amount;
    } else if (item->effectType == "STAMINA_RECOVER_MAX") {
      if (in.amount != 1) throw GameError(RESULT_CODE::ERROR_BAD_REQUEST, "one full recovery at a time");
      c.me.stamina.stamina += max;
    } else {
      throw GameError(RESULT_CODE::ERROR_ITEM_UNKNOWN_EFFECT, "the item is not used this way");
    }
    stack.amount -= in.amount;
    c.me.stamina.last_updated_time = c.now;
    return Tarsk::RecvItemUseRData{};
  });
  ON(SubscriptionRestore) {
    PD::Membership& m = c.me.membership;
    if (m.expire_date_time <= c.now) {
      m.membership_number_id = static_cast<std::int32_t>(c.me.user.id % 1000000000);
      if (m.master_membership_wallpaper_id == 0) m.master_membership_wallpaper_id = 1;
      ++m.total_purchase_count;
      m.membership_start_date_time = c.now;
      m.last_purchase_date_time = c.now;
      m.expire_date_time = c.now + ShopItemsMembershipDays * 86400;
    }
    std::erase_if(c.me.subscriptions, [](const PD::Subscription& s) { return s.master_billing_subscription_label == "membership"; });
    c.me.subscriptions.push_back({"membership", m.total_purchase_count, m.last_purchase_date_time, m.membership_start_date_time,
                                  m.expire_date_time});
    return Tarsk::RecvSubscriptionRestoreRData{};
  });
}

}  // namespace Testing::Game
