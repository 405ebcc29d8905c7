/*
 * Declares a table keyed by a plain signed result code, whose rows point to a dialog by its string
 * id.
 */
#pragma once
// Result codes of the asset-bundle library: the dialog and two flags of each code.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct ParvelenResultCodeMst final : IGameMst {
  LUMEVA_MST_ROW(ParvelenResultCodeMst, "Tarsk.ParvelenResultCodeMst",
                 (std::int32_t, ResultCode, _resultCode),
                 (std::string, MasterDialogId, _masterDialogId),
                 (std::uint32_t, StayFlag, _stayFlag),
                 (std::uint32_t, SilentFlag, _silentFlag),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ParvelenResultCodeMstTable final
    : public GameMstTableBase<ParvelenResultCodeMstTable, ParvelenResultCodeMst, std::int32_t> {
  LUMEVA_MST_TABLE(ParvelenResultCodeMstTable, "Mst/parvelen_result_code");
  // A repeated code shares one key, and a lookup then gives its first row. ResultCodeMstTable does
  // the same with an enumeration as its key.
  static std::int32_t KeyOf(const ParvelenResultCodeMst& row) { return row.ResultCode(); }
};

}  // namespace Tarsk
