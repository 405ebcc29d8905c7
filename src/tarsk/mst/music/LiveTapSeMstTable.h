/*
 * Declares a row that maps touch outcomes to sound ids and the table that finds such a set by its
 * Id.
 */
#pragma once
// Touch sound sets of the live: sound-effect ids per judgement and marker kind (0: none).

#include <cstdint>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveTapSeMst final : IGameMst {
  // Only the plain tap has a sound for each judgement; flick, long and empty touches have one id
  // each, whatever the judgement. Test an id for 0 before looking up a sound. The spelling Grate
  // is part of the accessor name, so changing it breaks callers.
  LUMEVA_MST_ROW(LiveTapSeMst, "Tarsk.LiveTapSeMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, TapPerfectSoundId, _tapPerfectSoundId),
                 (std::uint32_t, TapGrateSoundId, _tapGrateSoundId),
                 (std::uint32_t, TapGoodSoundId, _tapGoodSoundId),
                 (std::uint32_t, TapBadSoundId, _tapBadSoundId),
                 (std::uint32_t, TapMissSoundId, _tapMissSoundId),
                 (std::uint32_t, FlickSoundId, _flickSoundId),
                 (std::uint32_t, TapLongSoundId, _tapLongSoundId),
                 (std::uint32_t, TapEmptySoundId, _tapEmptySoundId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveTapSeMstTable final : public GameMstTableBase<LiveTapSeMstTable, LiveTapSeMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveTapSeMstTable, "Mst/live_tap_se");
  static std::uint32_t KeyOf(const LiveTapSeMst& row) { return row.Id(); }
};

}  // namespace Tarsk
