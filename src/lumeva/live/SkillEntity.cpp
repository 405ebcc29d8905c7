/*
 * Decides when a card skill fires. The Check methods watch their own kind of event and raise one
 * ready flag when the skill's trigger type matches; PlaySkill then spends that flag on a single
 * random draw and notes the start time on success.
 */
#include "lumeva/live/SkillEntity.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "tarsk/masterdata/ConstId.h"
#include "tarsk/masterdata/ConstMstTable.h"

namespace Lumeva::Scenes::Live {

using Tarsk::SKILL_MAIN_TRIGGER_TYPE;

SkillEntity::SkillEntity(std::shared_ptr<const Tarsk::SkillData> data, bool useStarAssist, RandomRange random)
    : m_SkillData(std::move(data)), m_Random(std::move(random)) {
  if (!m_SkillData) throw std::invalid_argument("skill entity without skill data");
  if (!m_Random) throw std::invalid_argument("skill entity without random source");
  culcedTrigger = m_SkillData->GetTrigger();
  starAssitProbablity = useStarAssist ? Tarsk::ConstMstTable::GetInt(Tarsk::ConstId::STAR_ASSIST_SKILL_PROBABILITY, 0) : 0;
}

// The counter advances for any trigger type and also while the skill is ready. It stops at the
// 32-bit maximum because signed overflow is undefined.
void SkillEntity::CountAndCheck(std::int32_t& counter, SKILL_MAIN_TRIGGER_TYPE type) {
  if (counter < std::numeric_limits<std::int32_t>::max()) ++counter;
  if (TriggerType() == type && culcedTrigger != 0 && counter % culcedTrigger == 0) m_IsReady = true;
}

void SkillEntity::CheckRthyhmIconCount() { CountAndCheck(rthyhmIconCount, SKILL_MAIN_TRIGGER_TYPE::RHYTHM_ICON); }

void SkillEntity::CheckPerfectTapCount() { CountAndCheck(perfectTapCount, SKILL_MAIN_TRIGGER_TYPE::PERFECT_TAP); }

void SkillEntity::CheckComboCount(std::int32_t currentCombo) {
  // Zero is a multiple of everything, so without the first test a broken combo would ready the
  // skill.
  if (currentCombo != 0 && TriggerType() == SKILL_MAIN_TRIGGER_TYPE::COMBO && culcedTrigger != 0 &&
      currentCombo % culcedTrigger == 0)
    m_IsReady = true;
}

void SkillEntity::CheckTime(float elapsedTime) {
  if (TriggerType() == SKILL_MAIN_TRIGGER_TYPE::SECOND &&
      timer + static_cast<float>(culcedTrigger) / 1000.0f < elapsedTime) {
    // The next interval starts at this call, not at the exact due time.
    timer = elapsedTime;
    m_IsReady = true;
  }
}

bool SkillEntity::PlaySkill(float elapsedTime) {
  if (!m_IsReady) return false;
  // Spent before the draw, so a failed draw waits for the next trigger.
  m_IsReady = false;
  const std::int32_t r = m_Random.Invoke(0, 100000);
  // The chance in thousandths of a percent, in float as the rows are read (a 0.7 % row is 700).
  const float raw = m_SkillData->GetProbability() * 1000.0f + static_cast<float>(starAssitProbablity);
  // The clamp keeps the cast within range.
  const std::int64_t p = std::isfinite(raw) ? static_cast<std::int64_t>(std::clamp(raw, -1e12f, 1e12f)) : 0;
  if (p < r) return false;
  m_StartTime = elapsedTime;
  return true;
}

}  // namespace Lumeva::Scenes::Live
