#pragma once
// The logic between the shop's screens and the billing client for everything bought with real
// money: the purchase under an input lock followed by a refresh of the balance and both product
// lists, age verification and registration, the spending alert, the restore of unfinished orders
// and the paid shop pages that can be sold now. Stateless: the state lives in the billing client
// and the managers.

#include <chrono>
#include <vector>

#include "lumeva/shop/ShopBilling.h"

namespace Lumeva {

class GemShopController {
 public:
  // onError codes of BuyOrder.
  static constexpr int BuyErrorGeneral = 0;
  static constexpr int BuyErrorPending = 1;

  static void VerifyAge(System::Action<> onUnregistered,
                        System::Action<const MirqGameLib::AgeVerification&> onRegistered, System::Action<> onError);
  static void SendRegisterAge(std::chrono::year_month_day birthday, System::Action<> onRegistered,
                              System::Action<> onError);
  // Touches stay blocked from the start until the first outcome.
  static void BuyOrder(const MirqGameLib::Product& product, System::Action<> onComplete,
                       System::Action<System::Action<>> onWithAlert, System::Action<int> onError);
  // Refreshes the balance and both lists when an earlier refresh after a charge failed.
  static void RefreshIfStale(System::Action<> onComplete, System::Action<> onError);
  static void BuyOrderGetMyCredit(System::Action<> onSuccess, System::Action<> onError);
  static bool IsLimitTimeOver(const MirqGameLib::Product& product);
  static void SendPurchaseAlert(const MirqGameLib::Product& product,
                                System::Action<const MirqGameLib::PurchaseAlert&> onComplete, System::Action<> onError);
  // The purchased pending orders restored (an empty list, never none, when there were none).
  static void RestoreUnfinishedOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                      System::Action<> onError);

  static std::vector<ShopBillingData> CreateShopData();
  // The shop pages to offer as banners, highest priority first.
  static std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> CreateShopBannerList();
  static std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>> GetValidityProductMstList(
      const ShopBilling::Products& products);
  static std::vector<Tarsk::MstPtr<Tarsk::BillingShopMst>> GetValidityShopMstList(
      const std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>>& rows);

  // There is no operation that brings the header's user status in front of a canvas: no
  // screen of the client asks for it (the shop's flows leave the header as it is).

 private:
  // The balance, then the paid-currency list with tickets, then the subscription list.
  static void RefreshAfterPurchase(System::Action<> onComplete, System::Action<> onError);
};

}  // namespace Lumeva
