#pragma once
// Card skill-level curves: per curve id and skill level the total skill experience. The rows
// of a curve come as one array in file order.

#include <cstdint>
#include <tuple>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/masterdata/MstRowGroups.h"

namespace Tarsk {

struct CardSkillLevelMst final : IGameMst {
  LUMEVA_MST_ROW(CardSkillLevelMst, "Tarsk.CardSkillLevelMst",
                 (std::uint32_t, Id, _id),
                 (std::int32_t, Level, _level),
                 (std::int32_t, Exp, _exp),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class CardSkillLevelMstTable final
    : public GroupedMstTableBase<CardSkillLevelMstTable, CardSkillLevelMst, std::tuple<std::uint32_t, std::int32_t>> {
  LUMEVA_MST_TABLE(CardSkillLevelMstTable, "Mst/card_skill_level");
  static auto KeyOf(const CardSkillLevelMst& row) { return std::make_tuple(row.Id(), row.Level()); }
  // The indexed rows are grouped by curve id.
  static std::uint32_t GroupIdOf(const CardSkillLevelMst& row) { return row.Id(); }

  // A new array of the rows of a curve in file order; empty for a curve without rows.
  static std::vector<RowPtr> GetCardSkillLevelList(std::uint32_t cardSkillLevelId) { return *GetGroup(cardSkillLevelId); }
};

}  // namespace Tarsk
