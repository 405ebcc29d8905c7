#pragma once
// Play rules of the lives, keyed by (live, number) and grouped per live.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/enums/LIVE_RULE_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstRowGroups.h"
#include "tarsk/mst/music/LiveTermMst.h"

namespace Tarsk {

struct LiveRuleMst final : IGameMst {
  LUMEVA_MST_ROW(LiveRuleMst, "Tarsk.LiveRuleMst", TARSK_LIVE_TERM_MST_MEMBERS(LIVE_RULE_TYPE));

  // A NOTES_JUDGEMENT rule with EQ or GE: its UI text with the first value as a judgement
  // name; every other rule: the empty text.
  std::string CreateDetailText() const;
};

class LiveRuleMstTable final
    : public GroupedMstTableBase<LiveRuleMstTable, LiveRuleMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LiveRuleMstTable, "Mst/live_rule");
  static auto KeyOf(const LiveRuleMst& row) { return std::make_tuple(row.MasterLiveId(), row.Number()); }
  static std::uint32_t GroupIdOf(const LiveRuleMst& row) { return row.MasterLiveId(); }

  // The live's rows in file order; one shared empty list for every live without rows.
  static MstList GetMstListForLive(std::uint32_t liveId) { return GetGroup(liveId); }
};

}  // namespace Tarsk
