#pragma once
// Attribution events of the game's milestones (player rank, end of a scenario): the tracking
// row of the type and parameter names the event; the platform's attribution service sends it.
// Until the platform installs its port nothing is sent.

#include <memory>
#include <string>

#include "tarsk/data/enums/TRACKING_TYPE.h"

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
// For PLAYER_RANK and END_OF_SCENARIO: the first tracking row of that type and parameter with a
// tracking id is sent and logged. Other types and unknown parameters send nothing. Never fails.
void Tracking(TRACKING_TYPE type, const std::string& parameter);

}  // namespace AttributionTrackEventUtils
}  // namespace Tarsk
