#pragma once
// The paid shop: its pages, the store products sold for real money and the reward sets the
// products grant.

#include <cstdint>
#include <string>
#include <string_view>

#include "tarsk/enums/BILLING_PRODUCT_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"
#include "tarsk/mst/gacha/RewardSetMstTable.h"

namespace Tarsk {

// One shop page. ShopType: Billing 1, Item 2, PACK 3, LP 4, Subscription 5. Page 1 is the
// paid-currency shop, page 2 the item shop. MasterShopRewardId 0: no buy-all offer.
struct BillingShopMst final : IGameMst {
  LUMEVA_MST_ROW(BillingShopMst, "Tarsk.BillingShopMst",
                 (std::uint32_t, Id, _id),
                 (std::string, TabName, _tabName),
                 (std::string, Name, _name),
                 (std::int32_t, Priority, _priority),
                 (std::int32_t, ShopType, _shopType),
                 (std::string, SpriteName, _spriteName),
                 (std::uint32_t, MasterShopRewardId, _masterShopRewardId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class BillingShopMstTable final : public GameMstTableBase<BillingShopMstTable, BillingShopMst, std::uint32_t> {
  LUMEVA_MST_TABLE(BillingShopMstTable, "Mst/billing_shop");
  static std::uint32_t KeyOf(const BillingShopMst& row) { return row.Id(); }
};

// One store product, keyed by its store product id. Both start-dash fields 0: always offered.
struct BillingProductMst final : IGameMst {
  LUMEVA_MST_ROW(BillingProductMst, "Tarsk.BillingProductMst",
                 (std::string, Id, _id),
                 (std::uint32_t, MasterBillingShopId, _masterBillingShopId),
                 (std::string, ItemName, _itemName),
                 (std::string, ItemDetail, _itemDetail),
                 (BILLING_PRODUCT_TYPE, Type, _type),
                 (std::string, Detail, _detail),
                 (std::uint32_t, MasterBillingProductRewardId, _masterBillingProductRewardId),
                 (std::uint32_t, StartdashTime, _startdashTime),
                 (std::uint32_t, StartdashExpireTime, _startdashExpireTime),
                 (std::int32_t, Priority, _priority),
                 (std::string, SpriteName, _spriteName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class BillingProductMstTable final
    : public GameMstTableBase<BillingProductMstTable, BillingProductMst, std::string> {
  LUMEVA_MST_TABLE(BillingProductMstTable, "Mst/billing_product");
  static std::string_view KeyOf(const BillingProductMst& row) { return row.Id(); }
};

struct BillingProductRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(BillingProductRewardMst, "Tarsk.BillingProductRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class BillingProductRewardMstTable final
    : public RewardSetMstTableBase<BillingProductRewardMstTable, BillingProductRewardMst> {
  LUMEVA_MST_TABLE(BillingProductRewardMstTable, "Mst/billing_product_reward");

  // The rows of a reward set in file order; an empty list when the set has no row.
  static RewardList GetBillingProductRewardMstList(std::uint32_t MasterBillingProductRewardId) {
    return GetSet(MasterBillingProductRewardId);
  }
};

}  // namespace Tarsk
