#pragma once
// Missions: what has to be done, how often (the type decides the tab), the target, the
// reward set and the list order. The server sends only each mission's state.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/enums/MISSION_CONDITION_TYPE.h"
#include "tarsk/enums/MISSION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct MissionMst final : IGameMst {
  LUMEVA_MST_ROW(MissionMst, "Tarsk.MissionMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Title, _title),
                 (std::string, Detail, _detail),
                 (MISSION_TYPE, Type, _type),
                 (std::uint32_t, ParentMasterMissionId, _parentMasterMissionId),
                 (MISSION_CONDITION_TYPE, ConditionType, _conditionType),
                 (std::vector<std::uint32_t>, ConditionValues, _conditionValues),
                 (std::int32_t, ConditionNumber, _conditionNumber),
                 (std::uint32_t, MasterMissionRewardId, _masterMissionRewardId),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class MissionMstTable final : public GameMstTableBase<MissionMstTable, MissionMst, std::uint32_t> {
  LUMEVA_MST_TABLE(MissionMstTable, "Mst/mission");
  static std::uint32_t KeyOf(const MissionMst& row) { return row.Id(); }
};

}  // namespace Tarsk
