#pragma once
// Player titles (badges shown with the player's name): name, tab, detail text, order within
// the tab and image.

#include <cstdint>
#include <string>

#include "tarsk/enums/TITLE_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct TitleMst final : IGameMst {
  LUMEVA_MST_ROW(TitleMst, "Tarsk.TitleMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (TITLE_CATEGORY, Category, _category),
                 (std::string, DetailText, _detailText),
                 (std::int32_t, Priority, _priority),
                 (std::string, SpriteName, _spriteName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class TitleMstTable final : public GameMstTableBase<TitleMstTable, TitleMst, std::uint32_t> {
  LUMEVA_MST_TABLE(TitleMstTable, "Mst/title");
  static std::uint32_t KeyOf(const TitleMst& row) { return row.Id(); }
};

}  // namespace Tarsk
