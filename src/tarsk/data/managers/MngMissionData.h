#pragma once
// The player's missions: one MissionData per mission the server reported, the ids of missions
// answers reported as newly cleared (for the mission-clear toasts), and the list, clear and
// receive calls.

#include <cstdint>
#include <memory>
#include <vector>

#include "fenlow/collections/ListDictionary.h"
#include "system/Delegate.h"
#include "tarsk/enums/RESULT_CODE.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngMissionData {
 public:
  MngMissionData() = delete;

  // All missions in the order the server first reported them (the table's own list).
  static Fenlow::Collections::ReadOnlyListView<std::shared_ptr<MissionData>> MissionDataList();
  static std::shared_ptr<MissionData> GetMissionData(std::uint32_t missionId);

  // Ids reported as cleared since the list was last emptied, in the order first reported.
  static const std::vector<std::uint32_t>& LatestClearMissionIdList();
  static void ClearLatestClearMissionIdList();
  // Raised when an answer added cleared ids and the list is not empty.
  static ManagerUpdateEvent& OnClearMission();

  static void Init();

  // GET the mission list; on success the table is rebuilt from it, then onComplete.
  static void SendGetMissionList(System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Receives the rewards of the missions; they read RECEIVED afterwards, listed in the answer
  // or not. onFailure gets the code of a failed answer.
  static void SendReceiveReward(const std::vector<std::uint32_t>& missionIdList,
                                System::Action<const std::vector<ProtocolData::Reward>&> onSuccess,
                                System::Action<RESULT_CODE> onFailure);
  // Missions the client completes itself. An empty list completes at once without a request.
  static void SendMissionClear(const std::vector<std::uint32_t>& missionIdList, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  static void SendMissionClear(std::uint32_t missionId, System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);

  // The handlers of the mission-list and cleared-mission pushes.
  static void UpdateMissionDataList(const std::vector<ProtocolData::Mission>& missionList);
  static void UnionLatestClearMissionIdList(const std::vector<std::uint32_t>& missionIds);

  // The data model's mission source (MissionDataPort) answers from this manager.
  static void InstallPorts();
};

}  // namespace Tarsk
