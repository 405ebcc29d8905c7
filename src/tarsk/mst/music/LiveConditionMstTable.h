#pragma once
// Entry conditions of the lives, keyed by (live, number) and grouped per live.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/enums/LIVE_CONDITION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstRowGroups.h"
#include "tarsk/mst/music/LiveTermMst.h"

namespace Tarsk {

struct LiveConditionMst final : IGameMst {
  LUMEVA_MST_ROW(LiveConditionMst, "Tarsk.LiveConditionMst", TARSK_LIVE_TERM_MST_MEMBERS(LIVE_CONDITION_TYPE));

  // A description built from the kind, the values, the amount and the comparison, through
  // the UI texts and the names of LiveConditionNames; ids without a name are skipped.
  std::string CreateDetailText() const;
};

class LiveConditionMstTable final
    : public GroupedMstTableBase<LiveConditionMstTable, LiveConditionMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LiveConditionMstTable, "Mst/live_condition");
  static auto KeyOf(const LiveConditionMst& row) { return std::make_tuple(row.MasterLiveId(), row.Number()); }
  static std::uint32_t GroupIdOf(const LiveConditionMst& row) { return row.MasterLiveId(); }

  // The live's rows in file order; one shared empty list for every live without rows.
  static MstList GetMstListForLive(std::uint32_t liveId) { return GetGroup(liveId); }
};

}  // namespace Tarsk
