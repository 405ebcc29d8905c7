#pragma once
// Button kinds of the master dialogs: sprite, label text id and the label's format text id.

#include <cstdint>
#include <string>
#include <string_view>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct DialogButtonMst final : IGameMst {
  LUMEVA_MST_ROW(DialogButtonMst, "Tarsk.DialogButtonMst",
                 (std::string, Id, _id),
                 (std::string, SpriteName, _spriteName),
                 (std::string, MasterTextId, _masterTextId),
                 (std::string, MasterTextIdColor, _masterTextIdColor),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class DialogButtonMstTable final : public GameMstTableBase<DialogButtonMstTable, DialogButtonMst, std::string> {
  LUMEVA_MST_TABLE(DialogButtonMstTable, "Mst/dialog_button");
  static std::string_view KeyOf(const DialogButtonMst& row) { return row.Id(); }
};

}  // namespace Tarsk
