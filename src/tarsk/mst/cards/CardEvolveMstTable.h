/*
 * Declares the evolution step rows and a table that finds a step by rarity and evolve count, so
 * cards of the same rarity share their steps.
 */
#pragma once
// Evolution steps per rarity and evolve count: level cap, coin price and HP bonus.

#include <cstdint>
#include <tuple>

#include "tarsk/enums/RARITY.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct CardEvolveMst final : IGameMst {
  LUMEVA_MST_ROW(CardEvolveMst, "Tarsk.CardEvolveMst",
                 (RARITY, Rarity, _rarity),
                 (std::int32_t, EvolveCount, _evolveCount),
                 (std::int32_t, MaxLevel, _maxLevel),
                 (std::int32_t, Price, _price),
                 (std::int32_t, HpAddValue, _hpAddValue),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class CardEvolveMstTable final
    : public GameMstTableBase<CardEvolveMstTable, CardEvolveMst, std::tuple<RARITY, std::int32_t>> {
  LUMEVA_MST_TABLE(CardEvolveMstTable, "Mst/card_evolve");
  // EvolveCount is signed here but unsigned in CardEvolveConditionMst, so a count read from one
  // table needs a conversion to serve as a key in the other.
  static auto KeyOf(const CardEvolveMst& row) { return std::make_tuple(row.Rarity(), row.EvolveCount()); }
};

}  // namespace Tarsk
