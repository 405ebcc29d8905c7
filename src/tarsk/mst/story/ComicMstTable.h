#pragma once
// Short comics: one image each, with a title and the group it belongs to.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct ComicMst final : IGameMst {
  LUMEVA_MST_ROW(ComicMst, "Tarsk.ComicMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterGroupId, _masterGroupId),
                 (std::uint32_t, Number, _number),
                 (std::string, Name, _name),
                 (std::string, ImageName, _imageName),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class ComicMstTable final : public GameMstTableBase<ComicMstTable, ComicMst, std::uint32_t> {
  LUMEVA_MST_TABLE(ComicMstTable, "Mst/comic");
  static std::uint32_t KeyOf(const ComicMst& row) { return row.Id(); }
};

}  // namespace Tarsk
