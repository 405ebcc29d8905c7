/*
 * Declares the party-card entry row and its table, keyed by card and unit together.
 */
#pragma once
// Party-card entries: the units sharing a multi-unit id are the members of one party card.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumMultiUnitMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumMultiUnitMMst, "Tarsk.AlbumMultiUnitMMst",
                 (std::uint32_t, MultiUnitId, _multiUnitId),
                 (std::uint32_t, UnitId, _unitId),
                 (std::uint32_t, UnitNumber, _unitNumber),
                 (std::string, Eponym, _eponym),
                 (std::string, Name, _name),
                 (std::string, MultiCardName, _multiCardName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumMultiUnitMMstTable final
    : public GameMstTableBase<AlbumMultiUnitMMstTable, AlbumMultiUnitMMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(AlbumMultiUnitMMstTable, "Mst/album_multi_unit_m");
  // Both ids form the key, so a unit may stand in several party cards: (4,1) and (6,1) are
  // separate rows, while a second (4,1) is dropped on load and the first stays.
  static auto KeyOf(const AlbumMultiUnitMMst& row) { return std::make_tuple(row.MultiUnitId(), row.UnitId()); }
};

}  // namespace Tarsk
