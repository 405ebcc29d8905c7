#pragma once
// How the client answers a result code of the game server: its dialog, reset and silent flags.

#include <cstdint>
#include <string>

#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct ResultCodeMst final : IGameMst {
  LUMEVA_MST_ROW(ResultCodeMst, "Tarsk.ResultCodeMst",
                 (RESULT_CODE, ResultCode, _resultCode),
                 (std::string, MasterDialogId, _masterDialogId),
                 (std::uint32_t, ResetFlag, _resetFlag),
                 (std::uint32_t, SilentFlag, _silentFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// Keyed by the code's number.
class ResultCodeMstTable final : public GameMstTableBase<ResultCodeMstTable, ResultCodeMst, RESULT_CODE> {
  LUMEVA_MST_TABLE(ResultCodeMstTable, "Mst/result_code");
  static RESULT_CODE KeyOf(const ResultCodeMst& row) { return row.ResultCode(); }
};

}  // namespace Tarsk
