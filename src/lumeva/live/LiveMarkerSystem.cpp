/*
 * Routes input, passes and auto play into the judgement control and reacts to the results it sends
 * back. Handlers filter by marker kind and call Judge or InputResult; the control records the
 * result and calls OnJudged through the callback set in the constructor. OnJudged stores the
 * result on the marker, unqueues it, settles the rest of a hold and informs the outside listener.
 * Because a missed hold passes its child through the same route, OnJudged can run nested inside
 * itself.
 */
#include "lumeva/live/LiveMarkerSystem.h"

#include <algorithm>

namespace Lumeva::Scenes::Live {

using Tarsk::INPUT_RESULT_TYPE;

// Both callbacks capture this, and the control is held by reference, so it must outlive this
// object.
LiveMarkerSystem::LiveMarkerSystem(const ILiveTime& time, MarkerSystem::LiveInputResultControl& results, bool autoMode)
    : m_Time(time), m_Results(results), m_AutoMode(autoMode) {
  m_MissList.reserve(2);
  m_BandList.reserve(2);
  m_AutoList.reserve(16);
  m_TappingMarker.reserve(2);
  m_Results.NotifyInputResult = [this](MarkerData* m, INPUT_RESULT_TYPE t) { OnJudged(m, t); };
  m_Results.AutoConditionChecker = [this] { return m_AutoMode; };
}

LiveMarkerSystem::~LiveMarkerSystem() {
  // Drops the callbacks that capture this, since the control lives on and could otherwise call
  // into a destroyed object.
  m_Results.DoOnDestroy();
  NotifyInputResult = {};
}

void LiveMarkerSystem::AddMarkerInputData(MarkerData* marker) {
  // A marker judged before its window opened (the rest of a dropped hold) never queues.
  if (!marker || marker->ExistsInputResult() || marker->LaneNumber < 0 || marker->LaneNumber >= LiveConst::LaneCount)
    return;
  m_LaneQueues[static_cast<std::size_t>(marker->LaneNumber)].push_back(marker);
}

void LiveMarkerSystem::DestroyMarker(const MarkerList& markers, bool isFast) {
  // By index, re-reading the length: a nested judgement may shrink the list.
  for (std::size_t i = 0; i < markers.size(); ++i) OnPass(*markers[i], isFast);
}

// One marker can come here more than once: OnPass removes it and OnJudged then does so again.
void LiveMarkerSystem::RemoveFromLane(MarkerData* m) {
  if (m->LaneNumber < 0 || m->LaneNumber >= LiveConst::LaneCount) return;
  m_LaneQueues[static_cast<std::size_t>(m->LaneNumber)].erase(m);
}

void LiveMarkerSystem::Release(int uniqueId) {
  m_TappingMarker.erase(std::remove(m_TappingMarker.begin(), m_TappingMarker.end(), uniqueId), m_TappingMarker.end());
}

void LiveMarkerSystem::Judge(MarkerData& m) { m_Results.CheckInputResult(m, m_Time.ElapsedTime()); }

void LiveMarkerSystem::OnTap(MarkerData& m) {
  // Needed in each handler because the control writes its tables before OnJudged can turn a repeat
  // away.
  if (m.ExistsInputResult()) return;
  if (m.MarkerType == MarkerType::Tap || m.MarkerType == MarkerType::Skill) Judge(m);
}

void LiveMarkerSystem::OnPress(MarkerData& m) {
  if (m.ExistsInputResult()) return;
  if (m.IsChildMarker() || m.IsSliderMarker()) Judge(m);
}

void LiveMarkerSystem::OnFlick(MarkerData& m) {
  if (m.ExistsInputResult()) return;
  if (m.IsLastLongMarker() || m.MarkerType == MarkerType::Flick) Judge(m);
}

// Ends a hold or slider. A flick end let go without a flick is a MISS whatever the timing; other
// ends are judged by time, so letting go far too early also misses.
void LiveMarkerSystem::OnRelease(MarkerData& m) {
  if (m.ExistsInputResult()) return;
  if (!m.IsLastLongMarker() && !m.IsSliderMarker()) return;
  if (m.MarkerType == MarkerType::Flick)
    m_Results.InputResult(m, INPUT_RESULT_TYPE::MISS, false);
  else
    Judge(m);
}

// Auto play credits a marker that passes before the pointer reached it.
void LiveMarkerSystem::OnPass(MarkerData& m, bool isFast) {
  RemoveFromLane(&m);
  m_Results.InputResult(m, m_AutoMode ? INPUT_RESULT_TYPE::PERFECT : INPUT_RESULT_TYPE::MISS, isFast);
}

void LiveMarkerSystem::OnJudged(MarkerData* m, INPUT_RESULT_TYPE t) {
  if (!m || m->ExistsInputResult()) return;
  // Stored before anything nested runs, so that a second arrival stops at the check above.
  m->SetInputResult(t);
  RemoveFromLane(m);
  // Single markers and sliders that are not slider long markers end here, without touching the
  // chain or the held list.
  if (!m->IsLongMarker() || (m->IsSliderMarker() && !m->IsSliderLongMarker())) {
    NotifyInputResult.Call(m, t, nullptr);
    return;
  }
  if (t == INPUT_RESULT_TYPE::MISS) {
    m_MissList.clear();
    m_BandList.clear();
    m_MissList.push_back(m);
    m_BandList.push_back(m);
    if (MarkerData* c = m->ChildMarkerData) {
      // Takes the child along only if it ends the chain and shares the lane; a child in another
      // lane stays playable.
      if ((!m->ParentMarkerData || m->IsSliderLongMarker()) && !c->ChildMarkerData && c->LaneNumber == m->LaneNumber)
        m_MissList.push_back(c);
      m_BandList.push_back(c);
    } else if (MarkerData* p = m->ParentMarkerData) {
      // A missed tail ends the hold, so its head is no longer held.
      Release(p->UniqueId);
    }
    // Clears the lanes first, so no nested listener finds a doomed marker still queued.
    for (MarkerData* x : m_MissList) RemoveFromLane(x);
    // The nested runs reuse the list; the walk re-reads its length on every step.
    for (std::size_t i = 0; i < m_MissList.size(); ++i) OnPass(*m_MissList[i], true);
    // The child's notification has already gone out by now. The list is a reused member, so a
    // listener must read it during the call.
    NotifyInputResult.Call(m, t, &m_MissList);
    return;
  }
  if (m->IsLastLongMarker()) {
    if (m->ParentMarkerData) Release(m->ParentMarkerData->UniqueId);
  } else if (m->IsRootLongMarker() || m->IsSliderLongMarker()) {
    // The id stays listed until the tail is judged.
    if (std::find(m_TappingMarker.begin(), m_TappingMarker.end(), m->UniqueId) == m_TappingMarker.end())
      m_TappingMarker.push_back(m->UniqueId);
  }
  NotifyInputResult.Call(m, t, nullptr);
}

// Plays at most one marker per lane in each call, working from a copied list because the handlers
// change the queues.
void LiveMarkerSystem::UpdateAutoPointer(float elapsedTime) {
  if (!m_AutoMode) return;
  m_AutoList.clear();
  for (auto& q : m_LaneQueues) {
    if (q.empty()) continue;
    MarkerData* m = q.front();
    if (m->MarkerType == MarkerType::Skill)
      m_AutoList.insert(m_AutoList.begin(), m);
    else
      m_AutoList.push_back(m);
  }
  // Markers due in one frame play in time order (Skill markers first among equal times), so
  // the judgement order does not depend on how many of them one frame gathers.
  // An insertion sort: stable, at most nine entries, and no buffer to allocate.
  for (std::size_t i = 1; i < m_AutoList.size(); ++i)
    for (std::size_t k = i; k > 0 && m_AutoList[k]->BaseTime < m_AutoList[k - 1]->BaseTime; --k)
      std::swap(m_AutoList[k], m_AutoList[k - 1]);
  for (MarkerData* m : m_AutoList) {
    if (m->BaseTime > elapsedTime) continue;
    if (m->IsRootLongMarker()) {
      if (m->MarkerType != MarkerType::None) OnTap(*m);
    } else if (m->IsLastLongMarker()) {
      // The flick must come first: a release on an unjudged flick end is a MISS, while after the
      // flick it is ignored.
      if (m->MarkerType == MarkerType::Flick) OnFlick(*m);
      OnRelease(*m);
    } else if (m->IsDistanceMarker()) {
      OnPress(*m);
    } else if (m->MarkerType == MarkerType::Tap || m->MarkerType == MarkerType::Skill) {
      OnTap(*m);
      OnRelease(*m);
    } else if (m->MarkerType == MarkerType::Flick) {
      // OnTap does not judge this type; OnFlick does, and the release then finds the marker
      // judged.
      OnTap(*m);
      OnFlick(*m);
      OnRelease(*m);
    }
  }
}

}  // namespace Lumeva::Scenes::Live
