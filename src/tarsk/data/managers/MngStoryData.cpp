// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "tarsk/data/managers/MngStoryData.h"

#include <type_traits>
#include <utility>

#include "system/Statics.h"
#include "tarsk/data/managers/MngLiveData.h"
#include "tarsk/data/managers/MngUserData.h"
#include "tarsk/data/model/MissionData.h"
#include "tarsk/data/model/MissionDataPort.h"
#include "tarsk/data/model/StoryDataPort.h"
#include "tarsk/records/recv/RecvStoryReadR.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/mst/cards/GroupMstTable.h"
#include "tarsk/mst/story/StoryReleaseTables.h"
#include "tarsk/mst/story/StoryTables.h"
#include "tarsk/network/Protocol.h"

namespace Tarsk {

namespace {

MngStoryData::StoryTable ms_StoryDataTable;

void Construct() {
  Protocol::OnUpdateReadStoryListNotify() +=
      [](const std::vector<ProtocolData::Story>& list) { MngStoryData::UpdateReadStory(list); };
}

ManagerConstruction s_construction(&Construct);
const System::StaticReset s_mngStoryDataReset([] { ms_StoryDataTable.Clear(); });

// Ensures the construction step before handing out the table, so the methods that go through here
// need no call of their own.
MngStoryData::StoryTable& Table() {
  s_construction.Ensure();
  return ms_StoryDataTable;
}

// Scans in table order and returns the first matching row's handle by value, or null when none
// matches. std::decay_t strips the reference from the element type, so the caller gets its own
// handle and not a reference into the table.
template <class Table, class Pred>
auto FirstRow(Pred&& pred) -> std::decay_t<decltype(Table::Items()[0])> {
  for (const auto& row : Table::Items())
    if (pred(*row)) return row;
  return nullptr;
}

}  // namespace

MngStoryData::StoryList MngStoryData::StoryDataList() { return Table().ValueList(); }

// Find yields a pointer to the stored shared_ptr, null for an unknown id, so the result is checked
// before it is dereferenced.
std::shared_ptr<StoryData> MngStoryData::GetStoryData(std::uint32_t storyId) {
  const auto* found = Table().Find(storyId);
  return found ? *found : nullptr;
}

// Goes through the owning story, so a part that has a master row still gives null when its story
// is not in the table, as with a story whose group has no row.
std::shared_ptr<IStoryPartData> MngStoryData::GetStoryPartData(const StoryPartMst* storyPartMst) {
  if (!storyPartMst) return nullptr;
  const auto story = GetStoryData(storyPartMst->MasterStoryId());
  return story ? story->GetStoryPartData(storyPartMst->Id()) : nullptr;
}

// The temporary returned by Get lives until the full expression ends, so the raw pointer stays
// valid during the call. A null pointer is answered with null by the other overload.
std::shared_ptr<IStoryPartData> MngStoryData::GetStoryPartData(std::uint32_t storyPartId) {
  return GetStoryPartData(StoryPartMstTable::Get(storyPartId).get());
}

// Reads the master tables and not the story table, so it answers the same before CreateWithMst.
// The conditions are joined by "and": the first one unmet ends the test with false.
bool MngStoryData::IsReleased(std::uint32_t storyPartId) {
  s_construction.Ensure();
  const auto part = FirstRow<StoryPartMstTable>([&](const StoryPartMst& row) { return row.Id() == storyPartId; });
  if (!part || !IGameMstExtensions::IsAvailable(*part)) return false;
  const auto story = FirstRow<StoryMstTable>([&](const StoryMst& row) { return row.Id() == part->MasterStoryId(); });
  if (!story || !IGameMstExtensions::IsAvailable(*story)) return false;
  // Release rows are looked up by part id. From here on, a zero in a column means that the row
  // sets no such condition.
  const auto release = StoryReleaseMstTable::Get(storyPartId);
  if (!release) return true;
  // A row asking for rank 2 holds back a player of rank 1 and lets one of rank 2 pass; rank 0
  // skips the comparison.
  if (release->UserRank() >= 1 && MngUserData::Rank() < release->UserRank()) return false;
  // Live and score count only together: a row naming a live with score 0 sets no live condition,
  // not even that the live was cleared.
  if (release->MasterLiveId() != 0 && release->LiveScore() != 0) {
    // A release row naming a live the table does not hold cannot be met.
    const auto live = MngLiveData::GetLiveData(release->MasterLiveId());
    // At least one clear is needed as well as the score. For 30000, a cleared live at 29999 fails
    // and one at 30000 passes. Both sides are widened to 64 bits so that the comparison is made in
    // one signed type.
    if (!live || live->GetTotalClearCount() < 1 ||
        static_cast<std::int64_t>(live->HighestScore()) < static_cast<std::int64_t>(release->LiveScore()))
      return false;
  }
  if (release->MasterMissionId() == 0) return true;
  const auto mission = MissionDataPort::GetMissionData(release->MasterMissionId());
  // A mission that the port does not hold counts as not achieved.
  return mission && mission->IsAchieved();
}

// One part that is released, readable and unread is enough. A group without stories in the table
// gives false.
bool MngStoryData::ExistsNewStoryPartWithGroup(std::uint32_t groupId) {
  for (const auto& story : Table().ValueList()) {
    if (story->GroupId() != groupId) continue;
    for (const auto& part : story->StoryPartList())
      if (part->IsReleased() && part->IsReadable() && !part->IsRead()) return true;
  }
  return false;
}

void MngStoryData::Init() { Table().Clear(); }

// Needs the group and story tables loaded first. Stories go in group by group, and within a group
// main, then sub, then event, which is the order StoryDataList shows. Each rebuild makes new
// StoryData objects, so pointers taken before it no longer refer to the table's entries.
void MngStoryData::CreateWithMst() {
  auto& table = Table();
  table.Clear();
  for (const auto& group : GroupMstTable::Items())
    for (const STORY_TYPE type : {STORY_TYPE::MAIN, STORY_TYPE::SUB, STORY_TYPE::EVENT}) {
      // A group may have no list for a type; null is skipped.
      const auto stories = StoryMstTable::GetStoryMstList(type, group->Id());
      if (!stories) continue;
      // Chapters stand alone: no chapter waits for the one before it.
      for (const auto& story : *stories) table.Add(story->Id(), std::make_shared<StoryData>(story, nullptr));
    }
}

void MngStoryData::UpdateReadStory(const std::vector<ProtocolData::Story>& stories) {
  auto& table = Table();
  if (table.IsEmpty()) return;
  // Records of stories that the table does not hold are passed over, and the remaining ones still
  // apply.
  for (const auto& record : stories)
    if (auto* story = table.Find(record.master_story_id)) (*story)->UpdateStoryPartRead(record.master_story_part_ids);
}

// Only storyPartId goes to the server; storyId serves to find the story for the local mark, so it
// has to be the story that owns the part.
void MngStoryData::SendStoryRead(std::uint32_t storyId, std::uint32_t storyPartId,
                                 System::Action<const std::vector<ProtocolData::Reward>&> onComplete,
                                 System::Action<RESULT_CODE> onError) {
  s_construction.Ensure();
  Protocol::send_story_read(
      storyPartId,
      System::Action<const RecvStoryReadR&>([storyId, storyPartId, onComplete](const RecvStoryReadR& answer) {
        ProtocolData::Story read;
        read.master_story_id = storyId;
        read.master_story_part_ids = {storyPartId};
        // Marks the part before onComplete, so the callback already sees it as read.
        UpdateReadStory({read});
        // An answer without data, or without a reward list, counts as no rewards.
        const auto rewards = answer.data ? answer.data->reward_list.value_or(std::vector<ProtocolData::Reward>{})
                                         : std::vector<ProtocolData::Reward>{};
        onComplete.Call(rewards);
      }),
      // A caller without a failure callback hears a failed read as a read without rewards.
      System::Action<RESULT_CODE>([onComplete, onError](RESULT_CODE code) {
        if (onError)
          onError.Call(code);
        else
          onComplete.Call({});
      }));
}

void MngStoryData::InstallPorts() {
  s_construction.Ensure();
  StoryDataPort::SetIsReleased([](std::uint32_t storyPartId) { return MngStoryData::IsReleased(storyPartId); });
  // The port receives a plain pointer that owns nothing: the shared_ptr made here ends with the
  // call. It stays usable only while the part is held elsewhere, so callers should not keep it
  // across Init or CreateWithMst.
  StoryDataPort::SetGetStoryPartData([](const StoryPartMst& part) -> const IStoryPartData* {
    return MngStoryData::GetStoryPartData(&part).get();
  });
}

}  // namespace Tarsk
