#pragma once
// Front effects (foregrounds) a home preset can use, by the id rewards and saved presets
// refer to.

#include <cstdint>
#include <string>

#include "tarsk/enums/PRESET_FOREGROUND_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct PresetForegroundMst final : IGameMst {
  LUMEVA_MST_ROW(PresetForegroundMst, "Tarsk.PresetForegroundMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (PRESET_FOREGROUND_TYPE, Type, _type),
                 (std::string, Filename, _filename),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class PresetForegroundMstTable final
    : public GameMstTableBase<PresetForegroundMstTable, PresetForegroundMst, std::uint32_t> {
  LUMEVA_MST_TABLE(PresetForegroundMstTable, "Mst/preset_foreground");
  static std::uint32_t KeyOf(const PresetForegroundMst& row) { return row.Id(); }
};

}  // namespace Tarsk
