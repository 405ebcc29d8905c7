// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngMissionData.h"

#include <algorithm>
#include <utility>

#include "system/Statics.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/records/recv/RecvMissionClearR.h"
#include "tarsk/records/recv/RecvMissionGetR.h"
#include "tarsk/records/recv/RecvMissionReceiveR.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

struct State {
  Fenlow::ListDictionary<std::uint32_t, std::shared_ptr<MissionData>> sm_MissionDataTable;
  // A plain vector in order of arrival, despite its name; UnionLatestClearMissionIdList keeps it
  // free of duplicates.
  std::vector<std::uint32_t> sm_LatestClearMissionIdHash;
  ManagerUpdateEvent sm_NotifyClearMission;
};

State& S() {
  static State state;
  return state;
}

// Starts from an empty state and then ties the two protocol notifications to the public update
// methods. It uses S() because Ready() would ask for this same construction again.
void Construct() {
  S() = State{};
  Protocol::OnClearMissionListNotify() += System::Action<const std::vector<std::uint32_t>&>(
      [](const std::vector<std::uint32_t>& ids) { MngMissionData::UnionLatestClearMissionIdList(ids); });
  Protocol::OnUpdateMissionListNotify() += System::Action<const std::vector<ProtocolData::Mission>&>(
      [](const std::vector<ProtocolData::Mission>& list) { MngMissionData::UpdateMissionDataList(list); });
}

ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngMissionDataReset([] { S() = State{}; });

// The public methods reach the state through here and not through S(), so the construction with
// its subscriptions comes before any use.
State& Ready() {
  s_construction.Ensure();
  return S();
}

// Holds no data of its own: it forwards to the static methods, so users of the port see the same
// table as direct callers.
class MissionSource final : public IMissionDataSource {
 public:
  const std::vector<std::shared_ptr<MissionData>>& MissionDataList() const override {
    return MngMissionData::MissionDataList().Vector();
  }
  void SendMissionClear(std::uint32_t missionId, System::Action<> onComplete) override {
    MngMissionData::SendMissionClear(missionId, std::move(onComplete));
  }
};

}  // namespace

Fenlow::Collections::ReadOnlyListView<std::shared_ptr<MissionData>> MngMissionData::MissionDataList() {
  return Ready().sm_MissionDataTable.ValueList();
}

std::shared_ptr<MissionData> MngMissionData::GetMissionData(std::uint32_t missionId) {
  // An unknown id gives null, which callers have to check.
  return Ready().sm_MissionDataTable.GetValueOrDefault(missionId, nullptr);
}

const std::vector<std::uint32_t>& MngMissionData::LatestClearMissionIdList() { return Ready().sm_LatestClearMissionIdHash; }
void MngMissionData::ClearLatestClearMissionIdList() { Ready().sm_LatestClearMissionIdHash.clear(); }
ManagerUpdateEvent& MngMissionData::OnClearMission() { return Ready().sm_NotifyClearMission; }

// Clears the two containers one by one; assigning a fresh State would also drop the subscribers of
// OnClearMission.
void MngMissionData::Init() {
  auto& s = Ready();
  s.sm_LatestClearMissionIdHash.clear();
  s.sm_MissionDataTable.Clear();
}

// Merges and never removes: with missions 1 and 2 held, a list of 2 and 3 updates 2, adds 3 and
// leaves 1. A held mission is changed in place, so pointers handed out earlier show the new
// values.
void MngMissionData::UpdateMissionDataList(const std::vector<ProtocolData::Mission>& missionList) {
  auto& table = Ready().sm_MissionDataTable;
  for (const auto& mission : missionList) {
    if (auto* held = table.Find(mission.master_mission_id)) {
      (*held)->SetMission(mission);
    } else {
      table.Add(mission.master_mission_id, std::make_shared<MissionData>(mission));
    }
  }
}

void MngMissionData::UnionLatestClearMissionIdList(const std::vector<std::uint32_t>& missionIds) {
  auto& s = Ready();
  for (std::uint32_t id : missionIds)
    if (std::find(s.sm_LatestClearMissionIdHash.begin(), s.sm_LatestClearMissionIdHash.end(), id) ==
        s.sm_LatestClearMissionIdHash.end())
      s.sm_LatestClearMissionIdHash.push_back(id);
  // Tests the whole list, not what was added: with 5 still held, another 5 or an empty update
  // raises the event again, until ClearLatestClearMissionIdList is called.
  if (!s.sm_LatestClearMissionIdHash.empty()) s.sm_NotifyClearMission.Call();
}

void MngMissionData::SendGetMissionList(System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Ready();
  Protocol::send_mission_get(System::Action<const RecvMissionGetR&>([onComplete](const RecvMissionGetR& answer) {
    // The answer is the full list, so missions it lacks disappear. Clearing here and not at
    // sending keeps the old list when the request fails. Pointers taken earlier stay valid but get
    // no further updates from the table.
    Ready().sm_MissionDataTable.Clear();
    if (answer.data && answer.data->mission_list) UpdateMissionDataList(*answer.data->mission_list);
    onComplete.Call();
  }), std::move(onError));
}

void MngMissionData::SendReceiveReward(const std::vector<std::uint32_t>& missionIdList,
                                       System::Action<const std::vector<ProtocolData::Reward>&> onSuccess,
                                       System::Action<RESULT_CODE> onFailure) {
  Ready();
  Protocol::send_mission_receive(
      missionIdList,
      System::Action<const RecvMissionReceiveR&>([missionIdList, onSuccess](const RecvMissionReceiveR& answer) {
        std::vector<ProtocolData::Mission> received;
        for (std::uint32_t id : missionIdList) {
          const auto mission = GetMissionData(id);
          // The look-up happens when the answer arrives; ids no longer in the table are skipped.
          if (!mission) continue;
          auto record = mission->ToMission();
          // The status is set on a copied record, which then goes through UpdateMissionDataList
          // like server data, before onSuccess runs.
          record.SetStatus(MISSION_STATUS::RECEIVED);
          received.push_back(std::move(record));
        }
        UpdateMissionDataList(received);
        // Gives onSuccess an empty list to refer to when the answer carries no rewards.
        static const std::vector<ProtocolData::Reward> kNoRewards;
        onSuccess.Call(answer.data && answer.data->reward_list ? *answer.data->reward_list : kNoRewards);
      }),
      std::move(onFailure));
}

void MngMissionData::SendMissionClear(const std::vector<std::uint32_t>& missionIdList, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  Ready();
  // An empty list counts as done at once, with no request sent.
  if (missionIdList.empty()) {
    onComplete.Call();
    return;
  }
  // On success only onComplete is called; this method itself changes neither the table nor the
  // list of cleared ids.
  Protocol::send_mission_clear(missionIdList, System::Action<>([onComplete] { onComplete.Call(); }), std::move(onError));
}

void MngMissionData::SendMissionClear(std::uint32_t missionId, System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  // Naming the vector type selects the list overload; passing the bare id would call this method
  // again.
  SendMissionClear(std::vector<std::uint32_t>{missionId}, std::move(onComplete), std::move(onError));
}

void MngMissionData::InstallPorts() {
  Ready();
  MissionDataPort::Set(std::make_shared<MissionSource>());
}

}  // namespace Tarsk
