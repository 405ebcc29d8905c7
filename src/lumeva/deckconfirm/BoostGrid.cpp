/*
 * Translates grid items to the boost values of their table rows and back, and works out what a
 * choice spends and leaves.
 */
#include "lumeva/deckconfirm/BoostGrid.h"

#include <algorithm>

#include "tarsk/mst/music/LiveBoostMstTable.h"

namespace Lumeva::DeckConfirm {

std::optional<std::int32_t> BoostGrid::ValueOf(int item) {
  if (item < 0 || item >= kItems) return std::nullopt;
  const auto rows = Tarsk::LiveBoostMstTable::Items();
  const int row = RowOf(item);
  if (row >= rows.Count()) return std::nullopt;
  return rows[row]->Value();
}

std::optional<int> BoostGrid::ItemOf(std::int32_t value, bool isAuto) {
  const auto rows = Tarsk::LiveBoostMstTable::Items();
  for (int row = 0; row < kRows && row < rows.Count(); ++row)
    if (rows[row]->Value() == value) return isAuto ? row + kRows : row;
  return std::nullopt;
}

BoostSummary BoostSummary::Of(std::int32_t heldStamina, std::int32_t boostLp, bool isAuto, bool autoOk) {
  BoostSummary s;
  s.held = std::max(heldStamina, 0);
  s.autoInEffect = isAuto && (s.held < 1 || autoOk);
  // The held stamina caps the cost: 5 held and a boost of 10 give use 5 and after 0, never a
  // negative rest.
  s.use = std::clamp(s.autoInEffect ? 0 : boostLp, 0, s.held);
  s.after = s.held - s.use;
  return s;
}

}  // namespace Lumeva::DeckConfirm
