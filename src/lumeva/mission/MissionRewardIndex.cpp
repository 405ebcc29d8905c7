/*
 * Groups reward rows by their id in a hash map and keeps one such index cached for the live table.
 * The static lookups first compare the cache with the table and rebuild it on a difference, then
 * search the index. A static reset empties the cache.
 */
#include "lumeva/mission/MissionRewardIndex.h"

#include "system/Statics.h"

namespace Lumeva {

namespace {

// The index of the live table and what it was built from: the first and last row objects
// (a reload makes new ones) and the row count.
struct MissionRewardIndexCache {
  std::unique_ptr<MissionRewardIndex> index;
  std::weak_ptr<const Tarsk::MissionRewardMst> first, last;
  int count = -1;
};

MissionRewardIndexCache& MissionRewardIndexCached() {
  static MissionRewardIndexCache cache;
  return cache;
}

const System::StaticReset s_missionRewardIndexReset([] { MissionRewardIndexCached() = MissionRewardIndexCache{}; });

// Compares count, first and last row with the table. The index itself holds the rows it was built
// from, so a new row cannot turn up at an old row's address and pass for it. An empty table gives
// count 0 and two null pointers, which match on the next call without a rebuild.
MissionRewardIndexCache& MissionRewardIndexCurrent() {
  auto& cache = MissionRewardIndexCached();
  const auto items = Tarsk::MissionRewardMstTable::Items();
  const int count = items.Count();
  const auto* first = count > 0 ? items[0].get() : nullptr;
  const auto* last = count > 0 ? items[count - 1].get() : nullptr;
  if (!cache.index || cache.count != count || cache.first.lock().get() != first || cache.last.lock().get() != last) {
    std::vector<MissionRewardIndex::Row> rows(items.begin(), items.end());
    cache.index = std::make_unique<MissionRewardIndex>(rows);
    cache.count = count;
    cache.first = count > 0 ? items[0] : nullptr;
    cache.last = count > 0 ? items[count - 1] : nullptr;
  }
  return cache;
}

}  // namespace

MissionRewardIndex::MissionRewardIndex(std::span<const Row> rows) {
  // Rows with ids 5, 7, 5 give set 5 two rows and set 7 one; null rows are dropped.
  for (const auto& row : rows)
    if (row) m_Sets[row->Id()].push_back(row);
}

std::span<const MissionRewardIndex::Row> MissionRewardIndex::Find(std::uint32_t rewardId) const {
  const auto it = m_Sets.find(rewardId);
  if (it == m_Sets.end()) return {};
  return it->second;
}

// The span points into the cached index, so use it before a rebuild or a static reset replaces
// that index.
std::span<const MissionRewardIndex::Row> MissionRewardIndex::Rows(std::uint32_t rewardId) {
  return MissionRewardIndexCurrent().index->Find(rewardId);
}

const Tarsk::MissionRewardMst* MissionRewardIndex::First(std::uint32_t rewardId) {
  const auto rows = Rows(rewardId);
  return rows.empty() ? nullptr : rows.front().get();
}

}  // namespace Lumeva
