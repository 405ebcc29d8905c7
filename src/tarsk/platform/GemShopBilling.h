#pragma once
// The gem shop's store port (Tarsk::IGemShopPort of the store-purchase chain) over the platform
// facade: age verification and registration, the spending alert, the purchase road and the
// purchased pending orders. Every call answers exactly once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tarsk/data/model/StorePurchase.h"

namespace Tarsk {

class GemShopBilling final : public IGemShopPort {
 public:
  bool IsLimitTimeOver(const MirqGameLib::Product& product) override;
  void VerifyAge(System::Action<const MirqGameLib::AgeVerification&> onSuccess, System::Action<> onError) override;
  void SendPurchaseAlert(const MirqGameLib::Product& product,
                         System::Action<const MirqGameLib::PurchaseAlert&> onSuccess, System::Action<> onError) override;
  void BuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError) override;
  // The birth date as "yyyy-MM-dd" (or "yyyy/MM/dd"); the library tells the age group from it.
  void SendRegisterAge(const std::string& birthDate, System::Action<> onSuccess, System::Action<> onError) override;
  // The unfinished orders whose pending payment has gone through (restored on the way).
  void GetPurchasedPendingOrders(System::Action<const std::vector<MirqGameLib::Order>&> onSuccess,
                                 System::Action<> onFailure) override;

  // Unix seconds of a store date text ("yyyy-MM-dd HH:mm:ss", "T" or "/" allowed) in the
  // game's local time (UTC+9); none when it does not read.
  static std::optional<std::int64_t> ParseStoreTime(const std::string& text);
};

}  // namespace Tarsk
