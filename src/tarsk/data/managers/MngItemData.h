#pragma once
// The player's item stacks: one object per server stack (by its unique id) and one summary per
// item master id folded from them; owned amounts with expiry taken into account, the stack to
// spend first, and the item-use call.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/ItemData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngItemData {
 public:
  using ItemDataPtr = std::shared_ptr<ItemData>;

  // The summaries, one per master item id, in the order their first stack arrived.
  static Fenlow::Collections::ReadOnlyListView<ItemDataPtr> ItemDataList();
  static ItemDataPtr GetItemData(std::uint32_t masterItemId);
  static ItemDataPtr GetUniqueItemData(std::uint64_t itemId);
  // The usable amount: stacks past their own expiry or the item's master expiry count 0.
  static std::int32_t GetItemAmount(std::uint32_t masterItemId);
  static bool HasItem(std::uint32_t masterItemId) { return GetItemAmount(masterItemId) > 0; }
  // A held, unexpired stack of the item: the one whose own expiry comes first, else the first
  // without one. False (and `itemData` none) when there is none.
  static bool TryGetEnableItemData(std::uint32_t masterItemId, ItemDataPtr& itemData);
  // Every stack not expired (own or master expiry) whose item row is released, amounts of 0
  // included, in first-seen order.
  static std::vector<ItemDataPtr> GetEnableItemDataList();
  // "yyyy/MM/dd HH:mm:ss" of the item's expiry followed by the text "Common_Until".
  static std::string ToExpireDateString(const ItemData& itemData);

  // Uses `amount` of the item from the stack its summary names (unique id 0 for an item not
  // held: the server refuses it). onSuccess only on success; the changed stacks arrive
  // through the item list of the answer first.
  static void SendUseItem(std::uint32_t masterItemId, std::int32_t amount, System::Action<> onSuccess, System::Action<RESULT_CODE> onError = nullptr);

  static ManagerUpdateEvent& OnUpdateItemData();
  static void UpdateItemDataTable(const std::vector<ProtocolData::Item>& itemList);

  // Empties both tables; the subscribers of the update event stay.
  static void Init();
};

}  // namespace Tarsk
