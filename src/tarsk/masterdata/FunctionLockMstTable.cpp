/*
 * Rebuilds the index, which Keep first fills under raw row ids, with virtual ids as keys, so
 * IsLocked must be given a virtual id.
 */
#include "tarsk/masterdata/FunctionLockMstTable.h"

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/base/StringConstVirtualizer.h"

namespace Tarsk {

void FunctionLockMstTable::LoadPostProcess() {
  StringConstVirtualizerSingle virtualizer;
  ms_Instance().HashTable = BuildIndex(ms_Instance().Table, [&virtualizer](const FunctionLockMst& row) {
    return virtualizer.Virtualize(row.Id());
  });
}

bool FunctionLockMstTable::IsLocked(std::string_view functionLockId) {
  auto row = Get(functionLockId);
  if (row == nullptr) return true;
  // Locked 1 under an unavailable label still gives false.
  return IGameMstExtensions::IsAvailable(*row) && row->Locked() != 0;
}

}  // namespace Tarsk
