/*
 * Resolves a dialog's button slot to its row in the button table, rejecting out-of-range slots
 * first.
 */
#include "tarsk/masterdata/DialogMstTable.h"

namespace Tarsk {

MstPtr<DialogButtonMst> DialogMst::GetDialogButtonMst(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _buttonId.size()) return nullptr;
  return DialogButtonMstTable::Get(_buttonId[static_cast<std::size_t>(index)]);
}

}  // namespace Tarsk
