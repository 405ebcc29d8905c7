#pragma once
// Backgrounds a home preset can use, by the id rewards and saved presets refer to.

#include <cstdint>
#include <string>

#include "tarsk/enums/PRESET_BACKGROUND_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct PresetBackgroundMst final : IGameMst {
  LUMEVA_MST_ROW(PresetBackgroundMst, "Tarsk.PresetBackgroundMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (PRESET_BACKGROUND_TYPE, Type, _type),
                 (std::string, Filename, _filename),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class PresetBackgroundMstTable final
    : public GameMstTableBase<PresetBackgroundMstTable, PresetBackgroundMst, std::uint32_t> {
  LUMEVA_MST_TABLE(PresetBackgroundMstTable, "Mst/preset_background");
  static std::uint32_t KeyOf(const PresetBackgroundMst& row) { return row.Id(); }
};

}  // namespace Tarsk
