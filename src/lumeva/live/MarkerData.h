#pragma once
// One run-time note of a live, built by the live clock from a chart row. Only the judgement
// changes during play.

#include <cstddef>
#include <cstdint>
#include <functional>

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

// Markers compare, order and hash by UniqueId.
inline bool operator==(const MarkerData& a, const MarkerData& b) { return a.UniqueId == b.UniqueId; }
inline bool operator<(const MarkerData& a, const MarkerData& b) { return a.UniqueId < b.UniqueId; }

// Hash and equality of marker pointers by UniqueId, for sets and maps of markers; a set keyed
// so is looked up by a marker or by a bare UniqueId. Two null pointers are equal, a marker never
// equals null.
struct MarkerIdentity {
  using is_transparent = void;
  std::size_t operator()(const MarkerData* m) const noexcept;
  std::size_t operator()(std::int32_t uniqueId) const noexcept { return static_cast<std::size_t>(uniqueId); }
  bool operator()(const MarkerData* a, const MarkerData* b) const noexcept {
    if (!a || !b) return a == b;
    return *a == *b;
  }
  bool operator()(const MarkerData* a, std::int32_t uniqueId) const noexcept { return a && a->UniqueId == uniqueId; }
  bool operator()(std::int32_t uniqueId, const MarkerData* a) const noexcept { return (*this)(a, uniqueId); }
};

}  // namespace Lumeva::Scenes::Live

template <>
struct std::hash<Lumeva::Scenes::Live::MarkerData> {
  std::size_t operator()(const Lumeva::Scenes::Live::MarkerData& m) const noexcept { return static_cast<std::size_t>(m.UniqueId); }
};

inline std::size_t Lumeva::Scenes::Live::MarkerIdentity::operator()(const MarkerData* m) const noexcept {
  return m ? std::hash<MarkerData>{}(*m) : 0;
}
