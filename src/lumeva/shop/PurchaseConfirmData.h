#pragma once
// What the purchase confirmation shows of a platform product: its name, detail, sale period,
// price and everything the purchase grants (paid gems, free gems, then the master's rewards).

#include <string>
#include <vector>

#include "mirqgamelib/PaymentRecords.h"
#include "tarsk/data/model/RewardData.h"

namespace Lumeva::PurchaseConfirm {

struct SetItem {
  std::string Name;  // empty when the row has no name of its own
  Tarsk::RewardData Reward;
};

struct ItemData {
  std::string Name, Detail, PeriodText, PriceText;
  std::vector<SetItem> items;
};

// From the product and its billing product row (missing rows give empty texts and no rewards).
ItemData FromProduct(const MirqGameLib::Product& product);

}  // namespace Lumeva::PurchaseConfirm
