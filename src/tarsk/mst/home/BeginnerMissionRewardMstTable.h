/*
 * Holds one row per reward, where rows with the same id form one set and the number tells them
 * apart.
 */
#pragma once
// The rewards of the beginner-mission reward sets.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct BeginnerMissionRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(BeginnerMissionRewardMst, "Tarsk.BeginnerMissionRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class BeginnerMissionRewardMstTable final
    : public GameMstTableBase<BeginnerMissionRewardMstTable, BeginnerMissionRewardMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(BeginnerMissionRewardMstTable, "Mst/beginner_mission_reward");
  // Both parts are needed: a set 100 with two rewards has two keys, such as (100, 1) and (100, 2).
  static auto KeyOf(const BeginnerMissionRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
