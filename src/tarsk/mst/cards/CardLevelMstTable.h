#pragma once
// Card level curves: per curve id and level the total experience and the status multipliers
// (over 10000). The rows of a curve come as one array in file order.

#include <cstdint>
#include <tuple>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstRowGroups.h"

namespace Tarsk {

struct CardLevelMst final : IGameMst {
  LUMEVA_MST_ROW(CardLevelMst, "Tarsk.CardLevelMst",
                 (std::uint32_t, Id, _id),
                 (std::int32_t, Level, _level),
                 (std::int32_t, Exp, _exp),
                 (std::int32_t, HpRatio, _hpRatio),
                 (std::int32_t, SmileRatio, _smileRatio),
                 (std::int32_t, PureRatio, _pureRatio),
                 (std::int32_t, CoolRatio, _coolRatio),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class CardLevelMstTable final
    : public GroupedMstTableBase<CardLevelMstTable, CardLevelMst, std::tuple<std::uint32_t, std::int32_t>> {
  LUMEVA_MST_TABLE(CardLevelMstTable, "Mst/card_level");
  static auto KeyOf(const CardLevelMst& row) { return std::make_tuple(row.Id(), row.Level()); }
  // The indexed rows are grouped by curve id.
  static std::uint32_t GroupIdOf(const CardLevelMst& row) { return row.Id(); }

  // A new array of the rows of a curve in file order; empty for a curve without rows.
  static std::vector<RowPtr> GetCardLevelList(std::uint32_t cardLevelId) { return *GetGroup(cardLevelId); }
};

}  // namespace Tarsk
