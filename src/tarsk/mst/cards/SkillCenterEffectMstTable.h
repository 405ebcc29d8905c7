#pragma once
// Centre-skill effects: which cards they reach (school grade, group, attribute) and which
// status they raise, by a ratio over 100000 (calc type 0) or a fixed amount (calc type 1).

#include <cstdint>

#include "tarsk/enums/SKILL_CARD_TYPE.h"
#include "tarsk/enums/STATUS_UP_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct SkillCenterEffectMst final : IGameMst {
  LUMEVA_MST_ROW(SkillCenterEffectMst, "Tarsk.SkillCenterEffectMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, TargetSchoolGrade, _targetSchoolGrade),
                 (std::uint32_t, TargetGroupId, _targetGroupId),
                 (SKILL_CARD_TYPE, TargetCardType, _targetCardType),
                 (std::uint32_t, CalcType, _calcType),
                 (std::uint32_t, Value, _value),
                 (STATUS_UP_TYPE, TargetParam, _targetParam),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class SkillCenterEffectMstTable final
    : public GameMstTableBase<SkillCenterEffectMstTable, SkillCenterEffectMst, std::uint32_t> {
  LUMEVA_MST_TABLE(SkillCenterEffectMstTable, "Mst/skill_center_effect");
  static std::uint32_t KeyOf(const SkillCenterEffectMst& row) { return row.Id(); }
};

}  // namespace Tarsk
