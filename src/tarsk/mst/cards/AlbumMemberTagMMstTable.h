/*
 * Declares the row of one member tag and the table that keys such rows by tag id.
 */
#pragma once
// Album member tags: name and icon picture.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AlbumMemberTagMMst final : IGameMst {
  LUMEVA_MST_ROW(AlbumMemberTagMMst, "Tarsk.AlbumMemberTagMMst",
                 (std::uint32_t, MemberTagId, _memberTagId),
                 (std::string, Name, _name),
                 (std::string, ImgAsset, _imgAsset),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AlbumMemberTagMMstTable final
    : public GameMstTableBase<AlbumMemberTagMMstTable, AlbumMemberTagMMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AlbumMemberTagMMstTable, "Mst/album_member_tag_m");
  // The tag id alone is the key; AlbumUnitTypeMemberTagMMst rows carry the same id as the second
  // half of theirs.
  static std::uint32_t KeyOf(const AlbumMemberTagMMst& row) { return row.MemberTagId(); }
};

}  // namespace Tarsk
