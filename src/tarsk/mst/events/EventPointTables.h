#pragma once
// Event points: the point thresholds of every event, the reward sets they name and the
// settings that name an event's points.

#include <cstdint>
#include <string>
#include <tuple>

#include "tarsk/masterdata/GameMstTable.h"
#include "tarsk/mst/home/IRewardMst.h"

namespace Tarsk {

// One threshold. RepeatCount 0: once at Amount; n > 0: granted at Amount + k * RepeatInterval
// for k = 1 to n.
struct EventPointMst final : IGameMst {
  LUMEVA_MST_ROW(EventPointMst, "Tarsk.EventPointMst",
                 (std::uint32_t, MasterEventId, _masterEventId),
                 (std::uint32_t, Number, _number),
                 (std::int32_t, Amount, _amount),
                 (std::uint32_t, MasterEventPointRewardId, _masterEventPointRewardId),
                 (std::uint32_t, RepeatInterval, _repeatInterval),
                 (std::uint32_t, RepeatCount, _repeatCount),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventPointMstTable final
    : public GameMstTableBase<EventPointMstTable, EventPointMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(EventPointMstTable, "Mst/event_point");
  static auto KeyOf(const EventPointMst& row) { return std::make_tuple(row.MasterEventId(), row.Number()); }
};

struct EventPointRewardMst final : IRewardMst {
  LUMEVA_MST_ROW(EventPointRewardMst, "Tarsk.EventPointRewardMst", TARSK_REWARD_MST_MEMBERS);
};

class EventPointRewardMstTable final
    : public GameMstTableBase<EventPointRewardMstTable, EventPointRewardMst, std::tuple<std::uint32_t, std::uint32_t>> {
  LUMEVA_MST_TABLE(EventPointRewardMstTable, "Mst/event_point_reward");
  static auto KeyOf(const EventPointRewardMst& row) { return std::make_tuple(row.Id(), row.Number()); }
};

// The display name of an event's points.
struct EventPointSettingsMst final : IGameMst {
  LUMEVA_MST_ROW(EventPointSettingsMst, "Tarsk.EventPointSettingsMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class EventPointSettingsMstTable final
    : public GameMstTableBase<EventPointSettingsMstTable, EventPointSettingsMst, std::uint32_t> {
  LUMEVA_MST_TABLE(EventPointSettingsMstTable, "Mst/event_point_settings");
  static std::uint32_t KeyOf(const EventPointSettingsMst& row) { return row.Id(); }
};

}  // namespace Tarsk
