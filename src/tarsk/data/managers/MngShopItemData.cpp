// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngShopItemData.h"

#include "system/Statics.h"
#include "tarsk/data/model/ShopBuyPort.h"
#include "tarsk/records/recv/RecvShopBuyR.h"
#include "tarsk/records/recv/RecvShopR.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {
namespace {

// All that the manager changes is held here, so that one assignment can reset it.
struct State {
  Fenlow::ListDictionary<std::uint32_t, MngShopItemData::ShopItemDataPtr> ms_ShopItemDataTable;
  ManagerUpdateEvent ms_UpdateShopItemDataEvent;
};
State s;
// A fresh State drops the subscribers along with the items; Init below empties only the table.
System::StaticReset s_mngShopItemDataReset([] { s = State{}; });

// Subscribes the manager to pushed shop lists. Each public method calls Ensure on s_construction
// before it does anything else.
void Construct() {
  Protocol::OnUpdateShopListNotify() +=
      System::Action<const std::vector<ProtocolData::Shop>&>(&MngShopItemData::UpdateShopItemData);
}
ManagerConstruction s_construction(&Construct);

bool IsAvailable(const ShopItemData& item) {
  // The row is tested first, so an item without one counts as unavailable and is not dereferenced.
  return item.ShopItemMst() && IGameMstExtensions::IsAvailable(*item.ShopItemMst());
}

// The failure of a call whose caller hears no code.
System::Action<RESULT_CODE> DropCode(System::Action<> onError) {
  // The lambda keeps its own copy of onError, which therefore outlives the request call.
  return [onError](RESULT_CODE) { onError.Call(); };
}

}  // namespace

Fenlow::Collections::ReadOnlyListView<MngShopItemData::ShopItemDataPtr> MngShopItemData::ShopItemDataList() {
  s_construction.Ensure();
  return s.ms_ShopItemDataTable.ValueList();
}

std::vector<MngShopItemData::ShopItemDataPtr> MngShopItemData::AvailableShopItemDataList() {
  s_construction.Ensure();
  std::vector<ShopItemDataPtr> list;
  for (const auto& item : s.ms_ShopItemDataTable.ValueList())
    if (IsAvailable(*item)) list.push_back(item);
  return list;
}

std::vector<std::uint32_t> MngShopItemData::MasterBillingShopIdsOfShopItem() {
  s_construction.Ensure();
  std::vector<std::uint32_t> ids;
  // One entry per item in table order, unavailable items included; two items of the same billing
  // shop give its id twice.
  for (const auto& item : s.ms_ShopItemDataTable.ValueList()) ids.push_back(item->ShopItemMst()->MasterBillingShopId());
  return ids;
}

MngShopItemData::ShopItemDataPtr MngShopItemData::GetShopItemData(std::uint32_t shopItemId) {
  s_construction.Ensure();
  ShopItemDataPtr item = s.ms_ShopItemDataTable.GetValueOrDefault(shopItemId, nullptr);
  return item && IsAvailable(*item) ? item : nullptr;
}

ManagerUpdateEvent& MngShopItemData::OnUpdateShopItemData() {
  s_construction.Ensure();
  return s.ms_UpdateShopItemDataEvent;
}

void MngShopItemData::UpdateShopItemData(const std::vector<ProtocolData::Shop>& shopList) {
  s_construction.Ensure();
  // Counts are overwritten, not added: 2 followed by 5 reads 5. The lookup skips unknown and
  // unavailable items, and an item the list does not name keeps its count.
  for (const auto& record : shopList)
    if (const ShopItemDataPtr item = GetShopItemData(record.master_shop_item_id)) item->Count = record.count;
  // Raised after the loop, so a subscriber sees all the new counts together.
  s.ms_UpdateShopItemDataEvent.Call();
}

void MngShopItemData::RequestShop(System::Action<> onComplete, System::Action<> onError) {
  s_construction.Ensure();
  Protocol::send_shop(std::move(onComplete), DropCode(std::move(onError)));
}

void MngShopItemData::RequestShopBuy(const MstPtr<ShopItemMst>& mst, System::Action<> onComplete,
                                     System::Action<> onError) {
  s_construction.Ensure();
  // Must come before the send, which reads the id from the row.
  if (!mst) {
    onError.Call();
    return;
  }
  Protocol::send_shop_buy(mst->Id(), std::move(onComplete), DropCode(std::move(onError)));
}

void MngShopItemData::CreateWithMst() {
  s_construction.Ensure();
  // Makes this a rebuild. An item pointer a caller still holds stays valid, but it is no longer in
  // the table and gets no further counts.
  s.ms_ShopItemDataTable.Clear();
  for (const auto& row : ShopItemMstTable::Items()) s.ms_ShopItemDataTable.Add(row->Id(), std::make_shared<ShopItemData>(row));
}

void MngShopItemData::Init() {
  s_construction.Ensure();
  s.ms_ShopItemDataTable.Clear();
}

void MngShopItemData::InstallPorts() {
  s_construction.Ensure();
  ShopBuyPort::SetRequestShopBuy(&MngShopItemData::RequestShopBuy);
}

}  // namespace Tarsk
