#pragma once
// The reward sets of the player ranks, several rewards per set.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct UserRankRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(UserRankRewardMst, "Tarsk.UserRankRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class UserRankRewardMstTable final
    : public GameMstTableBase<UserRankRewardMstTable, UserRankRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(UserRankRewardMstTable, "Mst/user_rank_reward");
  static auto KeyOf(const UserRankRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
