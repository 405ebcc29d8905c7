#pragma once
// The player's groups (units) with their experience, from the server's group records, kept in
// ascending group id.

#include <cstdint>
#include <memory>
#include <vector>

#include "tarsk/enums/RESULT_CODE.h"
#include "system/Delegate.h"
#include "tarsk/data/model/GroupData.h"
#include "tarsk/records/ProtocolData.h"

namespace Tarsk {

class MngGroupData {
 public:
  using GroupPtr = std::shared_ptr<GroupData>;

  static const std::vector<GroupPtr>& GroupDataList();
  // The first group of that id, or none.
  static GroupPtr FindGroupData(std::uint32_t groupId);
  // The changed group arrives through the answer's group list; a failing answer calls
  // nothing back.
  static void SendGroupReinforce(std::uint32_t masterGroupId, const std::vector<ProtocolData::MaterialItem>& materialItemList,
                                 System::Action<> onComplete, System::Action<RESULT_CODE> onError = nullptr);
  // Update handler of the group list of any answer: known groups take their record, new ones
  // are appended and the list sorted again by id.
  static void UpdateGroupDatas(const std::vector<ProtocolData::Group>& groupList);
  static void Init();
};

}  // namespace Tarsk
