/*
 * Turns a milestone into at most one tracking row and hands its id to the installed port. Tracking
 * picks the lookup by type: the first row of the type, or the first row matching type and
 * parameter. The port is shared state that SetPort replaces and the static reset drops.
 */
#include "tarsk/data/model/AttributionTrackEventUtils.h"

#include "system/Statics.h"

namespace Tarsk::AttributionTrackEventUtils {

namespace {

// A function-local static is built on first use, so other static initialisers can already reach
// it.
std::shared_ptr<IAttributionTrackPort>& Port() {
  static std::shared_ptr<IAttributionTrackPort> port;
  return port;
}

const System::StaticReset s_attributionTrackEventUtilsReset([] { Port().reset(); });

// Values are compared as text, so "10" does not match a row holding "010".
MstPtr<AdjustTrackingListMst> FindRow(TRACKING_TYPE type, const std::string& parameter) {
  for (const auto& row : AdjustTrackingListMstTable::Items())
    if (row->TrackingType() == type && row->Value() == parameter) return row;
  return nullptr;
}

}  // namespace

void SetPort(std::shared_ptr<IAttributionTrackPort> port) { Port() = std::move(port); }

MstPtr<AdjustTrackingListMst> FirstRowOfType(TRACKING_TYPE type) {
  for (const auto& row : AdjustTrackingListMstTable::Items())
    if (row->TrackingType() == type) return row;
  return nullptr;
}

void Tracking(TRACKING_TYPE type, const std::string& parameter) {
  if (type == TRACKING_TYPE::NAME_SELECTION || type == TRACKING_TYPE::END_OF_TUTORIAL ||
      type == TRACKING_TYPE::DAILY_LOGIN_BONUS) {
    const auto row = FirstRowOfType(type);
    // Only the first row counts: if its id is empty, later rows of the type are not tried.
    if (!row || row->TrackingId().empty()) return;
    if (const auto port = Port()) port->TrackEvent(row->TrackingId());
    return;
  }
  if (type != TRACKING_TYPE::PLAYER_RANK && type != TRACKING_TYPE::END_OF_SCENARIO) return;
  const auto row = FindRow(type, parameter);
  if (!row || row->TrackingId().empty()) return;
  // The local copy keeps the port alive through both calls, even if SetPort replaces it meanwhile.
  const auto port = Port();
  if (!port) return;
  port->TrackEvent(row->TrackingId());
  port->LogEvent(row->Name(), row->TrackingId());
}

}  // namespace Tarsk::AttributionTrackEventUtils
