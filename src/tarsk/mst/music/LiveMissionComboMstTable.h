#pragma once
// Combo counts of the combo ranks C, B, A and S per song, ascending.

#include <cstdint>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveMissionComboMst final : IGameMst {
  LUMEVA_MST_ROW(LiveMissionComboMst, "Tarsk.LiveMissionComboMst",
                 (std::uint32_t, MasterMusicId, _masterMusicId),
                 (std::vector<std::uint32_t>, ValueList, _valueList),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveMissionComboMstTable final
    : public GameMstTableBase<LiveMissionComboMstTable, LiveMissionComboMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveMissionComboMstTable, "Mst/live_mission_combo");
  static std::uint32_t KeyOf(const LiveMissionComboMst& row) { return row.MasterMusicId(); }
};

}  // namespace Tarsk
