/*
 * Declares the link row between a member and a tag, and a table keyed by the two ids together.
 */
#pragma once
// Links of album members to member tags, one row per (member, tag) pair.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumUnitTypeMemberTagMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumUnitTypeMemberTagMMst, "Tarsk.AlbumUnitTypeMemberTagMMst",
                 (std::uint32_t, UnitTypeId, _unitTypeId),
                 (std::uint32_t, MemberTagId, _memberTagId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumUnitTypeMemberTagMMstTable final
    : public GameMstTableBase<AlbumUnitTypeMemberTagMMstTable, AlbumUnitTypeMemberTagMMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(AlbumUnitTypeMemberTagMMstTable, "Mst/album_unit_type_member_tag_m");
  // Member first, then tag: Get(7, 3) finds the link of member 7 to tag 3, and Get(3, 7) is a
  // different key. Both parts are needed because a member may have several tags.
  static auto KeyOf(const AlbumUnitTypeMemberTagMMst& row) { return std::make_tuple(row.UnitTypeId(), row.MemberTagId()); }
};

}  // namespace Tarsk
