/*
 * Declares a row type and the table that indexes it: the row macro lists each column once as type,
 * accessor and member, and the table takes its key from Id.
 */
#pragma once
// Effect values of the lives: an effect object and its colours as text.

#include <cstdint>
#include <string>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveEffectValueMst final : IGameMst {
  LUMEVA_MST_ROW(LiveEffectValueMst, "Tarsk.LiveEffectValueMst",
                 (std::int32_t, Id, _id),
                 (std::string, EffectObjectName, _effectObjectName),
                 (std::string, BaseColor, _baseColor),
                 (std::string, ChangeColor, _changeColor),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveEffectValueMstTable final
    : public GameMstTableBase<LiveEffectValueMstTable, LiveEffectValueMst, std::int32_t> {
  LUMEVA_MST_TABLE(LiveEffectValueMstTable, "Mst/live_effect_value");
  // Signed, like LiveEffectValueId in LiveMst, so that column can be used as a key here without a
  // cast.
  static std::int32_t KeyOf(const LiveEffectValueMst& row) { return row.Id(); }
};

}  // namespace Tarsk
