#pragma once
// Beginner missions: a bingo of 3x3 sheets whose cells are missions. One row is one cell
// (cell numbers 1 to 9 row by row from the top left) of the sheet of one level.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct BeginnerMissionMst final : IGameMst {
  LUMEVA_MST_ROW(BeginnerMissionMst, "Tarsk.BeginnerMissionMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Level, _level),
                 (std::uint32_t, Number, _number),
                 (std::uint32_t, MasterMissionId, _masterMissionId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The cell across all sheets of the bingo: sheet 1 has 1 to 9, sheet 2 has 10 to 18, ...
  // (unsigned arithmetic: a row of level 0 wraps around).
  std::uint32_t BingoId() const { return _number + _level * 9u - 9u; }
};

class BeginnerMissionMstTable final
    : public GameMstTableBase<BeginnerMissionMstTable, BeginnerMissionMst,
                              std::tuple<std::uint32_t, std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(BeginnerMissionMstTable, "Mst/beginner_mission");
  static auto KeyOf(const BeginnerMissionMst& row) { return std::make_tuple(row.Id(), row.Level(), row.Number()); }
};

}  // namespace Tarsk
