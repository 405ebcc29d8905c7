/*
 * Declares two parallel row and table pairs, one for missions and one for rankings. Both rows take
 * their columns from the same macro, so a change to that macro reaches both, while each table is
 * loaded under its own name.
 */
#pragma once
// Reward sets of the live missions and of the live rankings: the rows of one Id form a set.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct LiveMissionRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(LiveMissionRewardMst, "Tarsk.LiveMissionRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class LiveMissionRewardMstTable final
    : public GameMstTableBase<LiveMissionRewardMstTable, LiveMissionRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LiveMissionRewardMstTable, "Mst/live_mission_reward");
  // Id alone repeats within a set, so Number completes the key: rows (5, 1) and (5, 2) are two
  // rewards of set 5.
  static auto KeyOf(const LiveMissionRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

struct LiveRankingRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(LiveRankingRewardMst, "Tarsk.LiveRankingRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class LiveRankingRewardMstTable final
    : public GameMstTableBase<LiveRankingRewardMstTable, LiveRankingRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LiveRankingRewardMstTable, "Mst/live_ranking_reward");
  // Same key shape as the mission table but a separate key space.
  static auto KeyOf(const LiveRankingRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
