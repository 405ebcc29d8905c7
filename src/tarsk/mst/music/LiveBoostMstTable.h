#pragma once
// Boost steps of a live: the cost of one play and the whole multipliers of event points,
// rewards and experience, for manual and for auto play.

#include <cstdint>

#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveBoostMst final : IGameMst {
  LUMEVA_MST_ROW(LiveBoostMst, "Tarsk.LiveBoostMst",
                 (std::int32_t, Value, _value),
                 (std::int32_t, Lp, _lp),
                 (std::int32_t, Icon, _icon),
                 (std::int32_t, EventPointRatio, _eventPointRatio),
                 (std::int32_t, RewardRatio, _rewardRatio),
                 (std::int32_t, ExpRatio, _expRatio),
                 (std::int32_t, EventPointRatioAuto, _eventPointRatioAuto),
                 (std::int32_t, RewardRatioAuto, _rewardRatioAuto),
                 (std::int32_t, ExpRatioAuto, _expRatioAuto),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));

  // The kind's ratio (auto or manual column) over the ratio divisor, truncated: a whole
  // multiplier (15000 gives 1, 9999 gives 0).
  std::int32_t GetEventPointRatio(bool isAutoMode) const;
  std::int32_t GetRewardRatio(bool isAutoMode) const;
  std::int32_t GetExpRatio(bool isAutoMode) const;

  // Boosted: the amount times the multiplier. Original: the boosted amount over the
  // multiplier, truncated; 0 when the multiplier is 0. Both saturate at the 32-bit range.
  std::int32_t CalculateBoostedEventPoint(std::int32_t eventPoint, bool isAutoMode) const;
  std::int32_t CalculateOriginalEventPoint(std::int32_t boostedEventPoint, bool isAutoMode) const;
  std::int32_t CalculateBoostedRewardAmount(std::int32_t rewardAmount, bool isAutoMode) const;
  std::int32_t CalculateOriginalRewardAmount(std::int32_t boostedRewardAmount, bool isAutoMode) const;
  std::int32_t CalculateBoostedExp(std::int32_t exp, bool isAutoMode) const;
  std::int32_t CalculateOriginalExp(std::int32_t boostedExp, bool isAutoMode) const;
};

class LiveBoostMstTable final : public GameMstTableBase<LiveBoostMstTable, LiveBoostMst, std::int32_t> {
  LUMEVA_MST_TABLE(LiveBoostMstTable, "Mst/live_boost");
  static std::int32_t KeyOf(const LiveBoostMst& row) { return row.Value(); }
};

}  // namespace Tarsk
