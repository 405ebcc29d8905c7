/*
 * Each row type is paired with a table class that names its data path and derives a row's key in
 * KeyOf. A level row leads to its rewards through MasterStarEventLevelRewardId, which is the first
 * key part of the reward rows. The settings table stands beside these two and is keyed by a single
 * id.
 */
#pragma once
// Star events: the reward set of each star level of a star event, the reward sets, and the
// star settings.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

// One star level of star event Id and its reward set; IsLoop non-zero marks the looping reward.
struct StarEventLevelRewardSettingMst final : IGameMst {
  // Each entry gives a column's type, the name of its accessor and the field behind it, so KeyOf
  // below reads Id() and Level().
  LUMEVA_MST_ROW(StarEventLevelRewardSettingMst, "Tarsk.StarEventLevelRewardSettingMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Level, _level),
                 (std::uint32_t, IsLoop, _isLoop),
                 (std::uint32_t, StarId, _starId),
                 (std::uint32_t, MasterStarEventLevelRewardId, _masterStarEventLevelRewardId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class StarEventLevelRewardSettingMstTable final
    : public GameMstTableBase<StarEventLevelRewardSettingMstTable, StarEventLevelRewardSettingMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(StarEventLevelRewardSettingMstTable, "Mst/star_event_level_reward_setting");
  // Event 3 with levels 1 and 2 gives the keys (3, 1) and (3, 2), so the event id alone does not
  // identify a row.
  static auto KeyOf(const StarEventLevelRewardSettingMst& row) { return std::make_tuple(row.Id(), row.Level()); }
};

struct StarEventLevelRewardMst final : IRewardMst {
  // The columns come from the shared reward member list, so an edit to that list changes this row
  // as well.
  LUMEVA_MST_ROW(StarEventLevelRewardMst, "Tarsk.StarEventLevelRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class StarEventLevelRewardMstTable final
    : public GameMstTableBase<StarEventLevelRewardMstTable, StarEventLevelRewardMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(StarEventLevelRewardMstTable, "Mst/star_event_level_reward");
  // Id names the set and Number the row inside it.
  static auto KeyOf(const StarEventLevelRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

struct StarEventSettingMst final : IGameMst {
  LUMEVA_MST_ROW(StarEventSettingMst, "Tarsk.StarEventSettingMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, StarId, _starId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class StarEventSettingMstTable final
    : public GameMstTableBase<StarEventSettingMstTable, StarEventSettingMst, std::uint32_t> {
  LUMEVA_MST_TABLE(StarEventSettingMstTable, "Mst/star_event_setting");
  static std::uint32_t KeyOf(const StarEventSettingMst& row) { return row.Id(); }
};

}  // namespace Tarsk
