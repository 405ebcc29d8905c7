/*
 * Turns one skill row into typed values for a given level. The per-level getters hand an array of
 * the row and a level to Whole or Thousandths, and both go through ValueAt, so the index clamping
 * happens in one place. Overloads without an argument use the stored level, which SetLevel
 * changes. Those that take a level leave the stored one alone, so a caller can preview another
 * level on the same object.
 */
#pragma once
// The live skill of a card at the card's skill level: per-level values of its master row.

#include <cstdint>
#include <string>
#include <vector>

#include "tarsk/mst/cards/NewSkillMstTable.h"

namespace Tarsk {

class CardData;

class SkillData {
 public:
  explicit SkillData(MstPtr<NewSkillMst> skillMst);

  // Stores `level` clamped to [1, maxLevel] (1 wins when maxLevel < 1).
  void SetLevel(std::int32_t level, std::int32_t maxLevel);
  std::int32_t Level() const { return m_SkillLevel; }

  const NewSkillMst& SkillMst() const { return *m_SkillMst; }
  std::uint32_t SkillId() const { return m_SkillMst->Id(); }
  const std::string& SkillDetailText() const { return m_SkillMst->DetailText(); }

  // Seconds.
  float GetDurationWithLevel(std::int32_t level) const { return Thousandths(m_SkillMst->EffectiveMilliSecs(), level); }
  float GetDuration() const { return GetDurationWithLevel(m_SkillLevel); }
  std::int32_t GetTriggerWithLevel(std::int32_t level) const { return Whole(m_SkillMst->TriggerValue(), level); }
  std::int32_t GetTrigger() const { return GetTriggerWithLevel(m_SkillLevel); }
  float GetProbabilityWithLevel(std::int32_t level) const { return Thousandths(m_SkillMst->Probability(), level); }
  float GetProbability() const { return GetProbabilityWithLevel(m_SkillLevel); }
  // Several getters read this same array, and the row's effect type decides which reading makes
  // sense. An entry of 7000 is 7000 through GetScoreUp but 7.0 through GetStatusUpPercent, so
  // check the type before picking a getter, as EffectText in SkillUtils.cpp does.
  std::int32_t GetLifeHealWithLevel(std::int32_t level) const { return Whole(m_SkillMst->EffectiveValues(), level); }
  std::int32_t GetLifeHeal() const { return GetLifeHealWithLevel(m_SkillLevel); }
  std::int32_t GetEnhancedDetectionWithLevel(std::int32_t level) const {
    return Whole(m_SkillMst->EffectiveValues(), level);
  }
  std::int32_t GetEnhancedDetection() const { return GetEnhancedDetectionWithLevel(m_SkillLevel); }
  float GetStatusUpPercentWithLevel(std::int32_t level) const {
    return Thousandths(m_SkillMst->EffectiveValues(), level);
  }
  float GetStatusUpPercent() const { return GetStatusUpPercentWithLevel(m_SkillLevel); }
  std::int32_t GetScoreUp(std::int32_t level) const { return Whole(m_SkillMst->EffectiveValues(), level); }
  std::int32_t GetScoreUp() const { return GetScoreUp(m_SkillLevel); }
  // A percentage.
  float GetPowUpPercent(std::int32_t level) const { return Thousandths(m_SkillMst->EffectiveValues(), level); }
  float GetPowUpPercent() const { return GetPowUpPercent(m_SkillLevel); }

  // Whether the skill raises the status of `card` (target group and school grade).
  bool CheckParamUp(const CardData& card) const;
  bool IsOneShot() const { return m_SkillMst->EffectType() == SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY; }

  // The entry of a per-level array at clamp(level - 1, 0, size - 1); 0 for an empty array.
  static std::uint32_t ValueAt(const std::vector<std::uint32_t>& values, std::int32_t level);

 private:
  static std::int32_t Whole(const std::vector<std::uint32_t>& values, std::int32_t level) {
    return static_cast<std::int32_t>(ValueAt(values, level));
  }
  static float Thousandths(const std::vector<std::uint32_t>& values, std::int32_t level) {
    // The cast comes before the division to keep the fraction: 7500 gives 7.5, where integer
    // division would give 7.
    return static_cast<float>(ValueAt(values, level)) / 1000.0f;
  }

  // Starts at the lowest level SetLevel can store, so the getters read the first entry until a
  // level is set.
  std::int32_t m_SkillLevel = 1;
  MstPtr<NewSkillMst> m_SkillMst;
};

}  // namespace Tarsk
