/*
 * Passes mission reads and clear requests to one installed source, with an empty list and an
 * immediate callback when there is none. GetMissionData searches through MissionDataList, so both
 * read the same source.
 */
#include "tarsk/data/model/MissionDataPort.h"

#include "system/Statics.h"
#include "tarsk/data/model/MissionData.h"

namespace Tarsk::MissionDataPort {

namespace {
std::shared_ptr<IMissionDataSource>& Source() {
  static std::shared_ptr<IMissionDataSource> source;
  return source;
}
const System::StaticReset s_missionDataPortReset([] { Source().reset(); });
// The list is returned by reference, so the empty case needs an object that outlives the call.
const std::vector<std::shared_ptr<MissionData>> kNone;
}  // namespace

void Set(std::shared_ptr<IMissionDataSource> source) { Source() = std::move(source); }
bool IsInstalled() { return Source() != nullptr; }

const std::vector<std::shared_ptr<MissionData>>& MissionDataList() { return Source() ? Source()->MissionDataList() : kNone; }

std::shared_ptr<MissionData> GetMissionData(std::uint32_t missionId) {
  for (const auto& mission : MissionDataList())
    if (mission && mission->MissionId() == missionId) return mission;
  return nullptr;
}

void SendMissionClear(std::uint32_t missionId, System::Action<> onComplete) {
  // The local copy keeps the source alive during the request even if a callback installs another
  // one.
  const auto source = Source();
  if (!source) {
    onComplete.Call();
    return;
  }
  source->SendMissionClear(missionId, std::move(onComplete));
}

}  // namespace Tarsk::MissionDataPort
