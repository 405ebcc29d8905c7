/*
 * Holds the rewards given for places, one row per reward, with the columns shared by the other
 * reward tables.
 */
#pragma once
// The reward sets of the check-in places.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

struct LocationRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(LocationRewardMst, "Tarsk.LocationRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class LocationRewardMstTable final
    : public GameMstTableBase<LocationRewardMstTable, LocationRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LocationRewardMstTable, "Mst/location_reward");
  // The id alone would make the rewards of one set collide, so the number completes the key.
  static auto KeyOf(const LocationRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
