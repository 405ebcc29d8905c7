#pragma once
// Joins the marker timeline to input and judgement: keeps the lane queues of markers whose
// windows are open, judges taps, presses, flicks, releases and passes, stores each
// judgement once, misses the rest of a hold chain with its head and tracks held holds.
// Auto play drives the same handlers from the lane queues. The set-up's last step, the wait
// of up to a second for a steady frame rate before the song, is the live scene's (StartLive).

#include <array>
#include <vector>

#include "lumeva/live/LiveInputResultControl.h"
#include "lumeva/live/LiveTimeController.h"
#include "lumeva/live/MarkerQueue.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class LiveMarkerSystem {
 public:
  using MarkerList = std::vector<MarkerData*>;

  LiveMarkerSystem(const ILiveTime& time, MarkerSystem::LiveInputResultControl& results, bool autoMode);
  ~LiveMarkerSystem();
  LiveMarkerSystem(const LiveMarkerSystem&) = delete;
  LiveMarkerSystem& operator=(const LiveMarkerSystem&) = delete;

  // Clock callbacks.
  void AddMarkerInputData(MarkerData* marker);
  void DestroyMarker(const MarkerList& markers, bool isFast);

  // Input on a marker, judged at the clock's current time.
  void OnTap(MarkerData& m);
  void OnPress(MarkerData& m);
  void OnFlick(MarkerData& m);
  void OnRelease(MarkerData& m);
  void OnPass(MarkerData& m, bool isFast);

  // Auto play's step: every lane's first marker whose time has come is played.
  void UpdateAutoPointer(float elapsedTime);

  // Takes a marker out of its lane's queue (input that consumed it).
  void RemoveFromLane(MarkerData* m);
  MarkerSystem::LiveInputResultControl& Results() { return m_Results; }
  const ILiveTime& Time() const { return m_Time; }

  bool IsAutoMode() const { return m_AutoMode; }
  const std::vector<int>& TappingMarker() const { return m_TappingMarker; }
  const MarkerQueue& LaneQueue(int lane) const { return m_LaneQueues.at(static_cast<std::size_t>(lane)); }

  // (marker, result, missed hold markers or null).
  System::Action<MarkerData*, Tarsk::INPUT_RESULT_TYPE, const MarkerList*> NotifyInputResult;

 private:
  void Judge(MarkerData& m);
  void OnJudged(MarkerData* m, Tarsk::INPUT_RESULT_TYPE t);
  void Release(int uniqueId);

  const ILiveTime& m_Time;
  MarkerSystem::LiveInputResultControl& m_Results;
  bool m_AutoMode;
  std::array<MarkerQueue, LiveConst::LaneCount> m_LaneQueues;
  MarkerList m_MissList;
  MarkerList m_BandList;
  MarkerList m_AutoList;
  std::vector<int> m_TappingMarker;
};

}  // namespace Lumeva::Scenes::Live
