/*
 * Declares the header row of a recommended list and its table; the lives in the list are separate
 * LiveRecommendListMst rows that carry this row's Id.
 */
#pragma once
// Recommended lists of lives: title and priority (the highest first).

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveRecommendMst final : IGameMst {
  // Priority is unsigned, so compare two values rather than subtracting them: 1 - 2 wraps to
  // 4294967295.
  LUMEVA_MST_ROW(LiveRecommendMst, "Tarsk.LiveRecommendMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::uint32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveRecommendMstTable final : public GameMstTableBase<LiveRecommendMstTable, LiveRecommendMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveRecommendMstTable, "Mst/live_recommend");
  static std::uint32_t KeyOf(const LiveRecommendMst& row) { return row.Id(); }
};

}  // namespace Tarsk
