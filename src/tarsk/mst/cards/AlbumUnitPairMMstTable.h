#pragma once
// Pair-card entries: the entries sharing a pair number form one pair card of a card form.

#include <cstdint>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumUnitPairMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumUnitPairMMst, "Tarsk.AlbumUnitPairMMst",
                 (std::uint32_t, UnitPairId, _unitPairId),
                 (std::uint32_t, Pair, _pair),
                 (std::uint32_t, UnitId, _unitId),
                 (std::uint32_t, Position, _position),
                 (std::uint32_t, Rank, _rank),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumUnitPairMMstTable final : public GameMstTableBase<AlbumUnitPairMMstTable, AlbumUnitPairMMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumUnitPairMMstTable, "Mst/album_unit_pair_m");
  static std::uint32_t KeyOf(const AlbumUnitPairMMst& row) { return row.UnitPairId(); }
};

}  // namespace Tarsk
