/*
 * Group lookups that scan the whole group table on each call. Category to row skips unavailable
 * rows, while id to category accepts them, so an id can map to a category whose lookup gives
 * another id or 0.
 */
#include "tarsk/data/model/GroupData.h"

#include "tarsk/masterdata/IGameMstExtensions.h"
#include "tarsk/masterdata/TextMstTable.h"

namespace Tarsk::GroupUtils {

MstPtr<GroupMst> GetGroupMst(BAND_CATEGORY category) {
  MstPtr<GroupMst> best;
  for (const auto& row : GroupMstTable::Items()) {
    if (row->Category() != category || !IGameMstExtensions::IsAvailable(*row)) continue;
    if (category == BAND_CATEGORY::OTHER) {
      if (row->Id() == OtherGroupId) return row;
    } else if (!best || row->Id() < best->Id()) {
      best = row;
    }
  }
  // Still none here for OTHER, whose branch returns its row directly and leaves best unset.
  return best;
}

std::uint32_t GetGroupId(BAND_CATEGORY category) {
  const auto row = GetGroupMst(category);
  return row ? row->Id() : 0;
}

BAND_CATEGORY GetBandCategory(std::uint32_t groupId) {
  for (const auto& row : GroupMstTable::Items())
    if (row->Id() == groupId) return row->Category();
  return BAND_CATEGORY::NONE;
}

std::string GetSeriesName(BAND_CATEGORY category) {
  return TextMstTable::GetText("Common_SeriesName_" + std::to_string(static_cast<std::int32_t>(category)));
}

}  // namespace Tarsk::GroupUtils
