#pragma once
// Dialogs defined by master data: title, message and button rows, by dialog id.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/masterdata/DialogButtonMstTable.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct DialogMst final : IGameMst {
  LUMEVA_MST_ROW(DialogMst, "Tarsk.DialogMst",
                 (std::string, Id, _id),
                 (std::string, Title, _title),
                 (std::string, Message, _message),
                 (std::vector<std::string>, ButtonId, _buttonId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The button row of button slot `index` (0-based); nullptr outside the slots or when no
  // button row has the slot's id.
  MstPtr<DialogButtonMst> GetDialogButtonMst(int index) const;
};

class DialogMstTable final : public GameMstTableBase<DialogMstTable, DialogMst, std::string> {
  LUMEVA_MST_TABLE(DialogMstTable, "Mst/dialog");
  static std::string_view KeyOf(const DialogMst& row) { return row.Id(); }
};

}  // namespace Tarsk
