#pragma once
// Conditions a card must meet for an evolution item to serve it: per item and number, the
// card property tested and its accepted values.

#include <cstdint>
#include <tuple>
#include <vector>

#include "tarsk/enums/EVOLVE_ITEM_CONDITION_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct EvolveItemConditionMst final : IGameMst {
  LUMEVA_MST_ROW(EvolveItemConditionMst, "Tarsk.EvolveItemConditionMst",
                 (std::uint32_t, MasterItemId, _masterItemId),
                 (std::uint32_t, Number, _number),
                 (EVOLVE_ITEM_CONDITION_TYPE, Type, _type),
                 (std::vector<std::uint32_t>, ValueList, _valueList),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EvolveItemConditionMstTable final
    : public GameMstTableBase<EvolveItemConditionMstTable, EvolveItemConditionMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(EvolveItemConditionMstTable, "Mst/evolve_item_condition");
  static auto KeyOf(const EvolveItemConditionMst& row) { return std::make_tuple(row.MasterItemId(), row.Number()); }
};

}  // namespace Tarsk
