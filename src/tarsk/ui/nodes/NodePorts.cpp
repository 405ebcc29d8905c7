// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/ui/nodes/NodePorts.h"

#include <string>

#include "engine/Log.h"
#include "system/Statics.h"

namespace Tarsk {

namespace {
// An empty member is a valid state: the queries test it before invoking and answer false or null.
struct Sources {
  System::Func<bool> isGameClosed;
  System::Func<std::shared_ptr<const LiveData>, std::uint32_t> live;
  System::Func<std::shared_ptr<const EventData>, std::uint32_t> event;
};
// The local static is built on first use, so a source can be installed during static
// initialization whatever the order of the files.
Sources& Get() {
  static Sources sources;
  return sources;
}
// Assigning a fresh Sources drops all three delegates together with whatever they captured.
const System::StaticReset s_Reset([] { Get() = Sources(); });
}  // namespace

void NodeStatePort::SetIsGameClosedSource(System::Func<bool> source) { Get().isGameClosed = std::move(source); }
void NodeStatePort::SetLiveLookup(System::Func<std::shared_ptr<const LiveData>, std::uint32_t> lookup) {
  Get().live = std::move(lookup);
}
void NodeStatePort::SetEventLookup(System::Func<std::shared_ptr<const EventData>, std::uint32_t> lookup) {
  Get().event = std::move(lookup);
}
bool NodeStatePort::IsGameClosedSourceInstalled() { return static_cast<bool>(Get().isGameClosed); }
bool NodeStatePort::IsLiveLookupInstalled() { return static_cast<bool>(Get().live); }
bool NodeStatePort::IsEventLookupInstalled() { return static_cast<bool>(Get().event); }
// Without a source the game counts as open.
bool NodeStatePort::IsGameClosed() { return Get().isGameClosed && Get().isGameClosed.Invoke(); }
std::shared_ptr<const LiveData> NodeStatePort::GetLiveData(std::uint32_t liveId) {
  // Null can mean a missing lookup or a lookup without a result; IsLiveLookupInstalled tells the
  // two apart.
  return Get().live ? Get().live.Invoke(liveId) : nullptr;
}
std::shared_ptr<const EventData> NodeStatePort::GetEventData(std::uint32_t eventId) {
  return Get().event ? Get().event.Invoke(eventId) : nullptr;
}

void DataNode::RaiseGameClosedError() { Engine::Log::Error(std::string(kGameClosedError)); }

}  // namespace Tarsk
