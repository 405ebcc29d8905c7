#pragma once
// One run-time note of a live, built by the live clock from a chart row. Only the judgement
// changes during play.

#include <cstdint>

#include "lumeva/live/LiveTypes.h"
#include "tarsk/enums/INPUT_RESULT_TYPE.h"

namespace Lumeva::Scenes::Live {

class MarkerData {
 public:
  std::int32_t UniqueId = 0;
  std::int32_t GroupId = 0;
  std::int32_t GroupSyncUniqueId = 0;
  std::int32_t LaneNumber = 0;
  Live::MarkerType MarkerType = Live::MarkerType::None;
  std::int32_t ParentUniqueId = 0;
  std::int32_t ChildUniqueId = 0;
  std::int32_t ForceGroupId = 0;
  std::int32_t ForceGroupMarkerId = -1;
  float BaseTime = 0.0f;
  float CreateTime = 0.0f;
  float InputTime = 0.0f;
  float MissTime = 0.0f;
  MarkerData* ParentMarkerData = nullptr;
  MarkerData* ChildMarkerData = nullptr;
  MarkerData* GroupSyncMarkerData = nullptr;
  MarkerData* ForceGroupMarkerData = nullptr;
  Tarsk::INPUT_RESULT_TYPE InputResultType = Tarsk::INPUT_RESULT_TYPE::NONE;
  // Set by the clock once the judgement window opened, so it opens once.
  bool IsInputStarted = false;

  bool IsSyncMarker() const { return GroupSyncUniqueId != 0; }
  bool IsLongMarker() const { return ParentUniqueId != 0 || ChildUniqueId != 0; }
  bool IsRootMarker() const { return ParentUniqueId == 0; }
  bool IsDistanceMarker() const { return ParentUniqueId != 0 && ChildUniqueId != 0; }
  bool IsLastMarker() const { return ChildUniqueId == 0; }
  bool IsChildMarker() const { return ParentUniqueId != 0; }
  bool IsParentMarker() const { return ChildUniqueId != 0; }
  bool IsRootLongMarker() const { return ParentUniqueId == 0 && ChildUniqueId != 0; }
  bool IsLastLongMarker() const { return ParentUniqueId != 0 && ChildUniqueId == 0; }
  bool IsSliderMarker() const {
    if (!IsLongMarker()) return false;
    return (ChildMarkerData && ChildMarkerData->LaneNumber != LaneNumber) ||
           (ParentMarkerData && ParentMarkerData->LaneNumber != LaneNumber);
  }
  bool IsSliderLongMarker() const {
    return IsLongMarker() && ChildMarkerData && ChildMarkerData->LaneNumber == LaneNumber && ParentMarkerData &&
           ParentMarkerData->LaneNumber != LaneNumber;
  }
  bool ExistsInputResult() const { return InputResultType != Tarsk::INPUT_RESULT_TYPE::NONE; }
  bool IsParentMarkerInputMiss() const {
    return ParentMarkerData && ParentMarkerData->InputResultType == Tarsk::INPUT_RESULT_TYPE::MISS;
  }

  void SetInputResult(Tarsk::INPUT_RESULT_TYPE type) { InputResultType = type; }
  // UniqueId of the last marker of the chain (its own without a child). Chains are acyclic
  // by construction; the walk is still bounded.
  std::int32_t GetLastMarkerUniqueId() const;
};

// Equality and order by UniqueId; null equals only null.
inline bool MarkerEquals(const MarkerData* a, const MarkerData* b) {
  if (!a || !b) return a == b;
  return a->UniqueId == b->UniqueId;
}

}  // namespace Lumeva::Scenes::Live
