/*
 * Declares the check-in places and their table, looked up by id. A place does not hold its
 * rewards: MasterLocationRewardId is the first key part of the rows in LocationRewardMstTable, so
 * a place with reward set 20 leads to the rows (20, number).
 */
#pragma once
// Places where the player can check in with the device's location.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LocationMst final : IGameMst {
  LUMEVA_MST_ROW(LocationMst, "Tarsk.LocationMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::string, Description, _description),
                 (std::uint32_t, MasterLocationRewardId, _masterLocationRewardId),
                 (std::string, BannerName, _bannerName),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LocationMstTable final : public GameMstTableBase<LocationMstTable, LocationMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LocationMstTable, "Mst/location");
  // Priority is plain data and plays no part in the key.
  static std::uint32_t KeyOf(const LocationMst& row) { return row.Id(); }
};

}  // namespace Tarsk
