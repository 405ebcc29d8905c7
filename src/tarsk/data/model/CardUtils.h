#pragma once
// Card helpers: status totals, evolve-item conditions and the effect index of a rarity.

#include <cstdint>
#include <vector>

#include "system/Int.h"
#include "tarsk/enums/RARITY.h"
#include "tarsk/mst/cards/EvolveItemConditionMstTable.h"

namespace Tarsk {

class CardData;

namespace CardUtils {

inline std::int32_t CalcTotalStatus(std::int32_t soul, std::int32_t technic, std::int32_t appeal) {
  return System::WrapAdd(System::WrapAdd(soul, technic), appeal);
}
// Smile + Cool + Pure; 0 for no card.
std::int32_t CalcTotalStatus(const CardData* card);

// Every condition row fits the card (an empty list fits).
bool CheckCondition(const CardData& card, const std::vector<MstPtr<EvolveItemConditionMst>>& conditions);
// The rows grouped by item (first-appearance order), of the groups that fit the card.
std::vector<MstPtr<EvolveItemConditionMst>> CheckEvolveItemCondition(
    const CardData& card, const std::vector<MstPtr<EvolveItemConditionMst>>& conditions);

// 2 for UR, 1 for SR, 0 otherwise.
inline std::int32_t GetEffectIndex(RARITY rarity) {
  return rarity == RARITY::UR ? 2 : rarity == RARITY::SR ? 1 : 0;
}

}  // namespace CardUtils
}  // namespace Tarsk
