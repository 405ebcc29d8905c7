/*
 * Declares the profile row of one album member and the table that finds it by unit type id.
 */
#pragma once
// Album member profiles: names, age, birthday, blood type, height and voice actor as texts.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumUnitTypeMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumUnitTypeMst, "Tarsk.AlbumUnitTypeMst",
                 (std::uint32_t, UnitTypeId, _unitTypeId),
                 (std::string, Name, _name),
                 (std::string, NameAlpha, _nameAlpha),
                 (std::string, Age, _age),
                 (std::string, Birthday, _birthday),
                 (std::string, BloodType, _bloodType),
                 (std::string, Height, _height),
                 (std::string, Cv, _cv),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumUnitTypeMstTable final : public GameMstTableBase<AlbumUnitTypeMstTable, AlbumUnitTypeMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumUnitTypeMstTable, "Mst/album_unit_type");
  // The same unit type id appears in AlbumUnitMMst rows and in the member-tag links, so it leads
  // from a unit to its member's profile, and from there to the tags of that member.
  static std::uint32_t KeyOf(const AlbumUnitTypeMst& row) { return row.UnitTypeId(); }
};

}  // namespace Tarsk
