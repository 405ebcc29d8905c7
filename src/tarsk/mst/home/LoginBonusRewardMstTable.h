/*
 * Holds the rewards that login-bonus days refer to, one row per reward and with the shared reward
 * columns.
 */
#pragma once
// The reward sets of the login-bonus days.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct LoginBonusRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(LoginBonusRewardMst, "Tarsk.LoginBonusRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class LoginBonusRewardMstTable final
    : public GameMstTableBase<LoginBonusRewardMstTable, LoginBonusRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LoginBonusRewardMstTable, "Mst/login_bonus_reward");
  // The id is the set named by LoginBonusRewardSettingMst, and the number separates the rewards
  // within it.
  static auto KeyOf(const LoginBonusRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
