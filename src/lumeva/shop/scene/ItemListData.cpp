/*
 * Gathers the rows of one tab into a single list: stamp ids and items are copied out of their
 * managers, put in order and appended as directly given rewards.
 */
#include "lumeva/shop/scene/ItemListData.h"

#include <algorithm>

#include "tarsk/data/managers/MngItemData.h"
#include "tarsk/data/managers/MngStampData.h"

namespace Lumeva {

std::vector<Tarsk::RewardData> ItemListData::CreateScrollDataList(Tarsk::ITEM_TAB itemTab) {
  std::vector<Tarsk::RewardData> rows;
  if (itemTab == Tarsk::ITEM_TAB::STAMP) {
    // Everybody holds the default stamps, also before the first stamp list arrives.
    Tarsk::MngStampData::SetDefaultStamp();
    std::vector<std::uint32_t> stamps(Tarsk::MngStampData::StampIdList().begin(), Tarsk::MngStampData::StampIdList().end());
    std::sort(stamps.begin(), stamps.end());
    for (const auto id : stamps) rows.emplace_back(Tarsk::REWARD_TYPE::STAMP, id, 0, 0, Tarsk::GIVE_TYPE::DIRECT);
  }
  auto items = Tarsk::MngItemData::GetEnableItemDataList();
  // Null entries are dropped here, so the comparator and the loop below can dereference without
  // checking.
  std::erase_if(items, [itemTab](const auto& item) { return !item || item->ItemTab() != itemTab || item->Amount() <= 0; });
  // Items equal in all three keys keep the order the manager gave them, because the sort is
  // stable.
  std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
    if (a->Priority() != b->Priority()) return a->Priority() > b->Priority();
    if (a->ItemCategory() != b->ItemCategory()) return a->ItemCategory() < b->ItemCategory();
    return a->ItemId() < b->ItemId();
  });
  for (const auto& item : items) {
    rows.emplace_back(*item, Tarsk::GIVE_TYPE::DIRECT);
  }
  return rows;
}

}  // namespace Lumeva
