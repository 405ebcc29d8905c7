#pragma once
// Feature switches by virtual feature id (the values of Tarsk::FunctionLockId).

#include <cstdint>
#include <string>
#include <string_view>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct FunctionLockMst final : IGameMst {
  LUMEVA_MST_ROW(FunctionLockMst, "Tarsk.FunctionLockMst",
                 (std::string, Id, _id),
                 (std::int32_t, Locked, _locked),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class FunctionLockMstTable final : public GameMstTableBase<FunctionLockMstTable, FunctionLockMst, std::string> {
  LUMEVA_MST_TABLE(FunctionLockMstTable, "Mst/function_lock");
  static std::string_view KeyOf(const FunctionLockMst& row) { return row.Id(); }
  // Re-keys the index by the virtual form of every parsed row's id (first row wins).
  static void LoadPostProcess();

  // A feature without a row is locked; a row locks while its label is available and its
  // Locked value is not 0.
  static bool IsLocked(std::string_view functionLockId);
};

}  // namespace Tarsk
