#pragma once
// Lane skins of the live: the sprite atlas of each skin.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveLaneSkinMst final : IGameMst {
  LUMEVA_MST_ROW(LiveLaneSkinMst, "Tarsk.LiveLaneSkinMst",
                 (std::uint32_t, Id, _id),
                 (std::string, LanePath, _lanePath),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveLaneSkinMstTable final : public GameMstTableBase<LiveLaneSkinMstTable, LiveLaneSkinMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveLaneSkinMstTable, "Mst/live_lane_skin");
  static std::uint32_t KeyOf(const LiveLaneSkinMst& row) { return row.Id(); }
};

}  // namespace Tarsk
