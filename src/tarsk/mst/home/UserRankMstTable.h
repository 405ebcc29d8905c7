#pragma once
// Player ranks: the total experience at which each begins, its reward set, and the most
// friends and stamina (LP) it allows. The rows stand in ascending rank and experience.

#include <cstdint>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct UserRankMst final : IGameMst {
  LUMEVA_MST_ROW(UserRankMst, "Tarsk.UserRankMst",
                 (std::int32_t, Rank, _rank),
                 (std::int32_t, Exp, _exp),
                 (std::uint32_t, MasterUserRankRewardId, _masterUserRankRewardId),
                 (std::uint32_t, MaxFriend, _maxFriend),
                 (std::int32_t, MaxLp, _maxLp),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class UserRankMstTable final : public GameMstTableBase<UserRankMstTable, UserRankMst, std::int32_t> {
  LUMEVA_MST_TABLE(UserRankMstTable, "Mst/user_rank");
  static std::int32_t KeyOf(const UserRankMst& row) { return row.Rank(); }
};

}  // namespace Tarsk
