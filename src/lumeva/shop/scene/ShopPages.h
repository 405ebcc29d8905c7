#pragma once
// What the shop screen shows, worked out from the master rows, the shop items and the store's
// products, apart from the objects that show it: which banner's page opens first, the offers
// of an item page and whether any is left, the texts of the item, paid-currency and pack rows,
// the complete-purchase rewards of a page, and which store products of a page can be bought.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lumeva/shop/ShopBilling.h"
#include "lumeva/shop/purchase/ShopBillingItem.h"
#include "tarsk/data/model/RewardData.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/enums/TIME_RESET_TYPE.h"
#include "tarsk/mst/gacha/BillingTables.h"

namespace Lumeva {

// The values of the billing shop rows' shop type.
enum class ShopType : std::int32_t { Billing = 1, Item = 2, PACK = 3, LP = 4, Subscription = 5 };

class ShopPages {
 public:
  using ShopItemPtr = std::shared_ptr<Tarsk::ShopItemData>;
  using ShopMstPtr = Tarsk::MstPtr<Tarsk::BillingShopMst>;

  static ShopType TypeOf(const Tarsk::BillingShopMst& shop);

  // The page to open: a requested id among the banners, else the first banner; without a
  // request the paid-currency banner of the highest priority (the first among equals), else the
  // first banner; 0 without banners.
  static std::uint32_t FirstShopId(std::span<const ShopMstPtr> banners, std::uint32_t requestedShopId);
  // The banner of the id, else the first banner, else none.
  static ShopMstPtr BannerOrFirst(std::span<const ShopMstPtr> banners, std::uint32_t shopId);

  // An offer stays on its page while it can be bought again now or later.
  static bool IsOnOffer(const Tarsk::ShopItemData& item);
  // The offers of an item page: those of the shop still on offer, those that can be bought now
  // first, otherwise in list order.
  static std::vector<ShopItemPtr> ItemPage(std::uint32_t shopId, std::span<const ShopItemPtr> items);
  static bool HasOfferLeft(std::uint32_t shopId, std::span<const ShopItemPtr> items);

  // The complete-purchase rewards of a page (none when its row has no reward set).
  static std::vector<Tarsk::RewardData> CompleteRewards(const Tarsk::BillingShopMst& shop);
  // The rewards of an offer, with their bonus flags, in master order.
  struct OfferRewards {
    std::vector<Tarsk::RewardData> rewards;
    std::vector<bool> bonus;
  };
  static OfferRewards RewardsOf(const Tarsk::ShopItemMst& item);

  // The picture of a subscription product: among the available image rows of the product, the
  // one whose release label opened last (the first of equals); empty when it has none.
  static std::string SubscriptionImageName(std::string_view productId);
  // The subscription page's picture: the product's; without one while purchasing is stopped,
  // the membership row's.
  static std::string SubscriptionPageImageName(std::string_view productId);

  // "(text)" of a periodic reset; empty for none.
  static std::string GetLimitText(Tarsk::TIME_RESET_TYPE type);

  // The texts of one item row.
  struct ItemRow {
    std::string price;       // the price, or "Shop_AllBuy" when sold out
    bool soldOut = false;
    bool showRemain = false;
    std::string remain;      // "Shop_BuyRemain" and the reset text
    bool showDeadline = false;
    std::string deadline;    // "Shop_BuyLimit" with the close time
    bool showPaidGemLabel = false;
    std::string spriteName;
  };
  static ItemRow ItemRowOf(const Tarsk::ShopItemData& item);

  // The texts of one paid-currency or pack row.
  using ProductRow = ShopProductRow;
  static ProductRow ProductRowOf(const ShopGemData& gem, bool isHideLabel, bool enabled, std::int64_t nowUnix) {
    return ShopProductRowOf(gem, isHideLabel, enabled, nowUnix);
  }
};

// Which store products of each paid or pack page can be bought now. A page's products are asked
// about once; every purchase asks again about the product bought, so a one-time product turns
// unbuyable as soon as it has been bought.
class ShopConsumableCache {
 public:
  bool Has(std::uint32_t shopId) const { return m_Pages.count(shopId) != 0; }
  void Store(std::uint32_t shopId, const ShopBilling::ConsumableMap& map);
  void Set(std::uint32_t shopId, const std::string& productId, bool consumable);
  // False for an unknown page or product.
  bool IsConsumable(std::uint32_t shopId, const std::string& productId) const;

 private:
  std::map<std::uint32_t, ShopBilling::ConsumableMap> m_Pages;
};

}  // namespace Lumeva
