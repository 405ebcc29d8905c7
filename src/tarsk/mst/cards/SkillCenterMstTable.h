#pragma once
// Centre skills: name, description and the ids of their effects, applied in list order.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct SkillCenterMst final : IGameMst {
  LUMEVA_MST_ROW(SkillCenterMst, "Tarsk.SkillCenterMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::string, DetailText, _detailText),
                 (std::vector<std::uint32_t>, Effects, _effects),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class SkillCenterMstTable final : public GameMstTableBase<SkillCenterMstTable, SkillCenterMst, std::uint32_t> {
  LUMEVA_MST_TABLE(SkillCenterMstTable, "Mst/skill_center");
  static std::uint32_t KeyOf(const SkillCenterMst& row) { return row.Id(); }
};

}  // namespace Tarsk
