#pragma once
// Turns the touch surface's pointers into taps, presses, flicks, releases and passes of the
// markers at the heads of the lane queues. Binds each finger to the marker it hit and follows
// it along holds and slides; at most ten bindings, fixed. Judging is the marker system's.

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "lumeva/live/LiveInputGestureEvent.h"
#include "lumeva/live/LiveMarkerSystem.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live::MarkerSystem {

class LiveInputControl {
 public:
  struct PointerMarker {
    int PointerId = INT_MIN;
    MarkerData* Marker = nullptr;
  };

  // `longFlickTriggerTime`: how early the flick at a hold's end may come (the PERFECT window).
  LiveInputControl(LiveMarkerSystem& markers, LiveInputGestureEvent& surface, float longFlickTriggerTime);
  ~LiveInputControl();
  LiveInputControl(const LiveInputControl&) = delete;
  LiveInputControl& operator=(const LiveInputControl&) = delete;

  void SetInputMode(bool enableInput, bool enableTrigger);
  bool InputEnabled() const { return m_InputEnabled; }
  // A frame of the running live: AdvanceBindings, the frame's touches, then UpdateTime
  // (pointer upkeep and presses, then auto play).
  void UpdateTime(float elapsedTime);
  // Once a frame, before its touches: bindings whose marker was judged move on to its next
  // marker, so a release finds the marker now due. A marker judged by a touch moves its
  // bindings on at once.
  void AdvanceBindings();
  void ForceMarkerPass(const std::vector<MarkerData*>& markers, bool isFast);
  void Pause();
  void Resume();
  void ClearInputEvents();

  bool IsInputAvailable(const MarkerData& m) const;
  bool CheckInputResult(const MarkerData& m, InputType type) const;

  std::size_t BindingCount() const { return m_BindingCount; }
  // Bindings looked at by the advances so far: each binding once a frame, and the bindings of
  // a marker judged by a touch.
  std::uint64_t AdvanceSteps() const { return m_AdvanceSteps; }
  const PointerMarker* FirstBinding(int pointerId) const;

  // A tap that found nothing to hit, with the pointer's first lane.
  System::Action<int> NotifyEmptyInput;

 private:
  void OnPointerTap(const IGesturePointer& p);
  void OnPointerDrag(const IGesturePointer& p);
  void OnPointerFlick(const IGesturePointer& p);
  void OnPointerRelease(const IGesturePointer& p);
  void OnPointerPress(const IGesturePointer& p);
  void UpdatePointer();
  // Moves `b` on from a judged marker; false when it was freed instead.
  bool Advance(PointerMarker& b);
  void AdvanceBindingsOf(const MarkerData* m);
  // Releases the marker `bound` held by a finger over `laneIds`.
  void ReleaseWith(const std::vector<int>& laneIds, MarkerData* bound);

  PointerMarker* FindBinding(int pointerId);
  PointerMarker* FindBindingOf(const MarkerData* m);
  bool Bind(int pointerId, MarkerData* m);
  void Free(PointerMarker* b);
  float Now() const { return m_Markers.Time().ElapsedTime(); }
  float TouchTime(const MarkerData& m) const { return m_Markers.Results().LaneTouchTime(m.LaneNumber, Now()); }
  float MissWindow(const MarkerData& m) const { return m_Markers.Results().GetMissOffsetTime(m); }
  static bool Covers(const IGesturePointer& p, int lane);
  bool Checked(int uniqueId) const;
  void Uncheck(int uniqueId);

  LiveMarkerSystem& m_Markers;
  LiveInputGestureEvent& m_Surface;
  float m_LongFlickMarkerTriggerTime;
  bool m_InputEnabled = false;
  std::array<PointerMarker, LiveConst::PointerCount> m_Bindings{};
  std::size_t m_BindingCount = 0;
  std::uint64_t m_AdvanceSteps = 0;
  std::vector<int> checkedResultMarker;
  struct Paused {
    int pointerId;
    std::vector<int> lanes;
  };
  std::vector<Paused> m_PointerListOnPause;
  std::vector<PointerMarker> m_BindingsOnPause;
};

}  // namespace Lumeva::Scenes::Live::MarkerSystem
