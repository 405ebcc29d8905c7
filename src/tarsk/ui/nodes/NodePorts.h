#pragma once
// What the nodes ask of the game state until its managers install their sources: whether
// the service has ended (false), the player's lives and events by id (none).

#include <cstdint>
#include <memory>
#include <string_view>

#include "system/Delegate.h"

namespace Tarsk {

class EventData;
class LiveData;

struct NodeStatePort {
  static void SetIsGameClosedSource(System::Func<bool> source);
  static void SetLiveLookup(System::Func<std::shared_ptr<const LiveData>, std::uint32_t> lookup);
  static void SetEventLookup(System::Func<std::shared_ptr<const EventData>, std::uint32_t> lookup);

  static bool IsGameClosedSourceInstalled();
  static bool IsLiveLookupInstalled();
  static bool IsEventLookupInstalled();

  static bool IsGameClosed();
  static std::shared_ptr<const LiveData> GetLiveData(std::uint32_t liveId);
  static std::shared_ptr<const EventData> GetEventData(std::uint32_t eventId);
};

namespace DataNode {
// The error of a picture that the ended service no longer delivers.
inline constexpr std::string_view kGameClosedError = "Since the game is closed, null will be an error.";
// Writes that error (the error handling turns it into the error dialog and reset).
void RaiseGameClosedError();
}  // namespace DataNode

}  // namespace Tarsk
