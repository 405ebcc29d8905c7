#pragma once
// Profile stamps: name, group, rare flag (0: owned by every player once available), image
// and display order.

#include <cstdint>
#include <string>

#include "tarsk/enums/BAND_CATEGORY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct StampMst final : IGameMst {
  LUMEVA_MST_ROW(StampMst, "Tarsk.StampMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (BAND_CATEGORY, BandCategory, _bandCategory),
                 (std::uint32_t, IsRare, _isRare),
                 (std::string, SpriteName, _spriteName),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class StampMstTable final : public GameMstTableBase<StampMstTable, StampMst, std::uint32_t> {
  LUMEVA_MST_TABLE(StampMstTable, "Mst/stamp");
  static std::uint32_t KeyOf(const StampMst& row) { return row.Id(); }
};

}  // namespace Tarsk
