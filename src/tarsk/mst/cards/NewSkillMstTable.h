#pragma once
// Live skills: what a live counts to make the skill ready and, per skill level (entry L - 1),
// the trigger interval, the chance to fire (over 100000), the duration (ms) and the strength
// of the effect, narrowed to one judgement, group or school grade.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/enums/SKILL_MAIN_EFFECT_TYPE.h"
#include "tarsk/enums/SKILL_MAIN_TRIGGER_TYPE.h"
#include "tarsk/enums/SKILL_SUB_TARGET_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct NewSkillMst final : IGameMst {
  LUMEVA_MST_ROW(NewSkillMst, "Tarsk.NewSkillMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::string, DetailText, _detailText),
                 (SKILL_MAIN_TRIGGER_TYPE, Trigger, _trigger),
                 (std::vector<std::uint32_t>, TriggerValue, _triggerValue),
                 (std::vector<std::uint32_t>, Probability, _probability),
                 (std::vector<std::uint32_t>, EffectiveMilliSecs, _effectiveMilliSecs),
                 (SKILL_SUB_TARGET_TYPE, SubTarget, _subTarget),
                 (std::uint32_t, TargetGroupId, _targetGroupId),
                 (std::uint32_t, TargetSchoolGrade, _targetSchoolGrade),
                 (SKILL_MAIN_EFFECT_TYPE, EffectType, _effectType),
                 (std::vector<std::uint32_t>, EffectiveValues, _effectiveValues),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class NewSkillMstTable final : public GameMstTableBase<NewSkillMstTable, NewSkillMst, std::uint32_t> {
  LUMEVA_MST_TABLE(NewSkillMstTable, "Mst/new_skill");
  static std::uint32_t KeyOf(const NewSkillMst& row) { return row.Id(); }
};

}  // namespace Tarsk
