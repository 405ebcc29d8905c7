#pragma once
// Test support: events holding the player's points, as the event's point records give them.

#include <cstdint>
#include <memory>
#include <optional>

#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/EVENT_POINT_TYPE.h"
#include "tarsk/mst/events/EventTables.h"

namespace Tarsk::ModelTesting {

// `event` holds `amount` of the points of `type`.
inline void HoldEventPoints(EventData& event, EVENT_POINT_TYPE type, std::int32_t amount) {
  ProtocolData::EventPoint points;
  points.master_event_id = event.EventId();
  points.SetType(type);
  points.amount = amount;
  event.SetEventPoint(points);
}

// The event of row `id` holding `points` event points and, when it is given, `stamina` event
// stamina (the icons of an icon collection).
inline std::shared_ptr<EventData> EventWithPoints(std::uint32_t id, std::int32_t points,
                                                  std::optional<std::int32_t> stamina = std::nullopt) {
  auto event = std::make_shared<EventData>(EventMstTable::Get(id));
  HoldEventPoints(*event, EVENT_POINT_TYPE::EVENT_POINT, points);
  if (stamina) HoldEventPoints(*event, EVENT_POINT_TYPE::ICON, *stamina);
  return event;
}

}  // namespace Tarsk::ModelTesting
