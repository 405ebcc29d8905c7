#pragma once
// The shop-buy request of the shop-item manager (its `RequestShopBuy`). Exactly one of the two
// callbacks is called per request. Until the manager installs its request every purchase
// fails at once: nothing is bought.

#include "system/Delegate.h"
#include "tarsk/mst/gacha/ShopTables.h"

namespace Tarsk {

struct ShopBuyPort {
  // Sends the request of the row's id; onComplete on success, onError on a result-code failure.
  using Request = System::Action<const MstPtr<ShopItemMst>&, System::Action<>, System::Action<>>;
  static void SetRequestShopBuy(Request request);
  static bool IsInstalled();
  // No row fails at once as well.
  static void RequestShopBuy(const MstPtr<ShopItemMst>& row, System::Action<> onComplete, System::Action<> onError);
};

}  // namespace Tarsk
