// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngGroupData.h"

#include <algorithm>

#include "system/Statics.h"
#include "tarsk/data/managers/ManagerSupport.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

std::vector<MngGroupData::GroupPtr> ms_GroupDataList;

void Construct() { Protocol::OnUpdateGroupListNotify() += &MngGroupData::UpdateGroupDatas; }
ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngGroupDataReset([] { ms_GroupDataList.clear(); });

}  // namespace

const std::vector<MngGroupData::GroupPtr>& MngGroupData::GroupDataList() {
  s_construction.Ensure();
  return ms_GroupDataList;
}

MngGroupData::GroupPtr MngGroupData::FindGroupData(std::uint32_t groupId) {
  s_construction.Ensure();
  for (const GroupPtr& group : ms_GroupDataList)
    if (group->GroupId() == groupId) return group;
  return nullptr;
}

void MngGroupData::SendGroupReinforce(std::uint32_t masterGroupId,
                                      const std::vector<ProtocolData::MaterialItem>& materialItemList,
                                      System::Action<> onComplete, System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_group_reinforce(masterGroupId, materialItemList, std::move(onComplete), std::move(onError));
}

void MngGroupData::UpdateGroupDatas(const std::vector<ProtocolData::Group>& groupList) {
  s_construction.Ensure();
  if (groupList.empty()) return;
  bool appended = false;
  for (const ProtocolData::Group& record : groupList) {
    // Matched by the record's own group id: a group without a master row (id 0) is updated
    // in place like any other instead of being appended again by every list.
    const auto known = std::find_if(ms_GroupDataList.begin(), ms_GroupDataList.end(), [&](const GroupPtr& group) {
      return group->Group().master_group_id == record.master_group_id;
    });
    if (known != ms_GroupDataList.end()) {
      (*known)->SetGroupProtocolData(record);
      continue;
    }
    ms_GroupDataList.push_back(std::make_shared<GroupData>(record));
    appended = true;
  }
  if (appended) {
    std::stable_sort(ms_GroupDataList.begin(), ms_GroupDataList.end(),
                     [](const GroupPtr& a, const GroupPtr& b) { return a->GroupId() < b->GroupId(); });
  }
}

void MngGroupData::Init() {
  s_construction.Ensure();
  ms_GroupDataList.clear();
}

}  // namespace Tarsk
