/*
 * Turns the ratio columns of a boost step into whole multipliers, and applies them to amounts or
 * takes them back out. Each calculation gets its multiplier from the getter of its kind, which
 * picks the manual or auto column, and hands it to a shared helper that works in 64 bits and
 * clamps to 32. A boosted amount can be taken back exactly as long as the multiplier is not 0 and
 * the product was not clamped.
 */
#include "tarsk/mst/music/LiveBoostMstTable.h"

#include <algorithm>
#include <cstdint>

#include "tarsk/enums/Constants.h"
#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::LiveBoostMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::LiveBoostMst);

namespace Tarsk {
namespace {

// Integer division truncates toward zero, also for negative ratios: with a divisor of 10000,
// -25000 gives -2, not -3.
std::int32_t Multiplier(std::int32_t ratio) { return ratio / COMMON_CONST::RATIO_DIVISOR; }

// These run when a live ends: a throw there would lose the player's result, so results
// beyond 32 bits are held at the nearest end of the range.
std::int32_t Saturated(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::int32_t Boosted(std::int32_t amount, std::int32_t multiplier) {
  // One factor is widened before the multiplication, so the product of two 32-bit numbers cannot
  // overflow.
  return Saturated(static_cast<std::int64_t>(amount) * multiplier);
}

std::int32_t Original(std::int32_t boosted, std::int32_t multiplier) {
  if (multiplier == 0) return 0;
  // INT_MIN over -1 is 2147483648, one more than 32 bits hold; the wide division keeps it valid
  // and the clamp makes it INT_MAX.
  return Saturated(static_cast<std::int64_t>(boosted) / multiplier);
}

}  // namespace

std::int32_t LiveBoostMst::GetEventPointRatio(bool isAutoMode) const {
  return Multiplier(isAutoMode ? _eventPointRatioAuto : _eventPointRatio);
}

std::int32_t LiveBoostMst::GetRewardRatio(bool isAutoMode) const {
  return Multiplier(isAutoMode ? _rewardRatioAuto : _rewardRatio);
}

std::int32_t LiveBoostMst::GetExpRatio(bool isAutoMode) const { return Multiplier(isAutoMode ? _expRatioAuto : _expRatio); }

std::int32_t LiveBoostMst::CalculateBoostedEventPoint(std::int32_t eventPoint, bool isAutoMode) const {
  return Boosted(eventPoint, GetEventPointRatio(isAutoMode));
}

std::int32_t LiveBoostMst::CalculateOriginalEventPoint(std::int32_t boostedEventPoint, bool isAutoMode) const {
  return Original(boostedEventPoint, GetEventPointRatio(isAutoMode));
}

std::int32_t LiveBoostMst::CalculateBoostedRewardAmount(std::int32_t rewardAmount, bool isAutoMode) const {
  return Boosted(rewardAmount, GetRewardRatio(isAutoMode));
}

std::int32_t LiveBoostMst::CalculateOriginalRewardAmount(std::int32_t boostedRewardAmount, bool isAutoMode) const {
  return Original(boostedRewardAmount, GetRewardRatio(isAutoMode));
}

std::int32_t LiveBoostMst::CalculateBoostedExp(std::int32_t exp, bool isAutoMode) const {
  return Boosted(exp, GetExpRatio(isAutoMode));
}

std::int32_t LiveBoostMst::CalculateOriginalExp(std::int32_t boostedExp, bool isAutoMode) const {
  return Original(boostedExp, GetExpRatio(isAutoMode));
}

}  // namespace Tarsk
