#include "tarsk/mst/story/StoryTables.h"

#include <algorithm>
#include <tuple>

#include "fenlow/collections/ListDictionary.h"
#include "system/Statics.h"
#include "tarsk/masterdata/MstTableRegistry.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::StoryPartMstTable);

namespace Tarsk {
namespace {

template <class Row>
using Group = std::vector<MstPtr<Row>>;

template <class Key, class Row>
using Grouping = Fenlow::ListDictionary<Key, std::shared_ptr<Group<Row>>>;

// The chapters of each (kind, group) and the parts of each chapter, of the last load.
Grouping<std::tuple<STORY_TYPE, std::uint32_t>, StoryMst> ms_StoryMstListTable;
Grouping<std::uint32_t, StoryPartMst> ms_StoryPartMstListTable;
System::StaticReset s_reset([] {
  ms_StoryMstListTable.Clear();
  ms_StoryPartMstListTable.Clear();
});

// Fills `grouping` with `rows` under keyOf(row), the keys in order of their first row, then
// sorts every group by `less` (not stably) and trims it.
template <class Key, class Row, class Rows, class KeyOf, class Less>
void Regroup(Grouping<Key, Row>& grouping, const Rows& rows, KeyOf keyOf, Less less) {
  grouping.Clear();
  for (const MstPtr<Row>& row : rows) {
    const Key key = keyOf(*row);
    if (auto* group = grouping.Find(key)) {
      (*group)->push_back(row);
    } else {
      grouping.Add(key, std::make_shared<Group<Row>>(1, row));
    }
  }
  for (const auto& group : grouping.ValueList()) {
    std::sort(group->begin(), group->end(), [&less](const MstPtr<Row>& a, const MstPtr<Row>& b) { return less(*a, *b); });
    group->shrink_to_fit();
  }
}

template <class Key, class Row>
MstList<Row> GroupOf(const Grouping<Key, Row>& grouping, const Key& key) {
  if (const auto* group = grouping.Find(key)) return *group;
  return std::make_shared<const Group<Row>>();
}

}  // namespace

void StoryMstTable::LoadPostProcess() {
  Regroup(
      ms_StoryMstListTable, Items(), [](const StoryMst& row) { return std::make_tuple(row.Type(), row.MasterGroupId()); },
      [](const StoryMst& a, const StoryMst& b) {
        return std::make_tuple(a.SeasonNumber(), a.ChapterNumber()) < std::make_tuple(b.SeasonNumber(), b.ChapterNumber());
      });
}

void StoryMstTable::ClearHashTable() {
  GameMstTableBase::ClearHashTable();
  ms_StoryMstListTable.Clear();
}

MstList<StoryMst> StoryMstTable::GetStoryMstList(STORY_TYPE storyType, std::uint32_t groupId) {
  return GroupOf(ms_StoryMstListTable, std::make_tuple(storyType, groupId));
}

void StoryPartMstTable::LoadPostProcess() {
  Regroup(
      ms_StoryPartMstListTable, Items(), [](const StoryPartMst& row) { return row.MasterStoryId(); },
      [](const StoryPartMst& a, const StoryPartMst& b) { return a.Number() < b.Number(); });
}

void StoryPartMstTable::ClearHashTable() {
  GameMstTableBase::ClearHashTable();
  ms_StoryPartMstListTable.Clear();
}

MstList<StoryPartMst> StoryPartMstTable::GetStoryPartMstList(std::uint32_t storyId) {
  return GroupOf(ms_StoryPartMstListTable, storyId);
}

}  // namespace Tarsk
