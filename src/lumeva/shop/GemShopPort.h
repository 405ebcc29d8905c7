#pragma once
// The store port of the purchase chain (Tarsk::ShopUtils) over the paid-currency logic: the
// purchase under its lock with the refresh after it, the age registration with the adult
// flag worked out from the birthday, and the restore that refreshes what it delivered. The
// client installs it at boot, with the billing client's subscription products as the list the
// subscription master filters by; nothing here logs a birthday or an order.

#include <memory>
#include <string>
#include <vector>

#include "tarsk/data/model/StorePurchase.h"

namespace Lumeva {

class GemShopPort final : public Tarsk::IGemShopPort {
 public:
  static void Install();

  bool IsLimitTimeOver(const MirqGameLib::Product& product) override;
  // An unregistered player answers a record of age group 0.
  void VerifyAge(System::Action<const MirqGameLib::AgeVerification&> onSuccess, System::Action<> onError) override;
  void SendPurchaseAlert(const MirqGameLib::Product& product, System::Action<const MirqGameLib::PurchaseAlert&> onSuccess,
                         System::Action<> onError) override;
  void BuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError) override;
  // "yyyy-MM-dd" (a real date, not after today); anything else fails without a request.
  void SendRegisterAge(const std::string& birthDate, System::Action<> onSuccess, System::Action<> onError) override;
  void GetPurchasedPendingOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                 System::Action<> onFailure) override;
};

}  // namespace Lumeva
