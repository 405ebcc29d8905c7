/*
 * Declares the row of a live's clear reward and its table, which is keyed by the reward's own id.
 */
#pragma once
// Clear rewards of the lives, with priority and how often each can be obtained.

#include <cstdint>

#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveClearRewardMst final : IGameMst {
  LUMEVA_MST_ROW(LiveClearRewardMst, "Tarsk.LiveClearRewardMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, MasterLiveId, _masterLiveId),
                 (REWARD_TYPE, Type, _type),
                 (std::uint32_t, Value, _value),
                 (std::int32_t, Amount, _amount),
                 (std::int32_t, Priority, _priority),
                 (std::int32_t, GetableCount, _getableCount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

// The live id is an ordinary column and not part of the key, so several rewards can name the same
// live. The base offers no grouping per live here, unlike that of the live conditions.
class LiveClearRewardMstTable final
    : public GameMstTableBase<LiveClearRewardMstTable, LiveClearRewardMst, std::uint32_t> {
  LUMEVA_MST_TABLE(LiveClearRewardMstTable, "Mst/live_clear_reward");
  static std::uint32_t KeyOf(const LiveClearRewardMst& row) { return row.Id(); }
};

}  // namespace Tarsk
