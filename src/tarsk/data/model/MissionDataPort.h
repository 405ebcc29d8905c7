#pragma once
// The mission manager as the data model reaches it: the player's missions in manager order and
// the mission-clear request. Until the manager installs its source there are no missions, and
// a clear request, having nothing to send, completes at once.

#include <cstdint>
#include <memory>
#include <vector>

#include "system/Delegate.h"

namespace Tarsk {

class MissionData;

class IMissionDataSource {
 public:
  virtual ~IMissionDataSource() = default;
  virtual const std::vector<std::shared_ptr<MissionData>>& MissionDataList() const = 0;
  // Sends the mission-clear request of one mission; onComplete once its answer is handled.
  virtual void SendMissionClear(std::uint32_t missionId, System::Action<> onComplete) = 0;
};

namespace MissionDataPort {
void Set(std::shared_ptr<IMissionDataSource> source);
bool IsInstalled();
const std::vector<std::shared_ptr<MissionData>>& MissionDataList();
// The first mission of the list with that id; none when missing.
std::shared_ptr<MissionData> GetMissionData(std::uint32_t missionId);
void SendMissionClear(std::uint32_t missionId, System::Action<> onComplete);
}  // namespace MissionDataPort

}  // namespace Tarsk
