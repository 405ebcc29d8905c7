/*
 * Declares a table that finds, by signed result code, the dialog id, the two flags and the release
 * label of the answer.
 */
#pragma once
// How the client answers a response code of the platform game library.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct GamelibResultCodeMst final : IGameMst {
  // Both flags are unsigned integers and not bool, so their accessors return numbers.
  LUMEVA_MST_ROW(GamelibResultCodeMst, "Tarsk.GamelibResultCodeMst",
                 (std::int32_t, ResultCode, _resultCode),
                 (std::string, MasterDialogId, _masterDialogId),
                 (std::uint32_t, StayFlag, _stayFlag),
                 (std::uint32_t, SilentFlag, _silentFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class GamelibResultCodeMstTable final
    : public GameMstTableBase<GamelibResultCodeMstTable, GamelibResultCodeMst, std::int32_t> {
  LUMEVA_MST_TABLE(GamelibResultCodeMstTable, "Mst/gamelib_result_code");
  // The return type must match the key type given to the base above.
  static std::int32_t KeyOf(const GamelibResultCodeMst& row) { return row.ResultCode(); }
};

}  // namespace Tarsk
