/*
 * Declares the row that holds the numbers for one judgement result and the table that finds it by
 * the result type itself. There is no separate id column, so the enumeration value is the only
 * handle on a row.
 */
#pragma once
// Judgement results: timing windows, score coefficient, life damage and combo flag per
// result type.

#include <cstdint>

#include "tarsk/enums/INPUT_RESULT_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveInputResultMst final : IGameMst {
  // EnableCombo is an integer column, not a bool, so callers have to test its value themselves.
  LUMEVA_MST_ROW(LiveInputResultMst, "Tarsk.LiveInputResultMst",
                 (INPUT_RESULT_TYPE, Type, _type),
                 (float, OffsetTimeSec, _offsetTimeSec),
                 (float, OffsetTimeSecSlider, _offsetTimeSecSlider),
                 (float, ScoreCoeff, _scoreCoeff),
                 (std::int32_t, LifeDamage, _lifeDamage),
                 (std::int32_t, MidpointLifeDamage, _midpointLifeDamage),
                 (std::int32_t, BombLifeDamage, _bombLifeDamage),
                 (std::int32_t, EnableCombo, _enableCombo),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveInputResultMstTable final
    : public GameMstTableBase<LiveInputResultMstTable, LiveInputResultMst, INPUT_RESULT_TYPE> {
  LUMEVA_MST_TABLE(LiveInputResultMstTable, "Mst/live_input_result");
  // Two rows of the same Type would share one key, so each result type can have only one row.
  static INPUT_RESULT_TYPE KeyOf(const LiveInputResultMst& row) { return row.Type(); }
};

}  // namespace Tarsk
