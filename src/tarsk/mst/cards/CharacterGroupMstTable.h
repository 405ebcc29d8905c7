#pragma once
// Memberships of characters in groups: Get(characterId, groupId) is set when the character
// belongs to the group.

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CharacterGroupMst final : IGameMst {
  LUMEVA_MST_ROW(CharacterGroupMst, "Tarsk.CharacterGroupMst",
                 (std::uint32_t, CharacterId, _characterId),
                 (std::uint32_t, GroupId, _groupId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class CharacterGroupMstTable final
    : public GameMstTableBase<CharacterGroupMstTable, CharacterGroupMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(CharacterGroupMstTable, "Mst/character_group");
  static auto KeyOf(const CharacterGroupMst& row) { return std::make_tuple(row.CharacterId(), row.GroupId()); }
};

}  // namespace Tarsk
