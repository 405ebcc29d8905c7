#pragma once
// The shop's items for in-game currency: one per shop item row with the count the player has
// bought, and the shop-list and shop-buy calls.

#include <cstdint>
#include <memory>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/ShopItemData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngShopItemData {
 public:
  using ShopItemDataPtr = std::shared_ptr<ShopItemData>;

  // Every item in master load order, released or not.
  static Fenlow::Collections::ReadOnlyListView<ShopItemDataPtr> ShopItemDataList();
  // Those whose row is available by its release label, computed on each call.
  static std::vector<ShopItemDataPtr> AvailableShopItemDataList();
  static std::vector<std::uint32_t> MasterBillingShopIdsOfShopItem();
  // None for an unknown item or one whose row is not available.
  static ShopItemDataPtr GetShopItemData(std::uint32_t shopItemId);

  static ManagerUpdateEvent& OnUpdateShopItemData();
  // Bought counts of the available items; then the update event once.
  static void UpdateShopItemData(const std::vector<ProtocolData::Shop>& shopList);

  // The shop list arrives through the answer's push before onComplete; onError on failure.
  static void RequestShop(System::Action<> onComplete, System::Action<> onError);
  // Buys the row's item; the answer pushes gems, values, bought counts and gifts before
  // onComplete. onError on failure, and at once for no row.
  static void RequestShopBuy(const MstPtr<ShopItemMst>& mst, System::Action<> onComplete, System::Action<> onError);

  static void CreateWithMst();
  static void Init();

  // Makes RequestShopBuy the model's shop-buy request (ShopBuyPort).
  static void InstallPorts();
};

}  // namespace Tarsk
