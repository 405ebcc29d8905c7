/*
 * Binds reward rows to the "Mst/card_collection_reward" asset and keys them by id and number
 * together, so one id can hold several numbered rewards.
 */
#pragma once
// Reward sets for collecting cards, in the shape of every reward table.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct CardCollectionRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(CardCollectionRewardMst, "Tarsk.CardCollectionRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class CardCollectionRewardMstTable final
    : public GameMstTableBase<CardCollectionRewardMstTable, CardCollectionRewardMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(CardCollectionRewardMstTable, "Mst/card_collection_reward");
  // The order counts: Get(1, 2) finds id 1 with number 2, while Get(2, 1) asks for another row.
  static auto KeyOf(const CardCollectionRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
