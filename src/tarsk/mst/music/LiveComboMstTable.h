#pragma once
// Combo bonus tiers: the combo count from which a score-up rate is in force. Items keep the
// file order; readers sort by ComboNum.

#include <cstdint>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveComboMst final : IGameMst {
  LUMEVA_MST_ROW(LiveComboMst, "Tarsk.LiveComboMst",
                 (std::int32_t, ComboNum, _comboNum),
                 (float, ScoreUpRate, _scoreUpRate),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveComboMstTable final : public GameMstTableBase<LiveComboMstTable, LiveComboMst, std::int32_t> {
  LUMEVA_MST_TABLE(LiveComboMstTable, "Mst/live_combo");
  static std::int32_t KeyOf(const LiveComboMst& row) { return row.ComboNum(); }
};

}  // namespace Tarsk
