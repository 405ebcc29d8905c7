/*
 * Keeps one replaceable request in static storage and forwards each purchase to it; a missing
 * request or a null row goes straight to the error callback.
 */
#include "tarsk/data/model/ShopBuyPort.h"

#include "system/Statics.h"

namespace Tarsk {

namespace {
ShopBuyPort::Request& Installed() {
  static ShopBuyPort::Request request;
  return request;
}
const System::StaticReset s_shopBuyPortReset([] { Installed() = nullptr; });
}  // namespace

void ShopBuyPort::SetRequestShopBuy(Request request) { Installed() = std::move(request); }
bool ShopBuyPort::IsInstalled() { return static_cast<bool>(Installed()); }

void ShopBuyPort::RequestShopBuy(const MstPtr<ShopItemMst>& row, System::Action<> onComplete, System::Action<> onError) {
  // The local copy stays valid even if the call installs another request.
  const Request request = Installed();
  if (!request || !row) {
    onError.Call();
    return;
  }
  request.Invoke(row, std::move(onComplete), std::move(onError));
}

}  // namespace Tarsk
