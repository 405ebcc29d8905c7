/*
 * Holds a skill row with a level kept at 1 or above, picks level values from lists, and tests
 * whether a card meets the row's targets.
 */
#include "tarsk/data/model/SkillData.h"

#include <algorithm>
#include <utility>

#include "tarsk/data/model/CardData.h"
#include "tarsk/mst/cards/CharacterGroupMstTable.h"

namespace Tarsk {

SkillData::SkillData(MstPtr<NewSkillMst> skillMst) : m_SkillMst(std::move(skillMst)) {
  // An empty row stands in for null, so the other methods can dereference m_SkillMst unchecked.
  if (!m_SkillMst) m_SkillMst = std::make_shared<const NewSkillMst>();
}

void SkillData::SetLevel(std::int32_t level, std::int32_t maxLevel) {
  if (level < 1) {
    m_SkillLevel = 1;
  } else if (level > maxLevel) {
    // A maximum below 1 still gives level 1.
    m_SkillLevel = std::max(maxLevel, 1);
  } else {
    m_SkillLevel = level;
  }
}

std::uint32_t SkillData::ValueAt(const std::vector<std::uint32_t>& values, std::int32_t level) {
  if (values.empty()) return 0;
  const std::int64_t last = static_cast<std::int64_t>(values.size()) - 1;
  // Level 1 maps to index 0, and levels past the list use its last value.
  const std::int64_t index = std::clamp<std::int64_t>(static_cast<std::int64_t>(level) - 1, 0, last);
  return values[static_cast<std::size_t>(index)];
}

bool SkillData::CheckParamUp(const CardData& card) const {
  const std::uint32_t groupId = m_SkillMst->TargetGroupId();
  // Group 0 and grade 0 mean no restriction.
  if (groupId != 0 && !CharacterGroupMstTable::Has(card.CharacterId(), groupId)) return false;
  const std::uint32_t grade = m_SkillMst->TargetSchoolGrade();
  if (grade != 0 && grade != card.CharacterMst().SchoolGrade()) return false;
  return true;
}

}  // namespace Tarsk
