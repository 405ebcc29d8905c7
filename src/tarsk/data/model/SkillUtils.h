#pragma once
// The description text of a card's skill between two skill levels, with the values that
// rise wrapped in a colour format.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarsk {

class CardData;

namespace SkillUtils {

std::string GetSkillDetailText(const CardData& card, std::int32_t oldLevel, std::int32_t newLevel);
std::string GetSkillDetailTextWithColor(const CardData& card, std::int32_t oldLevel, std::int32_t newLevel,
                                        std::string_view textId);
std::string GetSkillDetailTextWithMaterial(const CardData& card, std::int32_t oldLevel, std::int32_t newLevel,
                                           std::string_view textId, std::string_view materialTxtId, bool forceMaterial);
// `baseSkillText` formatted with trigger, probability, duration and effect value at the
// level shown (the new one when it rises or `forceMaterial`). Empty for a card without skill.
std::string GetSkillText(const CardData& card, std::string_view baseSkillText, std::int32_t oldLevel, std::int32_t newLevel,
                         std::string_view textId, std::string_view materialTxtId, bool forceMaterial);

}  // namespace SkillUtils
}  // namespace Tarsk
