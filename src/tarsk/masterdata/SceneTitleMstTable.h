#pragma once
// Header titles of the screens and the navigation guide of each, by scene title id.

#include <cstdint>
#include <string>
#include <string_view>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct SceneTitleMst final : IGameMst {
  LUMEVA_MST_ROW(SceneTitleMst, "Tarsk.SceneTitleMst",
                 (std::string, Id, _id),
                 (std::string, MainTitle, _mainTitle),
                 (std::string, MainMasterNavigationId, _mainMasterNavigationId),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class SceneTitleMstTable final : public GameMstTableBase<SceneTitleMstTable, SceneTitleMst, std::string> {
  LUMEVA_MST_TABLE(SceneTitleMstTable, "Mst/scene_title");
  static std::string_view KeyOf(const SceneTitleMst& row) { return row.Id(); }
};

}  // namespace Tarsk
