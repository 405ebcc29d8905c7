/*
 * Keeps three replaceable callbacks and forwards each query to its own, or gives a fixed answer
 * while that one is unset.
 */
#include "tarsk/data/model/EventDataPort.h"

#include "system/Statics.h"

namespace Tarsk {

namespace {

struct Sources {
  System::Func<const EventData*, std::uint32_t> getEventData;
  System::Func<const EventData*> findInSession;
  System::Func<bool, std::uint32_t> isEnded;
};

// Built on first use, so a setter that runs during the static initialisation of another source
// file already finds it constructed.
Sources& State() {
  static Sources sources;
  return sources;
}

// Puts back empty callbacks, which returns the queries to their fixed answers.
const System::StaticReset s_eventDataPortReset([] { State() = Sources{}; });

}  // namespace

void EventDataPort::SetGetEventData(System::Func<const EventData*, std::uint32_t> lookup) { State().getEventData = std::move(lookup); }
void EventDataPort::SetFindInSessionEventData(System::Func<const EventData*> lookup) { State().findInSession = std::move(lookup); }
void EventDataPort::SetIsEnded(System::Func<bool, std::uint32_t> isEnded) { State().isEnded = std::move(isEnded); }

bool EventDataPort::IsInstalled() {
  return State().getEventData || State().findInSession || State().isEnded;
}
const EventData* EventDataPort::GetEventData(std::uint32_t eventId) {
  return State().getEventData ? State().getEventData.Invoke(eventId) : nullptr;
}
const EventData* EventDataPort::FindInSessionEventData() {
  return State().findInSession ? State().findInSession.Invoke() : nullptr;
}
// The left side short-circuits to true, so an empty callback is never invoked.
bool EventDataPort::IsEnded(std::uint32_t eventId) { return !State().isEnded || State().isEnded.Invoke(eventId); }

}  // namespace Tarsk
