#pragma once
// Decorated title screens that may replace the default title, each with its music, priority
// and the release label that gives its period.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct TitleScreenMst final : IGameMst {
  LUMEVA_MST_ROW(TitleScreenMst, "Tarsk.TitleScreenMst",
                 (std::uint32_t, Id, _id),
                 (std::string, PrefabName, _prefabName),
                 (std::uint32_t, MasterBgmId, _masterBgmId),
                 (std::int32_t, Priority, _priority),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class TitleScreenMstTable final : public GameMstTableBase<TitleScreenMstTable, TitleScreenMst, std::uint32_t> {
  LUMEVA_MST_TABLE(TitleScreenMstTable, "Mst/title_screen");
  static std::uint32_t KeyOf(const TitleScreenMst& row) { return row.Id(); }
};

}  // namespace Tarsk
