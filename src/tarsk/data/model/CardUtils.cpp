/*
 * Matches a card against evolve-item condition rows and sums its three statuses.
 * CheckEvolveItemCondition splits the rows by item and passes each group to CheckCondition, which
 * asks Fits about each row.
 */
#include "tarsk/data/model/CardUtils.h"

#include <algorithm>

#include "tarsk/data/model/CardData.h"

namespace Tarsk::CardUtils {
namespace {

// One listed value is enough for a row to fit, so an empty value list fails for the types handled
// here. A type without a case does not restrict the card.
bool Fits(const CardData& card, const EvolveItemConditionMst& row) {
  std::uint32_t value = 0;
  switch (row.Type()) {
    case EVOLVE_ITEM_CONDITION_TYPE::CARD_ID: value = card.CardId(); break;
    case EVOLVE_ITEM_CONDITION_TYPE::CARD_TYPE: value = static_cast<std::uint32_t>(card.CardType()); break;
    case EVOLVE_ITEM_CONDITION_TYPE::CHARACTER_ID: value = card.CharacterId(); break;
    case EVOLVE_ITEM_CONDITION_TYPE::BAND_CATEGORY: value = static_cast<std::uint32_t>(card.BandCategory()); break;
    case EVOLVE_ITEM_CONDITION_TYPE::RARITY: value = static_cast<std::uint32_t>(card.Rarity()); break;
    default: return true;
  }
  const auto& values = row.ValueList();
  return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

std::int32_t CalcTotalStatus(const CardData* card) {
  return card == nullptr ? 0 : CalcTotalStatus(card->Smile(), card->Cool(), card->Pure());
}

bool CheckCondition(const CardData& card, const std::vector<MstPtr<EvolveItemConditionMst>>& conditions) {
  return std::all_of(conditions.begin(), conditions.end(), [&](const auto& row) { return Fits(card, *row); });
}

std::vector<MstPtr<EvolveItemConditionMst>> CheckEvolveItemCondition(
    const CardData& card, const std::vector<MstPtr<EvolveItemConditionMst>>& conditions) {
  // A linear search instead of a set keeps the items in order of first appearance.
  std::vector<std::uint32_t> itemIds;
  for (const auto& row : conditions)
    if (std::find(itemIds.begin(), itemIds.end(), row->MasterItemId()) == itemIds.end()) itemIds.push_back(row->MasterItemId());
  std::vector<MstPtr<EvolveItemConditionMst>> result;
  std::vector<MstPtr<EvolveItemConditionMst>> group;
  for (const std::uint32_t itemId : itemIds) {
    group.clear();
    for (const auto& row : conditions)
      if (row->MasterItemId() == itemId) group.push_back(row);
    // One failing row drops all rows of its item. The group is never empty, since each id was
    // taken from a row.
    if (CheckCondition(card, group)) result.insert(result.end(), group.begin(), group.end());
  }
  return result;
}

}  // namespace Tarsk::CardUtils
