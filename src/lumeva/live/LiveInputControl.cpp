/*
 * Turns finger gestures on the lanes into tap, flick, press, release and pass calls on the marker
 * system. A tap, or a finger resting where a slide arrives, binds a pointer to a marker; later
 * gestures of that pointer act on the bound marker, and the binding moves on to the child once the
 * marker has a result. Only the front marker of a lane can be judged, so the order of removal from
 * the lane and judgement matters. UpdateTime drives the per-frame part, and Pause and Resume carry
 * holds over to whichever fingers are down afterwards.
 */
#include "lumeva/live/LiveInputControl.h"

#include <algorithm>
#include <cstdlib>

namespace Lumeva::Scenes::Live::MarkerSystem {

LiveInputControl::LiveInputControl(LiveMarkerSystem& markers, LiveInputGestureEvent& surface, float longFlickTriggerTime)
    : m_Markers(markers), m_Surface(surface), m_LongFlickMarkerTriggerTime(longFlickTriggerTime) {
  checkedResultMarker.reserve(16);
  // Triggers stay off until SetInputMode turns them on. The callbacks capture this object, so the
  // surface must outlive it for the destructor to clear them.
  m_Surface.SetEnableTrigger(false);
  m_Surface.OnTap = [this](const IGesturePointer& p) { OnPointerTap(p); };
  m_Surface.OnDrag = [this](const IGesturePointer& p) { OnPointerDrag(p); };
  m_Surface.OnFlick = [this](const IGesturePointer& p) { OnPointerFlick(p); };
  m_Surface.OnRelease = [this](const IGesturePointer& p) { OnPointerRelease(p); };
}

LiveInputControl::~LiveInputControl() {
  ClearInputEvents();
  NotifyEmptyInput = {};
}

void LiveInputControl::SetInputMode(bool enableInput, bool enableTrigger) {
  // Auto mode overrides both arguments: fingers cannot trigger anything while the markers play
  // themselves.
  const bool manual = !m_Markers.IsAutoMode();
  m_InputEnabled = enableInput && manual;
  m_Surface.SetEnableTrigger(enableTrigger && manual);
}

void LiveInputControl::ClearInputEvents() { m_Surface.ClearEvents(); }

bool LiveInputControl::Covers(const IGesturePointer& p, int lane) {
  const auto& l = p.LaneIdList();
  return std::find(l.begin(), l.end(), lane) != l.end();
}

bool LiveInputControl::Checked(int uniqueId) const {
  return std::find(checkedResultMarker.begin(), checkedResultMarker.end(), uniqueId) != checkedResultMarker.end();
}

void LiveInputControl::Uncheck(int uniqueId) {
  checkedResultMarker.erase(std::remove(checkedResultMarker.begin(), checkedResultMarker.end(), uniqueId),
                            checkedResultMarker.end());
}

LiveInputControl::PointerMarker* LiveInputControl::FindBinding(int pointerId) {
  for (std::size_t i = 0; i < m_BindingCount; ++i)
    if (m_Bindings[i].PointerId == pointerId) return &m_Bindings[i];
  return nullptr;
}

const LiveInputControl::PointerMarker* LiveInputControl::FirstBinding(int pointerId) const {
  return const_cast<LiveInputControl*>(this)->FindBinding(pointerId);
}

LiveInputControl::PointerMarker* LiveInputControl::FindBindingOf(const MarkerData* m) {
  for (std::size_t i = 0; i < m_BindingCount; ++i)
    if (m_Bindings[i].Marker == m) return &m_Bindings[i];
  return nullptr;
}

bool LiveInputControl::Bind(int pointerId, MarkerData* m) {
  // With a full table the finger stays unbound and the caller goes on; a tap is still judged, but
  // nothing follows the marker afterwards.
  if (m_BindingCount == m_Bindings.size()) return false;
  m_Bindings[m_BindingCount++] = {pointerId, m};
  return true;
}

void LiveInputControl::Free(PointerMarker* b) {
  const auto i = static_cast<std::size_t>(b - m_Bindings.data());
  // Later bindings move down one slot, which keeps their order. Pointers into the table then refer
  // to the next binding, so a loop that frees entry i must visit i again.
  for (std::size_t j = i; j + 1 < m_BindingCount; ++j) m_Bindings[j] = m_Bindings[j + 1];
  m_Bindings[--m_BindingCount] = {};
}

bool LiveInputControl::IsInputAvailable(const MarkerData& m) const {
  if (m.ExistsInputResult()) return false;
  // A child waits until its parent has a result. A slider marker that is not a slider long is
  // exempt, so a slide can be caught in the middle.
  const bool parentFree = !m.IsChildMarker() || (m.ParentMarkerData && m.ParentMarkerData->ExistsInputResult()) ||
                          (m.IsSliderMarker() && !m.IsSliderLongMarker());
  if (!parentFree || m.LaneNumber < 0 || m.LaneNumber >= LiveConst::LaneCount) return false;
  return m_Markers.LaneQueue(m.LaneNumber).front() == &m;
}

bool LiveInputControl::CheckInputResult(const MarkerData& m, InputType type) const {
  const float now = Now();
  const float w = MissWindow(m);
  switch (type) {
    case InputType::Tap:
      // The end or middle of a long cannot be tapped on its own unless it belongs to a slider or
      // its parent was missed.
      return (m.MarkerType == MarkerType::Tap || m.MarkerType == MarkerType::Skill) &&
             (!(m.IsDistanceMarker() || m.IsLastLongMarker()) || m.IsSliderMarker() || m.IsParentMarkerInputMiss());
    case InputType::Flick:
      if (m.MarkerType != MarkerType::Flick) return false;
      if (!m.IsLastLongMarker()) return true;
      // A flick that ends a long has a window of its own. With a trigger time of 0.1, a miss
      // window of 0.2 and a BaseTime of 10, it is accepted from 9.9 to 10.2.
      return m.BaseTime - m_LongFlickMarkerTriggerTime <= now && now <= m.BaseTime + w;
    case InputType::Released:
      if (m.MarkerType == MarkerType::Flick) return false;
      // The end of a long accepts a release at whatever time it comes, so the time of the release
      // is not tested here.
      if (m.IsLastLongMarker()) return true;
      if (m.IsSliderMarker() && !m.IsSliderLongMarker()) return m.InputTime <= now && now <= m.BaseTime + w;
      return false;
    case InputType::Press:
      if (m.IsDistanceMarker() || m.IsSliderMarker()) return m.InputTime <= now && now <= m.BaseTime + w;
      return false;
    case InputType::None:
      break;
  }
  return false;
}

void LiveInputControl::OnPointerTap(const IGesturePointer& p) {
  MarkerData* hit = nullptr;
  // A finger's list may name a lane twice; seen keeps a lane's front marker from being tested
  // again.
  std::array<int, LiveConst::LaneCount> seen{};
  std::size_t seenCount = 0;
  for (int lane : p.LaneIdList()) {
    if (lane < 0 || lane >= LiveConst::LaneCount) continue;
    MarkerData* m = m_Markers.LaneQueue(lane).front();
    if (!m || std::find(seen.begin(), seen.begin() + static_cast<std::ptrdiff_t>(seenCount), lane) !=
                  seen.begin() + static_cast<std::ptrdiff_t>(seenCount))
      continue;
    seen[seenCount++] = lane;
    if (!IsInputAvailable(*m)) continue;
    // A flick that starts on its own is tested as a flick already at touch down, because the Tap
    // case refuses flick markers.
    const bool rootFlick = m->IsRootMarker() && m->MarkerType == MarkerType::Flick;
    const bool ok = rootFlick ? CheckInputResult(*m, InputType::Flick)
                              : CheckInputResult(*m, InputType::Tap) || CheckInputResult(*m, InputType::Press);
    if (ok) {
      hit = m;
      break;
    }
  }
  if (!hit) {
    // A touch that hits no marker is reported once, for the first lane in the finger's list.
    if (!p.LaneIdList().empty()) NotifyEmptyInput.Call(p.LaneIdList().front());
    return;
  }
  // A finger keeps the binding it has, so a finger never holds two markers; the tap itself is
  // judged either way.
  if (!FindBinding(p.PointerId())) Bind(p.PointerId(), hit);
  const bool rootFlick = hit->IsRootMarker() && hit->MarkerType == MarkerType::Flick;
  m_Markers.OnTap(*hit);
  // A root flick stays at the front of its lane: the tap only binds it, and OnPointerFlick still
  // needs it to pass IsInputAvailable.
  if (!rootFlick) m_Markers.RemoveFromLane(hit);
  AdvanceBindingsOf(hit);
}

void LiveInputControl::OnPointerDrag(const IGesturePointer& p) {
  if (p.IsFlick()) OnPointerFlick(p);
}

void LiveInputControl::OnPointerFlick(const IGesturePointer& p) {
  PointerMarker* b = FindBinding(p.PointerId());
  if (!b || !b->Marker) return;
  MarkerData* m = b->Marker;
  const auto& lanes = p.FlickLaneIdList();
  if (m->MarkerType != MarkerType::Flick || !IsInputAvailable(*m) ||
      std::find(lanes.begin(), lanes.end(), m->LaneNumber) == lanes.end() || !CheckInputResult(*m, InputType::Flick))
    return;
  // Removal comes after the checks above, which require the marker to be at the front of its lane.
  m_Markers.RemoveFromLane(m);
  m_Markers.OnFlick(*m);
  AdvanceBindingsOf(m);
}

void LiveInputControl::OnPointerPress(const IGesturePointer& p) {
  for (std::size_t i = 0; i < m_BindingCount; ++i) {
    PointerMarker& b = m_Bindings[i];
    if (b.PointerId != p.PointerId() || !b.Marker || !IsInputAvailable(*b.Marker)) continue;
    MarkerData* m = b.Marker;
    const bool covers = Covers(p, m->LaneNumber);
    // This is skipped only for a finger that was noted on the lane earlier and has now left it;
    // its marker is judged at once below, without waiting for BaseTime.
    if (covers || !Checked(m->UniqueId)) {
      if (!CheckInputResult(*m, InputType::Press) || !covers || !(m->InputTime < Now())) return;
      // The finger is early: its marker is noted and the judgement waits. With BaseTime 10 and a
      // touch time of 9.95 nothing is judged yet; it happens when the touch time reaches 10 or the
      // finger leaves the lane.
      if (m->BaseTime > TouchTime(*m)) {
        if (!Checked(m->UniqueId)) checkedResultMarker.push_back(m->UniqueId);
        return;
      }
    }
    m_Markers.RemoveFromLane(m);
    Uncheck(m->UniqueId);
    m_Markers.OnPress(*m);
    return;
  }
}

void LiveInputControl::OnPointerRelease(const IGesturePointer& p) {
  PointerMarker* b = FindBinding(p.PointerId());
  if (!b) return;
  // The marker is copied out first, because Free overwrites the slot that b points to.
  MarkerData* m = b->Marker;
  Free(b);
  ReleaseWith(p.LaneIdList(), m);
}

void LiveInputControl::ReleaseWith(const std::vector<int>& laneIds, MarkerData* m) {
  if (!m) return;
  const bool covers = std::find(laneIds.begin(), laneIds.end(), m->LaneNumber) != laneIds.end();
  // The finger lifts while its binding is still on a judged marker. For a long the child can no
  // longer be held, so it is passed at once; for a slide the child stays in its lane and can be
  // caught by another touch.
  if (m->ExistsInputResult() && m->ChildMarkerData) {
    m_Markers.RemoveFromLane(m);
    if (m->IsSliderMarker() && !m->IsSliderLongMarker()) return;
    MarkerData* child = m->ChildMarkerData;
    if (PointerMarker* c = FindBindingOf(child)) Free(c);
    m_Markers.RemoveFromLane(child);
    m_Markers.OnPass(*child, true);
    return;
  }
  if (!IsInputAvailable(*m)) return;
  // A slider marker is left in its lane when the finger lifts elsewhere, or before the base time
  // of a root, so it can still be caught later.
  if (m->IsSliderMarker() && !covers) return;
  if (m->IsSliderMarker() && m->IsRootMarker() && m->BaseTime > TouchTime(*m)) return;
  m_Markers.RemoveFromLane(m);
  Uncheck(m->UniqueId);
  // The end of an ordinary long counts as released even when the finger has slid off its lane;
  // other markers need both the lane and the release window, or they are passed.
  if ((CheckInputResult(*m, InputType::Released) && covers) || (m->IsLastLongMarker() && !m->IsSliderMarker()))
    m_Markers.OnRelease(*m);
  else
    m_Markers.OnPass(*m, false);
}

// Returns false when the binding was freed, in which case the same slot already holds the next
// one.
bool LiveInputControl::Advance(PointerMarker& b) {
  ++m_AdvanceSteps;
  MarkerData* m = b.Marker;
  if (!m || !m->ExistsInputResult()) return true;
  const bool manual = !m_Markers.IsAutoMode();
  // When the lanes on both sides also have a slide at the front that leads to a lane other than
  // this one, the finger is let go. UpdatePointer may then bind it to whichever slide it rests on.
  // Lanes 1 to 7 keep both neighbours within 0 to 8.
  if (manual && m->IsSliderMarker() && !m->IsSliderLongMarker() && (m->IsRootMarker() || m->IsDistanceMarker()) &&
      m->LaneNumber >= 1 && m->LaneNumber <= 7) {
    auto slideHead = [&](int lane) {
      const MarkerData* h = m_Markers.LaneQueue(lane).front();
      return h && h->IsSliderMarker() && h->ChildMarkerData && h->ChildMarkerData->LaneNumber != m->LaneNumber;
    };
    if (slideHead(m->LaneNumber - 1) && slideHead(m->LaneNumber + 1)) {
      Free(&b);
      return false;
    }
  }
  // A finished slide frees its finger, which can then pick up another slide without lifting.
  if (manual && m->IsLastMarker() && m->IsSliderMarker()) {
    Free(&b);
    return false;
  }
  if (MarkerData* c = m->ChildMarkerData; c && c->LaneNumber >= 0 && c->LaneNumber < LiveConst::LaneCount) {
    const MarkerQueue& q = m_Markers.LaneQueue(c->LaneNumber);
    // In the same lane the judged marker may still be at the front, so the child may stand second.
    // If the child is further back, the binding stays on the parent until a later call.
    const std::size_t look = c->LaneNumber == m->LaneNumber ? 2 : 1;
    for (std::size_t k = 0; k < look; ++k)
      if (q[k] == c) b.Marker = c;
  }
  return true;
}

void LiveInputControl::AdvanceBindings() {
  for (std::size_t i = 0; i < m_BindingCount;)
    if (Advance(m_Bindings[i])) ++i;
}

void LiveInputControl::AdvanceBindingsOf(const MarkerData* m) {
  for (std::size_t i = 0; i < m_BindingCount;)
    if (m_Bindings[i].Marker != m || Advance(m_Bindings[i])) ++i;
}

void LiveInputControl::UpdatePointer() {
  if (m_Markers.IsAutoMode()) return;
  const auto& pointers = m_Surface.GetPointers();
  // Bindings of fingers that are no longer on the surface are dropped without a judgement.
  for (std::size_t i = 0; i < m_BindingCount;) {
    const int id = m_Bindings[i].PointerId;
    if (std::none_of(pointers.begin(), pointers.end(), [id](const GesturePointer* p) { return p->PointerId() == id; }))
      Free(&m_Bindings[i]);
    else
      ++i;
  }
  // Slide pickup: a finger resting where a slide passes catches it without a tap.
  for (const GesturePointer* p : pointers) {
    for (int lane : p->LaneIdList()) {
      MarkerData* h = m_Markers.LaneQueue(lane).front();
      if (!h || h->ExistsInputResult() || !h->IsSliderMarker() || h->IsSliderLongMarker() || h->InputTime > Now() ||
          !IsInputAvailable(*h) || !CheckInputResult(*h, InputType::Press))
        continue;
      // Neither side may be bound already: a slide keeps the finger it has, and a finger keeps its
      // marker.
      if (!FindBindingOf(h) && !FindBinding(p->PointerId())) Bind(p->PointerId(), h);
      break;
    }
  }
  // Presses run after the pickup, so a slide caught in this frame can be judged in the same frame.
  for (const GesturePointer* p : pointers) OnPointerPress(*p);
}

void LiveInputControl::UpdateTime(float elapsedTime) {
  UpdatePointer();
  m_Markers.UpdateAutoPointer(elapsedTime);
}

void LiveInputControl::ForceMarkerPass(const std::vector<MarkerData*>& markers, bool isFast) {
  // By index, re-reading the length: a nested judgement may shrink the list.
  for (std::size_t i = 0; i < markers.size(); ++i) {
    MarkerData* m = markers[i];
    // The finger is let go before the pass, so its later release cannot act on this marker.
    if (PointerMarker* b = FindBindingOf(m)) Free(b);
    m_Markers.RemoveFromLane(m);
    m_Markers.OnPass(*m, isFast);
  }
}

void LiveInputControl::Pause() {
  SetInputMode(true, false);
  m_PointerListOnPause.clear();
  // The bindings are copied whole, while the pointer list takes only bound fingers still on the
  // surface, with their lanes at this moment. Resume needs both, and the markers must stay alive
  // until then.
  m_BindingsOnPause.assign(m_Bindings.begin(), m_Bindings.begin() + static_cast<std::ptrdiff_t>(m_BindingCount));
  for (const GesturePointer* p : m_Surface.GetPointers())
    if (FindBinding(p->PointerId())) m_PointerListOnPause.push_back({p->PointerId(), p->LaneIdList()});
}

void LiveInputControl::Resume() {
  // Held markers, lowest lane first; candidates: fingers down now over a lane.
  std::vector<PointerMarker> held = m_BindingsOnPause;
  std::stable_sort(held.begin(), held.end(), [](const PointerMarker& a, const PointerMarker& b) {
    return a.Marker->LaneNumber < b.Marker->LaneNumber;
  });
  std::vector<Paused> cands;
  for (const GesturePointer* p : m_Surface.GetPointers())
    if (!p->LaneIdList().empty()) cands.push_back({p->PointerId(), p->LaneIdList()});
  std::stable_sort(cands.begin(), cands.end(), [](const Paused& a, const Paused& b) {
    return a.lanes.front() != b.lanes.front() ? a.lanes.front() < b.lanes.front() : a.pointerId < b.pointerId;
  });
  // Needs at least one candidate. A tie keeps the earlier one, which is the lower lane because the
  // candidates are sorted.
  auto nearest = [&](const PointerMarker& h) {
    std::size_t best = 0;
    for (std::size_t i = 1; i < cands.size(); ++i)
      if (std::abs(cands[i].lanes.front() - h.Marker->LaneNumber) <
          std::abs(cands[best].lanes.front() - h.Marker->LaneNumber))
        best = i;
    return best;
  };
  std::vector<PointerMarker> made;
  auto assign = [&](const PointerMarker& h, std::size_t c) {
    made.push_back({cands[c].pointerId, h.Marker});
    cands.erase(cands.begin() + static_cast<std::ptrdiff_t>(c));
    // The old finger of a hold that was taken over leaves the pause list, so what remains there at
    // the end are the holds to release.
    m_PointerListOnPause.erase(std::remove_if(m_PointerListOnPause.begin(), m_PointerListOnPause.end(),
                                              [&](const Paused& p) { return p.pointerId == h.PointerId; }),
                               m_PointerListOnPause.end());
  };
  std::ptrdiff_t left = 0, right = static_cast<std::ptrdiff_t>(held.size()) - 1;
  // Holds are matched from the outside in, so fingers keep their left to right order as far as
  // possible. Held lanes 2 and 6 with fingers on 3 and 7 pair as 2 with 3 and 6 with 7.
  while (left <= right && !cands.empty()) {
    const PointerMarker& l = held[static_cast<std::size_t>(left)];
    const PointerMarker& r = held[static_cast<std::size_t>(right)];
    if (left == right) {
      assign(l, nearest(l));
      break;
    }
    const std::size_t nl = nearest(l), nr = nearest(r);
    if (nl != nr) {
      // The first assign erases a candidate and shifts the indices, so the right finger is found
      // again by its id.
      const int idR = cands[nr].pointerId;
      assign(l, nl);
      const auto it = std::find_if(cands.begin(), cands.end(), [&](const Paused& p) { return p.pointerId == idR; });
      assign(r, static_cast<std::size_t>(it - cands.begin()));
      ++left;
      --right;
      continue;
    }
    const int lane = cands[nl].lanes.front();
    const int dl = std::abs(lane - l.Marker->LaneNumber), dr = std::abs(lane - r.Marker->LaneNumber);
    // Both ends want the same finger, and the closer hold gets it. With holds on lanes 2 and 6 and
    // one finger on 4 the distances are equal, and lane 4 or lower goes to the left hold.
    if (dl < dr || (dl == dr && lane <= 4)) {
      assign(l, nl);
      ++left;
    } else {
      assign(r, nl);
      --right;
    }
  }
  // Holds that no finger took over are released against their old bindings.
  for (const Paused& p : m_PointerListOnPause) {
    auto it = std::find_if(m_BindingsOnPause.begin(), m_BindingsOnPause.end(),
                           [&](const PointerMarker& b) { return b.PointerId == p.pointerId; });
    if (it != m_BindingsOnPause.end()) ReleaseWith(p.lanes, it->Marker);
  }
  m_PointerListOnPause.clear();
  m_BindingsOnPause.clear();
  while (m_BindingCount) Free(&m_Bindings[0]);
  // The new bindings go in only after the releases above and the emptying of the table, so those
  // releases cannot free one of them. Each finger was used once, so it gets one marker.
  for (const PointerMarker& b : made) Bind(b.PointerId, b.Marker);
  SetInputMode(true, true);
}

}  // namespace Lumeva::Scenes::Live::MarkerSystem
