/*
 * Declares the link rows between a recommended list and its lives, with a table keyed by all three
 * linking columns.
 */
#pragma once
// Members of the recommended lists: list, number within it (the smallest first) and live.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveRecommendListMst final : IGameMst {
  LUMEVA_MST_ROW(LiveRecommendListMst, "Tarsk.LiveRecommendListMst",
                 (std::uint32_t, MasterLiveRecommendId, _masterLiveRecommendId),
                 (std::uint32_t, Number, _number),
                 (std::uint32_t, MasterLiveId, _masterLiveId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveRecommendListMstTable final
    : public GameMstTableBase<LiveRecommendListMstTable, LiveRecommendListMst,
                              std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LiveRecommendListMstTable, "Mst/live_recommend_list");
  static auto KeyOf(const LiveRecommendListMst& row) {
    // With the live in the key, two lives may share a Number in one list: (1, 1, 10) and (1, 1,
    // 11) are different keys. Only a repeat of the whole triple collides.
    return std::make_tuple(row.MasterLiveRecommendId(), row.Number(), row.MasterLiveId());
  }
};

}  // namespace Tarsk
