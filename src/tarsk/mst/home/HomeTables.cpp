/*
 * Defines the home banner and background tables and selects the banners to show. The selection
 * filters the rows, pairs each kept one with its label's opening time, sorts the pairs and returns
 * just the rows.
 */
#include <algorithm>

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/MstTableRegistry.h"
#include "tarsk/mst/home/HomeBannerMstTable.h"
#include "tarsk/mst/home/HomeBgMstTable.h"

LUMEVA_MST_TABLE_DEFINE(Tarsk::HomeBannerMstTable);
LUMEVA_MST_TABLE_DEFINE(Tarsk::HomeBgMstTable);
LUMEVA_MST_ROW_DEFINE(Tarsk::HomeBannerMst);
LUMEVA_MST_ROW_DEFINE(Tarsk::HomeBgMst);

namespace Tarsk {

std::vector<HomeBannerMstTable::RowPtr> HomeBannerMstTable::GetHomeBannerItems(const Condition& conditionFunction) {
  struct Candidate {
    RowPtr Row;
    // Kept beside the row so that the sort need not look up the label again for each comparison.
    std::int64_t OpenedAt;
  };
  std::vector<Candidate> kept;
  for (const RowPtr& row : Items()) {
    if (row->DeviceType() != 0 && row->DeviceType() != DEVICE_TYPE) continue;
    const MstPtr<ReleaseLabelMst> label = IGameMstExtensions::GetReleaseLabelMst(*row);
    // The null check must come first, as a banner may name a label that has no row.
    if (label == nullptr || !label->IsAvailable()) continue;
    // The caller's condition runs last and sees only banners that are otherwise ready to show.
    if (conditionFunction && !conditionFunction.Invoke(*row)) continue;
    kept.push_back({row, label->OpenedAt().UnixTime()});
  }
  std::stable_sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
    // Comparing the values instead of subtracting them avoids overflow with extreme priorities.
    if (a.Row->Priority() != b.Row->Priority()) return a.Row->Priority() > b.Row->Priority();
    if (a.OpenedAt != b.OpenedAt) return a.OpenedAt > b.OpenedAt;
    return a.Row->Id() > b.Row->Id();
  });
  std::vector<RowPtr> banners;
  banners.reserve(kept.size());
  // Moving empties the candidates, which are not used after this loop.
  for (Candidate& candidate : kept) banners.push_back(std::move(candidate.Row));
  return banners;
}

}  // namespace Tarsk
