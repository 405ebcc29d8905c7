/*
 * Declares one row type and its table, which is bound to "Mst/rhythm_icon" and keyed through KeyOf
 * by the row's Id alone, so two icons cannot share an id.
 */
#pragma once
// Skins of the live's note markers: title and sprite atlas.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct RhythmIconMst final : IGameMst {
  LUMEVA_MST_ROW(RhythmIconMst, "Tarsk.RhythmIconMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::string, AtlasName, _atlasName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class RhythmIconMstTable final : public GameMstTableBase<RhythmIconMstTable, RhythmIconMst, std::uint32_t> {
  LUMEVA_MST_TABLE(RhythmIconMstTable, "Mst/rhythm_icon");
  static std::uint32_t KeyOf(const RhythmIconMst& row) { return row.Id(); }
};

}  // namespace Tarsk
