/*
 * Declares one reward per row and a table keyed by set and position, so a whole set is spread over
 * several rows.
 */
#pragma once
// Live reward sets: the rows of one Id form a set, numbered by Number.

#include <cstdint>
#include <tuple>

#include "tarsk/enums/REWARD_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct LiveRewardMst final : IGameMst {
  LUMEVA_MST_ROW(LiveRewardMst, "Tarsk.LiveRewardMst",
                 (std::uint32_t, Id, _id),
                 (std::uint32_t, Number, _number),
                 (REWARD_TYPE, Type, _type),
                 (std::uint32_t, Value, _value),
                 (std::int32_t, Level, _level),
                 (std::int32_t, Amount, _amount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class LiveRewardMstTable final
    : public GameMstTableBase<LiveRewardMstTable, LiveRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(LiveRewardMstTable, "Mst/live_reward");
  // For set 5 with two rewards the keys are (5, 1) and (5, 2). The tuple's element types must
  // match the key type given to the base class above.
  static auto KeyOf(const LiveRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

}  // namespace Tarsk
