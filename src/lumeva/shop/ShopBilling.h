#pragma once
// The shop's one client of the platform payment service. Every purchase question of the game
// (products, tickets, buying, unfinished orders, balance, age, spending alert, payment log)
// goes through one static operation here, which forwards it to the platform facade. While the
// platform library is not in use each operation completes at once with a fixed answer, so that
// every flow runs unchanged. Each operation ends in exactly one of its callbacks.

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "mirqgamelib/PaymentRecords.h"
#include "system/Delegate.h"
#include "tarsk/mst/gacha/BillingTables.h"

namespace Lumeva {

class ShopBilling {
 public:
  using Products = std::vector<MirqGameLib::Product>;
  using Orders = std::optional<std::vector<MirqGameLib::Order>>;
  using ConsumableMap = std::map<std::string, bool>;

  static constexpr int AdlutAge = 20;
  static constexpr std::uint32_t MEDAL_SHOP_ID = 1;
  static constexpr std::uint32_t ITEM_SHOP_ID = 2;
  // The library's answer to the order query of a one-time product that was bought before.
  static constexpr std::int32_t SUBMIT_DUPLICATE_PURCHASE_ID = 17002;

  enum class ProductType {
    Default = 0,
    FirstLimited = 1,
    TimeLimitedAmount = 2,
    Increase = 3,
    TimeIncrease = 4,
    Bargain = 5,
    TimeBargain = 6,
    LimitedAmountUp = 7,
    TimeLimitedAmountUp = 8,
    LimitedPriceDown = 9,
    TimeLimitedPriceDown = 10,
    NoRegister = 11,
  };

  // Whether the platform library is in use; false gives the fixed answers.
  static bool IsUseMGL();

  static const Products& ProductList();
  static const Products& SubscriptionProductList();
  static const std::vector<MirqGameLib::Ticket>& TicketList();
  // All subscription products, or only those with the given id.
  static Products GetSubscriptionProductList(const std::optional<std::string>& productId = std::nullopt);

  static void SendProductList(System::Action<> onComplete, System::Action<> onError);
  static void SendSubscriptionItems(System::Action<> onComplete, System::Action<> onError);
  static void SendTicketStatus(System::Action<> onSuccess, System::Action<> onError);
  // Which products can be bought now: consumables and limited-count products at once, every
  // other product by an order query (already bought when the library answers 17002).
  static void CheckConsumable(const Products& products, System::Action<const ConsumableMap&> onComplete);
  static bool GetConsumable(const ConsumableMap& map, const std::string& productId);
  static void SendBuyOrder(const MirqGameLib::Product& product, System::Action<> onSuccess,
                           System::Action<System::Action<>> onSuccessWithAlert, System::Action<int> onError);
  static void RestoreUnfinishedOrders(System::Action<const Orders&> onSuccess, System::Action<> onError);
  // Fetches the balance and pushes it as a gem update, as the server's would be.
  static void SendGetMyCredit(System::Action<> onSuccess, System::Action<> onError);
  static void SendVerifyAge(System::Action<> onUnregistered,
                            System::Action<const MirqGameLib::AgeVerification&> onRegistered, System::Action<> onError);
  static void SendRegisterAge(int adultAge, std::chrono::year_month_day birthday, System::Action<> onSuccess,
                              System::Action<> onError);
  static void SendPurchaseAlert(const MirqGameLib::Product& product,
                                System::Action<const MirqGameLib::PurchaseAlert&> onSuccess, System::Action<> onError);
  static void SendGetPaymentLog(std::int32_t length, std::int32_t page,
                                System::Action<const MirqGameLib::TransactionHistory&> onSuccess,
                                System::Action<> onError);
  // Restores the player's subscription transactions (nothing to restore without the library).
  static void SendRestoreSubscriptionTransaction(System::Action<> onSuccess,
                                                 System::Action<std::int32_t, const std::string&> onFailure);

  // The buyable flags of every listed product (paid currency and subscriptions), checked again
  // after every purchase and every restore; the buy buttons read them here.
  static const ConsumableMap& ConsumableCache();
  static bool IsBuyable(const std::string& productId);
  // Runs the check over both product lists and stores the answer; always ends in onDone.
  static void RefreshConsumableCache(System::Action<> onDone);
  // A product was bought or delivered by a restore: a one-time product (not consumable, no
  // limited count) is no longer buyable. Known without asking the store again, whose order
  // query would start another order.
  static void MarkBought(const std::string& productId);

