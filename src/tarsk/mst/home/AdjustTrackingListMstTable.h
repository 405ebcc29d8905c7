/*
 * Declares one tracking row and its table, looked up by the row's numeric id.
 */
#pragma once
// Events sent to the attribution service: the game event of each row and its event token.

#include <cstdint>
#include <string>

#include "tarsk/enums/TRACKING_TYPE.h"
#include "tarsk/masterdata/GameMstTable.h"

namespace Tarsk {

struct AdjustTrackingListMst final : IGameMst {
  LUMEVA_MST_ROW(AdjustTrackingListMst, "Tarsk.AdjustTrackingListMst",
                 (std::uint32_t, Id, _id),
                 (std::string, Name, _name),
                 (std::string, TrackingId, _trackingId),
                 (TRACKING_TYPE, TrackingType, _trackingType),
                 (std::string, Value, _value),
                 (std::uint32_t, MasterReleaseLabelId, _masterReleaseLabelId));
};

class AdjustTrackingListMstTable final
    : public GameMstTableBase<AdjustTrackingListMstTable, AdjustTrackingListMst, std::uint32_t> {
  LUMEVA_MST_TABLE(AdjustTrackingListMstTable, "Mst/adjust_tracking_list");
  // The key is the id and not the tracking type, so finding the rows of one game event means
  // walking Items() and comparing TrackingType(). Nothing here makes a type unique.
  static std::uint32_t KeyOf(const AdjustTrackingListMst& row) { return row.Id(); }
};

}  // namespace Tarsk
