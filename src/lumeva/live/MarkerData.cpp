/*
 * Walks ChildMarkerData pointers to the end of a hold chain, stopping after 1000000 steps.
 */
#include "lumeva/live/MarkerData.h"

namespace Lumeva::Scenes::Live {

std::int32_t MarkerData::GetLastMarkerUniqueId() const {
  const MarkerData* at = this;
  for (int guard = 0; at->ChildMarkerData && guard < 1000000; ++guard) at = at->ChildMarkerData;
  return at->UniqueId;
}

}  // namespace Lumeva::Scenes::Live
