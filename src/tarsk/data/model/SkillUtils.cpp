/*
 * Builds the description of a card's skill by filling four values into a text template. The three
 * GetSkillDetailText variants differ only in the defaults they pass on, and end in GetSkillText
 * with the row's own text as the template. GetSkillText picks the colour format and the level to
 * show, turns the values into strings, wraps them if the level rises, and formats the template
 * last.
 */
#include "tarsk/data/model/SkillUtils.h"

#include <array>

#include "fenlow/text/Format.h"
#include "tarsk/data/model/CardData.h"
#include "tarsk/masterdata/TextId.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::SkillUtils {
namespace {

// Zero and negative values become an empty string. The overloads keep percentages as floats and
// counts as integers.
std::string PositiveText(float value) { return value > 0 ? Fenlow::ToText(value) : std::string(); }
std::string PositiveText(std::int32_t value) { return value > 0 ? std::to_string(value) : std::string(); }

// Chooses how to read the shared effect array: 7000 becomes "7" for the three POW types and "7000"
// for SCORE. An effect type that is not listed gives an empty text, so a new type needs its own
// case to show a value.
std::string EffectText(const SkillData& skill, std::int32_t level) {
  switch (skill.SkillMst().EffectType()) {
    case SKILL_MAIN_EFFECT_TYPE::SMILE_POW:
    case SKILL_MAIN_EFFECT_TYPE::PURE_POW:
    case SKILL_MAIN_EFFECT_TYPE::COOL_POW: return PositiveText(skill.GetStatusUpPercentWithLevel(level));
    case SKILL_MAIN_EFFECT_TYPE::SCORE: return PositiveText(skill.GetScoreUp(level));
    case SKILL_MAIN_EFFECT_TYPE::ENHANCED_DETECTION: return PositiveText(skill.GetEnhancedDetectionWithLevel(level));
    case SKILL_MAIN_EFFECT_TYPE::LIFE_RECOVERY: return PositiveText(skill.GetLifeHealWithLevel(level));
    default: return {};
  }
}

}  // namespace

std::string GetSkillDetailText(const CardData& card, std::int32_t oldLevel, std::int32_t newLevel) {
  return GetSkillDetailTextWithMaterial(card, oldLevel, newLevel, {}, {}, false);
}

std::string GetSkillDetailTextWithColor(const CardData& card, std::int32_t oldLevel, std::int32_t newLevel,
                                        std::string_view textId) {
  return GetSkillDetailTextWithMaterial(card, oldLevel, newLevel, textId, {}, false);
}

std::string GetSkillDetailTextWithMaterial(const CardData& card, std::int32_t oldLevel, std::int32_t newLevel,
                                           std::string_view textId, std::string_view materialTxtId, bool forceMaterial) {
  // Has to come before the next line, which reads the template through the same pointer.
  if (!card.SkillData()) return {};
  return GetSkillText(card, card.SkillData()->SkillDetailText(), oldLevel, newLevel, textId, materialTxtId, forceMaterial);
}

std::string GetSkillText(const CardData& card, std::string_view baseSkillText, std::int32_t oldLevel, std::int32_t newLevel,
                         std::string_view textId, std::string_view materialTxtId, bool forceMaterial) {
  if (!card.SkillData()) return {};
  const SkillData& skill = *card.SkillData();
  // With a material, its text is formatted into the colour text first, and what remains is the
  // wrapper for the values. The green default applies only without a material, so a caller who
  // names one must pass textId as well.
  const std::string colour = materialTxtId.empty()
                                 ? TextMstTable::GetText(textId.empty() ? std::string_view(TextId::Common_GreenText) : textId)
                                 : TextMstTable::GetText(textId, TextMstTable::GetText(materialTxtId));
  const bool isUp = forceMaterial || oldLevel < newLevel;
  // A falling level shows the old one: from 3 to 1 the values of level 3 appear, without colour.
  const std::int32_t level = isUp ? newLevel : oldLevel;
  const std::int32_t trigger = skill.GetTriggerWithLevel(level);
  // The order is fixed by the templates: {0} trigger, {1} probability, {2} duration, {3} effect. A
  // SECOND trigger is stored in thousandths, so 7500 prints as "7.5".
  std::array<std::string, 4> args = {
      skill.SkillMst().Trigger() == SKILL_MAIN_TRIGGER_TYPE::SECOND
          ? Fenlow::ToText(static_cast<float>(trigger) / 1000.0f, "F1")
          : std::to_string(trigger),
      Fenlow::ToText(skill.GetProbabilityWithLevel(level)),
      PositiveText(skill.GetDurationWithLevel(level)),
      EffectText(skill, level),
  };
  // Wraps all four strings without comparing old and new values, so unchanged and empty ones are
  // wrapped too.
  if (isUp)
    for (std::string& arg : args) arg = Fenlow::StringExtensions::AsFormat(colour, arg);
  return Fenlow::StringExtensions::AsFormat(baseSkillText, args[0], args[1], args[2], args[3]);
}

}  // namespace Tarsk::SkillUtils
