#pragma once
// Release-label tests of any master row, by its MasterReleaseLabelId.

#include "tarsk/masterdata/ReleaseLabelMstTable.h"

namespace Tarsk::IGameMstExtensions {

// The label exists and now lies within its open period.
inline bool IsAvailable(const IGameMst& self) { return ReleaseLabelMstTable::IsAvailable(self.MasterReleaseLabelId()); }
inline MstPtr<ReleaseLabelMst> GetReleaseLabelMst(const IGameMst& self) {
  return ReleaseLabelMstTable::Get(self.MasterReleaseLabelId());
}
// The label exists and has a closing time.
inline bool IsTimeLimited(const IGameMst& self) { return ReleaseLabelMstTable::IsTimeLimited(self.MasterReleaseLabelId()); }
// The label's closing time has passed, or the label does not exist.
inline bool IsClosed(const IGameMst& self) { return ReleaseLabelMstTable::IsClosed(self.MasterReleaseLabelId()); }

}  // namespace Tarsk::IGameMstExtensions
