/*
 * Declares a row type and its table, keyed by card id and evolve count, so that a card has one row
 * for each count listed for it.
 */
#pragma once
// The evolve counts each card can reach (counted while their release label is available).

#include <cstdint>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CardEvolveConditionMst final : IGameMst {
  LUMEVA_MST_ROW(CardEvolveConditionMst, "Tarsk.CardEvolveConditionMst",
                 (std::uint32_t, MasterCardId, _masterCardId),
                 (std::uint32_t, EvolveCount, _evolveCount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class CardEvolveConditionMstTable final
    : public GameMstTableBase<CardEvolveConditionMstTable, CardEvolveConditionMst,
                              std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(CardEvolveConditionMstTable, "Mst/card_evolve_condition");
  // The release label is not part of the key, so two rows that differ only in their label clash,
  // and the first one loaded stays.
  static auto KeyOf(const CardEvolveConditionMst& row) { return std::make_tuple(row.MasterCardId(), row.EvolveCount()); }
};

}  // namespace Tarsk
