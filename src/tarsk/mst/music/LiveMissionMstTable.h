#pragma once
// Live missions: the goals every live offers (score rank, combo rank, full combo, clears),
// each with the reward set it pays.

#include <cstdint>
#include <string>

#include "tarsk/enums/LIVE_LEVEL.h"
#include "tarsk/enums/LIVE_MISSION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveMissionMst final : IGameMst {
  LUMEVA_MST_ROW(LiveMissionMst, "Tarsk.LiveMissionMst",
                 (std::uint32_t, Id, _id),
                 (LIVE_MISSION_TYPE, Type, _type),
                 (LIVE_LEVEL, Level, _level),
                 (std::string, Value, _value),
                 (std::uint32_t, MasterLiveMissionRewardId, _masterLiveMissionRewardId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveMissionMstTable final : public GameMstTableBase<LiveMissionMstTable, LiveMissionMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveMissionMstTable, "Mst/live_mission");
  static std::uint32_t KeyOf(const LiveMissionMst& row) { return row.Id(); }
};

}  // namespace Tarsk
