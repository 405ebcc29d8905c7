#pragma once
// The amounts and message of the item purchase confirmation: an offer paid with paid gems only
// shows the paid gems before and after; any other offer shows all, free and paid gems, free
// gems spent first. A decreased amount is marked red; OK is greyed out when the gems do not
// cover the price.

#include <cstdint>
#include <string>

#include "tarsk/data/model/ShopItemData.h"

namespace Lumeva {

struct ItemConfirmView {
  bool chargeOnly = false;
  std::string message;
  // Paid-gem view.
  std::string chargeNow, chargeAfter;
  // Free-first view.
  std::string totalNow, totalAfter, freeNow, freeAfter, paidNow, paidAfter;
  bool okGrayout = false;

  // `text` unchanged, or wrapped in "Common_RedText" when `isRed`.
  static std::string GetRedText(bool isRed, const std::string& text);
  static ItemConfirmView Of(const Tarsk::ShopItemMst& item, std::int64_t chargeGems, std::int64_t freeGems,
                            std::int64_t totalGems);
};

}  // namespace Lumeva