  // Set when a refresh after a charged purchase or a restore failed: the balance and the lists
  // the client shows are older than the store's, and the next load refreshes them.
  static bool NeedsRefresh();
  static void SetNeedsRefresh(bool stale);

  // Asks for the paid-currency products once with payment switched on, so that a store that
  // does not permit payment shows its answer; the payment flag is put back to what it was on
  // every path, and onDone runs once whatever the answer.
  static void ProbePaymentPermission(System::Action<> onDone);

  // Full years from the birthday to `today` (never below 0).
  static int AgeOn(std::chrono::year_month_day birthday, std::chrono::year_month_day today);
  static std::string GetEndOrLimitedTime(const MirqGameLib::Product& product);
  static ProductType GetProductType(const MirqGameLib::Product& product);
  // The fixed answers used while the library is not in use, read from the JSON the library's
  // records are parsed from. (No fixed product record is made: the product lists stay empty
  // without the library, and nothing reads one.)
  static MirqGameLib::AgeVerification OfflineAgeVerification();
  static MirqGameLib::PurchaseAlert OfflinePurchaseAlert();
};

// One row of a paid shop page: the master row and the platform product of its id, if listed.
class ShopGemData {
 public:
  ShopGemData(Tarsk::MstPtr<Tarsk::BillingProductMst> mst, std::optional<MirqGameLib::Product> product);
  const Tarsk::MstPtr<Tarsk::BillingProductMst>& BillingProductMst() const { return m_Mst; }
  const std::optional<MirqGameLib::Product>& Product() const { return m_Product; }
  // The master row's reward set has more than one row.
  bool IsPackItem() const { return m_IsPackItem; }
  std::int32_t Priority() const { return m_Mst ? m_Mst->Priority() : 0; }

 private:
  Tarsk::MstPtr<Tarsk::BillingProductMst> m_Mst;
  std::optional<MirqGameLib::Product> m_Product;
  bool m_IsPackItem = false;
};

// One paid shop page, immutable once built.
class ShopBillingData {
 public:
  enum class SHOP_TYPE { Gem = 0, Pack = 1, Item = 2 };

  ShopBillingData(Tarsk::MstPtr<Tarsk::BillingShopMst> shop, std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>> rows,
                  const ShopBilling::Products& products);

  const Tarsk::MstPtr<Tarsk::BillingShopMst>& GetShopMst() const { return m_ShopMst; }
  const std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>>& GetProductMstList() const { return m_ProductMst; }
  const ShopBilling::Products& GetMGLProductList() const { return m_MGLProduct; }
  const std::vector<ShopGemData>& GetShopGemDataList() const { return m_ShopGemData; }
  const MirqGameLib::Product* GetMGLProduct(std::size_t index) const;
  Tarsk::MstPtr<Tarsk::BillingProductMst> GetProductMst(std::size_t index) const;
  std::optional<std::string> GetDetail(std::size_t index) const;
  // The platform product of the page's first product row of the given shop id.
  std::optional<MirqGameLib::Product> GetMGLSubscriptionProduct(std::uint32_t shopId) const;

  std::uint32_t ShopId() const { return m_ShopMst ? m_ShopMst->Id() : 0; }
  std::string TabName() const { return m_ShopMst ? m_ShopMst->TabName() : std::string(); }
  std::string ShopName() const { return m_ShopMst ? m_ShopMst->Name() : std::string(); }
  std::string ShopSpriteName() const { return m_ShopMst ? m_ShopMst->SpriteName() : std::string(); }
  SHOP_TYPE ShopType() const;

 private:
  Tarsk::MstPtr<Tarsk::BillingShopMst> m_ShopMst;
  std::vector<Tarsk::MstPtr<Tarsk::BillingProductMst>> m_ProductMst;
  ShopBilling::Products m_MGLProduct;
  std::vector<ShopGemData> m_ShopGemData;
};

}  // namespace Lumeva
