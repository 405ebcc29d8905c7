#pragma once
// Groups: idol groups and their sub-units, with band category, colours and display order.

#include <cstdint>
#include <string>

#include "engine/Math.h"
#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct GroupMst final : IGameMst {
  LUMEVA_MST_ROW(GroupMst, "Tarsk.GroupMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (BAND_CATEGORY, Category, _category),
                 (std::string, ImageColor, _imageColor),
                 (std::string, RecommendListTextColor, _recommendListTextColor),
                 (std::int32_t, SortPriority, _sortPriority),
                 (std::uint32_t, RecommendedDeckView, _recommendedDeckView),
                 (std::int32_t, IsCategoryJudge, _isCategoryJudge),
                 (std::uint32_t, MusicSelectSortView, _musicSelectSortView),
                 (std::string, HomeBgmSoundKey, _homeBgmSoundKey),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The group colour from its hexadecimal text (RRGGBB); opaque black when unreadable.
  Engine::Color Color() const;
};

class GroupMstTable final : public GameMstTableBase<GroupMstTable, GroupMst, std::uint32_t> {
  LUMEVA_MST_TABLE(GroupMstTable, "Mst/group");
  static std::uint32_t KeyOf(const GroupMst& row) { return row.Id(); }
};

}  // namespace Tarsk
