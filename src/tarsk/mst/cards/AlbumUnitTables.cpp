/*
 * Builds and keeps the current album selections: the sorted series of a group and tab, and the
 * units of a series with those owned. The update methods filter the loaded tables into new lists
 * and store them in one shared s_Selection, which the getters hand out by shared pointer.
 * Ownership comes from a source set from outside, so it has to be set before UpdateTargetItems for
 * owned units to show up. Nothing here locks s_Selection.
 */
#include <algorithm>

#include "system/Statics.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/cards/AlbumSeriesMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitMMstTable.h"
#include "tarsk/mst/cards/AlbumUnitSeriesMMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumSeriesMMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumUnitMMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::AlbumUnitSeriesMMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumSeriesMMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::AlbumUnitSeriesMMst);

namespace Tarsk {
namespace {

using CardType = Lumeva::Scripts::Album::AlbumConst::CardType;
using SeriesPtr = MstPtr<AlbumSeriesMMst>;
using UnitPtr = MstPtr<AlbumUnitMMst>;

// Gives the selection a real empty list to start from, so callers can dereference a getter's
// result before the first update.
template <class T>
std::shared_ptr<const T> Empty() {
  return std::make_shared<const T>();
}

struct AlbumSelection {
  std::shared_ptr<const std::vector<SeriesPtr>> SortedItems = Empty<std::vector<SeriesPtr>>();
  std::shared_ptr<const std::list<SeriesPtr>> LinkedSortedItems = Empty<std::list<SeriesPtr>>();
  std::shared_ptr<const std::vector<UnitPtr>> TargetItems = Empty<std::vector<UnitPtr>>();
  std::shared_ptr<const std::list<UnitPtr>> LinkedHadItemsNormal = Empty<std::list<UnitPtr>>();
  std::shared_ptr<const std::list<UnitPtr>> LinkedHadItemsRankUp = Empty<std::list<UnitPtr>>();
  AlbumUnitMMstTable::HadCardSource HadCard;
};

AlbumSelection s_Selection;
// Replaces the whole state, the card source included, so after a reset the source must be set
// again.
System::StaticReset s_albumUnitTablesReset([] { s_Selection = AlbumSelection{}; });

// The series of one album group and tab in file order, stably sorted by order number.
void AppendSeries(std::vector<SeriesPtr>& into, std::int64_t groupId, std::uint32_t tabId) {
  // Sorted apart from what into already holds; sorting into as a whole would mix the common series
  // with those of group 1.
  std::vector<SeriesPtr> kept;
  for (const SeriesPtr& row : AlbumSeriesMMstTable::Items()) {
    if (row->AlbumGroupId() == groupId && row->AlbumTabId() == tabId) kept.push_back(row);
  }
  std::stable_sort(kept.begin(), kept.end(),
                   [](const SeriesPtr& a, const SeriesPtr& b) { return a->OrderNum() < b->OrderNum(); });
  into.insert(into.end(), kept.begin(), kept.end());
}

// The checks run in this order so that id 0 never reaches the source and an unset source is not
// invoked.
bool HadCard(std::uint32_t unitId, CardType type) {
  return unitId != 0 && s_Selection.HadCard && s_Selection.HadCard.Invoke(unitId, type);
}

}  // namespace

std::shared_ptr<const std::vector<AlbumSeriesMMstTable::RowPtr>> AlbumSeriesMMstTable::SortedItems() {
  return s_Selection.SortedItems;
}

std::shared_ptr<const std::list<AlbumSeriesMMstTable::RowPtr>> AlbumSeriesMMstTable::LinkedSortedItems() {
  return s_Selection.LinkedSortedItems;
}

void AlbumSeriesMMstTable::UpdateSortItems(BAND_CATEGORY category, std::uint32_t series) {
  // Widened to a signed 64-bit value, so it compares with the unsigned group id without a sign
  // conversion.
  const auto groupId = static_cast<std::int64_t>(category);
  auto sorted = std::make_shared<std::vector<RowPtr>>();
  AppendSeries(*sorted, groupId, series);
  if (category == BAND_CATEGORY::TRUV && series == SERIES_OTHER) AppendSeries(*sorted, COMMON_GROUP_ID, series);
  s_Selection.SortedItems = sorted;
  // Copies the row pointers, not the rows, so both lists refer to the same series in the same
  // order.
  s_Selection.LinkedSortedItems = std::make_shared<const std::list<RowPtr>>(sorted->begin(), sorted->end());
}

// The owned lists already built stay as they are until the next UpdateTargetItems.
void AlbumUnitMMstTable::SetHadCardSource(HadCardSource hadCard) { s_Selection.HadCard = std::move(hadCard); }

std::shared_ptr<const std::vector<AlbumUnitMMstTable::RowPtr>> AlbumUnitMMstTable::TargetItems() {
  return s_Selection.TargetItems;
}

std::shared_ptr<const std::list<AlbumUnitMMstTable::RowPtr>> AlbumUnitMMstTable::LinkedHadItemsNormal() {
  return s_Selection.LinkedHadItemsNormal;
}

std::shared_ptr<const std::list<AlbumUnitMMstTable::RowPtr>> AlbumUnitMMstTable::LinkedHadItemsRankUp() {
  return s_Selection.LinkedHadItemsRankUp;
}

void AlbumUnitMMstTable::UpdateTargetItems(std::uint32_t series) {
  auto target = std::make_shared<std::vector<RowPtr>>();
  for (const RowPtr& row : Items()) {
    if (row->AlbumSeriesId() == series) target->push_back(row);
  }
  auto normal = std::make_shared<std::list<RowPtr>>();
  auto rankUp = std::make_shared<std::list<RowPtr>>();
  for (const RowPtr& row : *target) {
    if (HadCard(row->UnitId(), CardType::NORMAL)) normal->push_back(row);
  }
  // A second pass, so the source is asked about the normal form of all targets before any rank-max
  // question.
  for (const RowPtr& row : *target) {
    if (HadCard(row->UnitId(), CardType::RANKMAX)) rankUp->push_back(row);
  }
  // Stored only after the last call to the source, so a source that reads the selection while it
  // is asked still sees the previous lists.
  s_Selection.TargetItems = target;
  s_Selection.LinkedHadItemsNormal = normal;
  s_Selection.LinkedHadItemsRankUp = rankUp;
}

}  // namespace Tarsk
