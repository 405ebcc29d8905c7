/*
 * Keeps, beside the step table and the page table, one grouping each from notice id to that
 * notice's rows sorted by order. LoadPostProcess rebuilds a grouping from the table's rows, and
 * the lookups read only the grouping, so they answer by what was closed at the last rebuild.
 * ClearHashTable empties a table's rows and its grouping together, and the static reset empties
 * both groupings.
 */
#include <algorithm>

#include "fenlow/collections/ListDictionary.h"
#include "system/Statics.h"
#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/NoticeGeneralMstTable.h"
#include "tarsk/mst/home/NoticeGeneralNavigationMstTable.h"
#include "tarsk/mst/home/NoticeGeneralSequenceMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeGeneralMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeGeneralSequenceMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::NoticeGeneralNavigationMstTable);

namespace Tarsk {
namespace {

// Rows of one notice by notice id, in the order the notices were first met.
template <class Row>
using NoticeGrouping = Fenlow::ListDictionary<std::uint32_t, std::vector<MstPtr<Row>>>;

// A function-local static is built on its first use, so the grouping exists for whichever caller
// comes first during static initialisation.
NoticeGrouping<NoticeGeneralSequenceMst>& ms_NoticeGeneralSequenceListTable() {
  static NoticeGrouping<NoticeGeneralSequenceMst> grouping;
  return grouping;
}
NoticeGrouping<NoticeGeneralNavigationMst>& ms_NoticeGeneralNavigationMstListTable() {
  static NoticeGrouping<NoticeGeneralNavigationMst> grouping;
  return grouping;
}
// Empties the dictionaries in place; references already taken to them stay valid.
System::StaticReset s_reset([] {
  ms_NoticeGeneralSequenceListTable().Clear();
  ms_NoticeGeneralNavigationMstListTable().Clear();
});

// Refills `grouping` from `items`: rows whose label is closed now are left out; each list is
// sorted by order.
template <class Row, class Items>
void Regroup(NoticeGrouping<Row>& grouping, const Items& items) {
  // Without this a second load would append to the lists of the first and keep notices that no
  // longer have rows.
  grouping.Clear();
  for (const MstPtr<Row>& row : items) {
    if (IGameMstExtensions::IsClosed(*row)) continue;
    std::vector<MstPtr<Row>>* list = grouping.Find(row->MasterNoticeGeneralId());
    // The list is made only once a row has passed the closed test, so a notice whose rows are all
    // closed gets no key at all. Rows of notices 5, 1, 5 give the keys 5 and 1, with two rows
    // under 5.
    if (list == nullptr) {
      grouping.Add(row->MasterNoticeGeneralId(), {});
      list = grouping.Find(row->MasterNoticeGeneralId());
    }
    list->push_back(row);
  }
  for (std::uint32_t id : grouping.KeyCollection()) {
    std::vector<MstPtr<Row>>& list = *grouping.Find(id);
    // Compares the unsigned orders, so 30, 10, 20 becomes 10, 20, 30. std::sort promises nothing
    // about the sequence of rows with equal order.
    std::sort(list.begin(), list.end(), [](const MstPtr<Row>& a, const MstPtr<Row>& b) { return a->Order() < b->Order(); });
    list.shrink_to_fit();
  }
}

template <class Row>
std::vector<MstPtr<Row>> ListOf(const NoticeGrouping<Row>& grouping, std::uint32_t noticeGeneralId) {
  const std::vector<MstPtr<Row>>* list = grouping.Find(noticeGeneralId);
  // An unknown notice gives an empty vector rather than an error, and a caller may sort or trim
  // its result without touching the grouping.
  return list != nullptr ? *list : std::vector<MstPtr<Row>>();
}

template <class Row>
std::vector<std::uint32_t> IdsOf(const NoticeGrouping<Row>& grouping) {
  std::vector<std::uint32_t> ids;
  ids.reserve(static_cast<std::size_t>(grouping.Count()));
  for (std::uint32_t id : grouping.KeyCollection()) ids.push_back(id);
  return ids;
}

}  // namespace

void NoticeGeneralSequenceMstTable::LoadPostProcess() { Regroup(ms_NoticeGeneralSequenceListTable(), Items()); }

void NoticeGeneralSequenceMstTable::ClearHashTable() {
  // Both must go together: if only the rows were cleared, the lookups would still hand out rows of
  // the emptied table.
  ms_Instance().HashTable.Clear();
  ms_NoticeGeneralSequenceListTable().Clear();
}

std::vector<NoticeGeneralSequenceMstTable::RowPtr> NoticeGeneralSequenceMstTable::GetNoticeGeneralSequenceMstList(
    std::uint32_t noticeGeneralId) {
  return ListOf(ms_NoticeGeneralSequenceListTable(), noticeGeneralId);
}

std::vector<std::uint32_t> NoticeGeneralSequenceMstTable::GetNoticeGeneralIdCollection() {
  return IdsOf(ms_NoticeGeneralSequenceListTable());
}

void NoticeGeneralNavigationMstTable::LoadPostProcess() { Regroup(ms_NoticeGeneralNavigationMstListTable(), Items()); }

void NoticeGeneralNavigationMstTable::ClearHashTable() {
  ms_Instance().HashTable.Clear();
  ms_NoticeGeneralNavigationMstListTable().Clear();
}

std::vector<NoticeGeneralNavigationMstTable::RowPtr> NoticeGeneralNavigationMstTable::GetNoticeGeneralNavigationMstList(
    std::uint32_t noticeGeneralId) {
  return ListOf(ms_NoticeGeneralNavigationMstListTable(), noticeGeneralId);
}

std::vector<std::uint32_t> NoticeGeneralNavigationMstTable::GetNoticeGeneralIdCollection() {
  return IdsOf(ms_NoticeGeneralNavigationMstListTable());
}

}  // namespace Tarsk
