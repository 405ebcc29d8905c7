#pragma once
// Placements: the slot order of the album units in the card list of their series.

#include <cstdint>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumUnitSeriesMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumUnitSeriesMMst, "Tarsk.AlbumUnitSeriesMMst",
                 (std::uint32_t, AlbumUnitSeriesId, _albumUnitSeriesId),
                 (std::uint32_t, AlbumSeriesId, _albumSeriesId),
                 (std::uint32_t, UnitId, _unitId),
                 (std::uint32_t, Position, _position),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumUnitSeriesMMstTable final
    : public GameMstTableBase<AlbumUnitSeriesMMstTable, AlbumUnitSeriesMMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumUnitSeriesMMstTable, "Mst/album_unit_series_m");
  static std::uint32_t KeyOf(const AlbumUnitSeriesMMst& row) { return row.AlbumUnitSeriesId(); }
};

}  // namespace Tarsk
