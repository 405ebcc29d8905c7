#pragma once
// What the three event top screens share: the mission types of each event type and whether an
// event has cleared missions whose rewards wait, and the once-a-day rule of the opening effect.

#include <cstdint>
#include <vector>

#include "tarsk/data/model/EventData.h"
#include "tarsk/enums/EVENT_TYPE.h"
#include "tarsk/enums/MISSION_TYPE.h"

namespace Lumeva::Scripts::Event {

class EventUtil {
 public:
  EventUtil() = delete;
  // A new list each call, empty for a type without event missions.
  static std::vector<Tarsk::MISSION_TYPE> ConvertEventTypeToMissionTypeList(Tarsk::EVENT_TYPE eventType);
  // A mission of the event type's mission types that is available and cleared, its reward
  // not yet received.
  static bool IsExistMissionComplete(const Tarsk::EventData& eventData);
  // The opening plays when no date is stored for the event or a day has passed since, and only
  // while the event runs; when it holds, today's date is stored at once (so leaving during the
  // effect does not repeat it).
  static bool TakeOpeningTurn(const Tarsk::EventData& eventData);
};

}  // namespace Lumeva::Scripts::Event
