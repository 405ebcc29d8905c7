#pragma once
// The trigger state of one card skill during a live: counters, readiness and the
// probability draw when it fires.

#include <cstdint>
#include <memory>

#include "system/Delegate.h"
#include "tarsk/data/model/SkillData.h"

namespace Lumeva::Scenes::Live {

class SkillEntity {
 public:
  // A uniform integer in [min, maxExclusive).
  using RandomRange = System::Func<std::int32_t, std::int32_t, std::int32_t>;

  // Throws std::invalid_argument without skill data or random source.
  SkillEntity(std::shared_ptr<const Tarsk::SkillData> data, bool useStarAssist, RandomRange random);

  void CheckRthyhmIconCount();
  void CheckPerfectTapCount();
  void CheckComboCount(std::int32_t currentCombo);
  void CheckTime(float elapsedTime);
  bool PlaySkill(float elapsedTime);

  const Tarsk::SkillData& Data() const { return *m_SkillData; }
  bool IsReady() const { return m_IsReady; }
  float StartTime() const { return m_StartTime; }
  float Duration() const { return m_SkillData->GetDuration(); }
  float EndTime() const { return m_StartTime + Duration(); }
  std::int32_t CulcedTrigger() const { return culcedTrigger; }

 private:
  Tarsk::SKILL_MAIN_TRIGGER_TYPE TriggerType() const { return m_SkillData->SkillMst().Trigger(); }
  void CountAndCheck(std::int32_t& counter, Tarsk::SKILL_MAIN_TRIGGER_TYPE type);

  std::shared_ptr<const Tarsk::SkillData> m_SkillData;
  std::int32_t culcedTrigger = 0;
  std::int32_t starAssitProbablity = 0;
  float m_StartTime = 0.0f;
  bool m_IsReady = false;
  std::int32_t rthyhmIconCount = 0;
  std::int32_t perfectTapCount = 0;
  float timer = 0.0f;
  RandomRange m_Random;
};

}  // namespace Lumeva::Scenes::Live
