/*
 * Links a login bonus to its rewards day by day. A row is found by bonus id and day, and its
 * MasterLoginBonusRewardId then leads to the rows of LoginBonusRewardMstTable.
 */
#pragma once
// The day sequence of each login bonus: the reward set and cell base of every day (from 1).

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LoginBonusRewardSettingMst final : IGameMst {
  LUMEVA_MST_ROW(LoginBonusRewardSettingMst, "Tarsk.LoginBonusRewardSettingMst",
                 (std::uint32_t, MasterLoginBonusId, _masterLoginBonusId),
                 (std::int32_t, DayCount, _dayCount),
                 (std::uint32_t, MasterLoginBonusRewardId, _masterLoginBonusRewardId),
                 (std::string, ItemBackgroundSpriteName, _itemBackgroundSpriteName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LoginBonusRewardSettingMstTable final
    : public GameMstTableBase<LoginBonusRewardSettingMstTable, LoginBonusRewardSettingMst,
                              std::tuple<std::uint32_t, std::int32_t>> {
  LUMEVA_MST_TABLE(LoginBonusRewardSettingMstTable, "Mst/login_bonus_reward_setting");
  // Day 3 of bonus 5 has the key (5, 3). If that row names reward set 40, its rewards are the rows
  // (40, number). Different days may name the same set.
  static auto KeyOf(const LoginBonusRewardSettingMst& row) { return std::make_tuple(row.MasterLoginBonusId(), row.DayCount()); }
};

}  // namespace Tarsk
