#pragma once
// The rewards of the missions: one row per reward of a reward set.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct MissionRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(MissionRewardMst, "Tarsk.MissionRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class MissionRewardMstTable final
    : public GameMstTableBase<MissionRewardMstTable, MissionRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(MissionRewardMstTable, "Mst/mission_reward");
  static auto KeyOf(const MissionRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
