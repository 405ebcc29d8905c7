#pragma once
// Banner files of campaign mission tabs, by the mission type whose tab shows them.

#include <cstdint>
#include <string>

#include "tarsk/enums/MISSION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct MissionBannerMst final : IGameMst {
  LUMEVA_MST_ROW(MissionBannerMst, "Tarsk.MissionBannerMst",
                 (std::uint32_t, Id, _id),
                 (MISSION_TYPE, Type, _type),
                 (std::string, BannerFileName, _bannerFileName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MissionBannerMstTable final : public GameMstTableBase<MissionBannerMstTable, MissionBannerMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MissionBannerMstTable, "Mst/mission_banner");
  static std::uint32_t KeyOf(const MissionBannerMst& row) { return row.Id(); }
};

}  // namespace Tarsk
