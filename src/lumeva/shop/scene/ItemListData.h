#pragma once
// The rows of the item list by item tab: on the stamp tab the owned stamps first (by id), then
// on every tab the usable items of that tab held at least once, by priority (highest first),
// then category, then id.

#include <vector>

#include "tarsk/data/model/RewardData.h"
#include "tarsk/enums/ITEM_TAB.h"

namespace Lumeva {

struct ItemListData {
  static std::vector<Tarsk::RewardData> CreateScrollDataList(Tarsk::ITEM_TAB itemTab);
};

}  // namespace Lumeva
