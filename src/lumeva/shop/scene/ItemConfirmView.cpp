/*
 * Computes the texts of the gem confirmation from the price and the balances, without touching the
 * interface. A balance turns red when the purchase lowers it, so a price of 0 leaves it plain.
 */
#include "lumeva/shop/scene/ItemConfirmView.h"

#include "tarsk/enums/CONSUME_TYPE.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Lumeva {

std::string ItemConfirmView::GetRedText(bool isRed, const std::string& text) {
  return isRed ? Tarsk::TextMstTable::GetText("Common_RedText", text) : text;
}

ItemConfirmView ItemConfirmView::Of(const Tarsk::ShopItemMst& item, std::int64_t c, std::int64_t f, std::int64_t t) {
  ItemConfirmView v;
  const std::int64_t p = item.Price();
  const auto n = [](std::int64_t value) { return std::to_string(value); };
  v.chargeOnly = item.ConsumeType() == Tarsk::CONSUME_TYPE::CHARGE_GEM;
  if (v.chargeOnly) {
    v.message = Tarsk::TextMstTable::GetText("GemShopItem_ChargeGemComfirm", p, item.Name());
    v.chargeNow = n(c);
    v.chargeAfter = GetRedText(c - p < c, n(c - p));
    v.okGrayout = c < p;
    return v;
  }
  v.message = Tarsk::TextMstTable::GetText("GemShopItem_FreeGemComfirm", p, item.Name());
  v.totalNow = n(t);
  v.totalAfter = GetRedText(t - p < t, n(t - p));
  v.freeNow = n(f);
  v.paidNow = n(c);
  // Free gems are spent first and paid gems cover the rest. With p 300, f 100 and c 500, free
  // becomes a red 0 and paid becomes 500 - (300 - 100) = 300, also red. With p and f both 100,
  // paid stays at 500 in plain text.
  if (p >= f) {
    v.freeAfter = GetRedText(f > 0, "0");
    const std::int64_t paidAfter = c - (p - f);
    v.paidAfter = GetRedText(paidAfter < c, n(paidAfter));
  } else {
    v.freeAfter = GetRedText(f - p < f, n(f - p));
    v.paidAfter = n(c);
  }
  v.okGrayout = t < p;
  return v;
}

}  // namespace Lumeva
