#pragma once
// Evolution items an evolution step consumes: per rarity, reached evolve count and kind of
// item, the amount.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/enums/ITEM_EFFECT_TYPE.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct EvolveItemAmountMst final : IGameMst {
  LUMEVA_MST_ROW(EvolveItemAmountMst, "Tarsk.EvolveItemAmountMst",
                 (RARITY, Rarity, _rarity),
                 (std::int32_t, EvolveCount, _evolveCount),
                 (ITEM_EFFECT_TYPE, EffectType, _effectType),
                 (std::int32_t, Amount, _amount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The UI label of the kind of item in the current language; empty for a kind that is no
  // evolution item.
  std::string ItemEffectTypeText() const;
};

class EvolveItemAmountMstTable final
    : public GameMstTableBase<EvolveItemAmountMstTable, EvolveItemAmountMst,
                              std::tuple<RARITY, std::int32_t, ITEM_EFFECT_TYPE>> {
  LUMEVA_MST_TABLE(EvolveItemAmountMstTable, "Mst/evolve_item_amount");
  static auto KeyOf(const EvolveItemAmountMst& row) {
    return std::make_tuple(row.Rarity(), row.EvolveCount(), row.EffectType());
  }
};

}  // namespace Tarsk
