#pragma once
// Attribution events of the game's milestones: for the name selection, the end of the tutorial
// and the daily login bonus the first tracking row of the type names the event; for the player
// rank and the end of a scenario the first row of the type and parameter does, and it is also
// logged to analytics. The platform's attribution service sends it.
// Until the platform installs its port nothing is sent.

#include <memory>
#include <string>

#include "tarsk/enums/TRACKING_TYPE.h"
#include "tarsk/mst/home/AdjustTrackingListMstTable.h"

namespace Tarsk {

class IAttributionTrackPort {
 public:
  virtual ~IAttributionTrackPort() = default;
  // Sends the attribution event of a tracking id.
  virtual void TrackEvent(const std::string& trackingId) = 0;
  // Logs the analytics event `name` with the tracking id.
  virtual void LogEvent(const std::string& name, const std::string& trackingId) = 0;
};

namespace AttributionTrackEventUtils {

void SetPort(std::shared_ptr<IAttributionTrackPort> port);
// Rows without a tracking id and unknown parameters send nothing; BILLING and FIRST_CHARGE are
// sent only with a purchase's revenue. Never fails.
void Tracking(TRACKING_TYPE type, const std::string& parameter);
// The first tracking row of a type (revenue rows of the purchase event), or null.
MstPtr<AdjustTrackingListMst> FirstRowOfType(TRACKING_TYPE type);

}  // namespace AttributionTrackEventUtils
}  // namespace Tarsk
