#pragma once
// Settings per card rarity: level cap before evolution, skill-level curve and the item a
// duplicate card turns into.

#include <cstdint>

#include "tarsk/enums/RARITY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CardRarityMst final : IGameMst {
  LUMEVA_MST_ROW(CardRarityMst, "Tarsk.CardRarityMst",
                 (RARITY, Rarity, _rarity),
                 (std::int32_t, MaxLevel, _maxLevel),
                 (std::int32_t, BaseEvolveCount, _baseEvolveCount),
                 (std::uint32_t, MasterCardSkillLevelId, _masterCardSkillLevelId),
                 (std::uint32_t, ExchangeMasterItemId, _exchangeMasterItemId),
                 (std::int32_t, ExchangeItemAmount, _exchangeItemAmount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// Keyed by rarity value.
class CardRarityMstTable final : public GameMstTableBase<CardRarityMstTable, CardRarityMst, RARITY> {
  LUMEVA_MST_TABLE(CardRarityMstTable, "Mst/card_rarity");
  static RARITY KeyOf(const CardRarityMst& row) { return row.Rarity(); }
};

}  // namespace Tarsk
