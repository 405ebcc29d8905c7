#pragma once
// Touch effect sets of the live: the effect object name formats ({0}: the lane's effect
// number) per marker kind.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveTapEffectMst final : IGameMst {
  LUMEVA_MST_ROW(LiveTapEffectMst, "Tarsk.LiveTapEffectMst",
                 (std::uint32_t, Id, _id),
                 (std::string, TapPath, _tapPath),
                 (std::string, FlickPath, _flickPath),
                 (std::string, LongPath, _longPath),
                 (std::string, LongLoopPath, _longLoopPath),
                 (std::string, SkillPath, _skillPath),
                 (std::string, EmptyPath, _emptyPath),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveTapEffectMstTable final : public GameMstTableBase<LiveTapEffectMstTable, LiveTapEffectMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveTapEffectMstTable, "Mst/live_tap_effect");
  static std::uint32_t KeyOf(const LiveTapEffectMst& row) { return row.Id(); }
};

}  // namespace Tarsk
