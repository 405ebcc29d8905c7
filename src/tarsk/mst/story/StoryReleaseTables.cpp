#include "tarsk/mst/story/StoryReleaseTables.h"

#include <unordered_map>
#include <vector>

#include "system/Statics.h"
#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryReleaseMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryRewardMstTable);

namespace Tarsk {
namespace {

using RewardSet = std::vector<MstPtr<StoryRewardMst>>;

// The rows of each reward set of the last load.
std::unordered_map<std::uint32_t, std::shared_ptr<RewardSet>> sm_MstListTableForId;
System::StaticReset s_reset([] { sm_MstListTableForId.clear(); });

const MstList<StoryRewardMst>& EmptyMstList() {
  static const MstList<StoryRewardMst> sm_EmptyMstList = std::make_shared<const RewardSet>();
  return sm_EmptyMstList;
}

}  // namespace

void StoryRewardMstTable::LoadPostProcess() {
  sm_MstListTableForId.clear();
  for (const RowPtr& row : Items()) {
    auto& set = sm_MstListTableForId[row->Id()];
    if (!set) set = std::make_shared<RewardSet>();
    set->push_back(row);
  }
  for (auto& entry : sm_MstListTableForId) entry.second->shrink_to_fit();
}

void StoryRewardMstTable::ClearHashTable() {
  GameMstTableBase::ClearHashTable();
  sm_MstListTableForId.clear();
}

MstList<StoryRewardMst> StoryRewardMstTable::GetMstListForId(std::uint32_t id) {
  auto found = sm_MstListTableForId.find(id);
  return found != sm_MstListTableForId.end() ? MstList<StoryRewardMst>(found->second) : EmptyMstList();
}

}  // namespace Tarsk
