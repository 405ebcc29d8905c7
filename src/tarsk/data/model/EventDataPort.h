#pragma once
// The event manager as the data model reaches it: `GetEventData`, `FindInSessionEventData` and
// `IsEnded`. Until the manager installs its sources no event is known or in session, and every
// event counts as over (as the manager answers for an event it holds no data of).

#include <cstdint>

#include "system/Delegate.h"

namespace Tarsk {

class EventData;

struct EventDataPort {
  static void SetGetEventData(System::Func<const EventData*, std::uint32_t> lookup);
  static void SetFindInSessionEventData(System::Func<const EventData*> lookup);
  static void SetIsEnded(System::Func<bool, std::uint32_t> isEnded);

  static const EventData* GetEventData(std::uint32_t eventId);
  // The first event, in event-table order, that is in session.
  static const EventData* FindInSessionEventData();
  static bool IsEnded(std::uint32_t eventId);
  // Whether any of the three sources is installed.
  static bool IsInstalled();
};

}  // namespace Tarsk
