#pragma once
// Turns chart rows into linked, renumbered run-time markers.

#include <memory>
#include <vector>

#include "lumeva/live/MarkerData.h"
#include "lumeva/live/NoteData.h"

namespace Lumeva::Scenes::Live {

struct MarkerBuildParams {
  float moveTime = 0.0f;        // marker travel time
  float missWindowNormal = 0.0f;  // BAD window of ordinary markers
  float missWindowSlider = 0.0f;  // BAD window of slider markers
};

struct MarkerSet {
  // Owner of the markers, ascending by UniqueId (time, then lane).
  std::vector<std::unique_ptr<MarkerData>> storage;
  // Descending by GroupId: the next group to create is at the end.
  std::vector<MarkerData*> waiting;
};

MarkerSet BuildMarkers(const NoteData& chart, const MarkerBuildParams& params);

MarkerType ToMarkerType(int type);

}  // namespace Lumeva::Scenes::Live
