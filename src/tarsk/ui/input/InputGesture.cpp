/*
 * Turns the pointers held on a rectangle into pinch and flick callbacks. The pointer handlers just
 * keep the list of held pointers up to date; Step, run from OnUpdate, shows that list to the
 * detectors, lets the winner raise its callbacks through Call and cancels the others. Detectors
 * carry state from step to step, and Call reports what the Update before it worked out, so the two
 * must run in that order. InputGestureRectArea passes its own pointer events on to a rectangle.
 */
#include "tarsk/ui/input/InputGesture.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "engine/events/EventSystem.h"
#include "fenlow/runtime/RoutineManager.h"

namespace Tarsk {

namespace {

bool HasClickComponent(const Engine::SceneObject* o) {
  return o != nullptr && o->GetComponent<Engine::IPointerClickHandler>() != nullptr;
}

}  // namespace

// ---- pinch ----

bool InputGesturePinchDetector::Update(const HeldPointerList& pointers) {
  m_PinchValue = 0;
  if (pointers.size() != 2) {
    if (m_State == State::Begin || m_State == State::Stay) {
      m_State = State::End;
      return true;
    }
    m_State = State::None;
    return false;
  }
  const Engine::Vector2 p0 = pointers[0].data->position, p1 = pointers[1].data->position;
  const Engine::Vector2 d0 = pointers[0].data->delta, d1 = pointers[1].data->delta;
  if (m_State == State::None || m_State == State::End) {
    // Set at the beginning alone, so PinchAction reports the starting centre even when the fingers
    // wander.
    m_Center = (p0 + p1) * 0.5f;
    m_State = State::Begin;
    return true;
  }
  m_State = State::Stay;
  // Distance now less the distance before this frame's movement, positive when the fingers spread.
  // With one finger still at (0,0) and the other moved by 10 to (110,0), it is 110 - 100 = 10.
  m_PinchValue = (p1 - p0).magnitude() - ((p1 - d1) - (p0 - d0)).magnitude();
  return true;
}

void InputGesturePinchDetector::Call(InputGestureRect& rect) {
  if (!rect.CanRaise()) return;
  switch (m_State) {
    case State::Begin: rect.PinchBeginAction.Call(m_Center); break;
    case State::Stay: rect.PinchAction.Call(m_Center, m_PinchValue); break;
    case State::End: rect.PinchEndAction.Call(); break;
    case State::None: break;
  }
}

void InputGesturePinchDetector::Cancel(InputGestureRect& rect) {
  // Step cancels the losing detectors each time, so an idle pinch has to stay silent here.
  if (m_State == State::None) return;
  m_State = State::None;
  m_PinchValue = 0;
  m_Center = {};
  rect.PinchCancelAction.Call();
}

// ---- flick ----

bool InputGestureFlickDetector::Update(const HeldPointerList& pointers) {
  if (pointers.size() == 1) {
    const Engine::Vector2 p = pointers[0].data->position;
    if (m_State == State::None || m_State == State::End) {
      m_LastTrackPoint = p;
      m_TrackPointQueue.clear();
      m_TrackPointQueue.push_back(p);
      m_State = State::Begin;
      return true;
    }
    m_State = State::Stay;
    m_LastTrackPoint = p;
    // Dropping the oldest point first keeps at most ten, so a flick is measured over the last few
    // steps and a slow drag counts for little.
    if (m_TrackPointQueue.size() >= kTrackPointSaveNum) m_TrackPointQueue.pop_front();
    m_TrackPointQueue.push_back(p);
    return true;
  }
  if (m_State == State::None || m_State == State::End) {
    m_LastTrackPoint = {};
    m_TrackPointQueue.clear();
    m_State = State::None;
    return false;
  }
  // A second finger also leads here, but the pinch then wins the step and Cancel clears the
  // points, so no flick is raised.
  m_State = State::End;
  return true;
}

void InputGestureFlickDetector::Call(InputGestureRect& rect) {
  if (m_State != State::End || !rect.CanRaise() || m_TrackPointQueue.empty()) return;
  const Engine::Vector2 v = m_LastTrackPoint - m_TrackPointQueue.front();
  m_TrackPointQueue.clear();
  // Compares squares, which saves the root. At 300 dpi the bound is 5000, so a move of (60,40)
  // with 5200 passes; at 150 dpi the bound is 1250.
  if (v.x * v.x + v.y * v.y >= SqrThreshold(Engine::Screen::dpi())) rect.FlickAction.Call(v);
}

void InputGestureFlickDetector::Cancel(InputGestureRect&) {
  m_LastTrackPoint = {};
  m_TrackPointQueue.clear();
  m_State = State::None;
}

// ---- rectangle ----

void InputGestureRect::Start() {
  m_GestureHandleList.clear();
  m_GestureHandleList.push_back({InputGesture::Pinch, std::make_shared<InputGesturePinchDetector>()});
  m_GestureHandleList.push_back({InputGesture::Flick, std::make_shared<InputGestureFlickDetector>()});
  // Points into m_GestureHandleList, so it must be cleared whenever that list is emptied or
  // refilled.
  m_CurrentHandle = nullptr;
  m_ExistsClickComponent = HasClickComponent(sceneObject());
  Fenlow::RoutineManager::Update(this);
}

void InputGestureRect::OnDestroy() {
  m_CurrentHandle = nullptr;
  m_GestureHandleList.clear();
  m_PointerEventList.clear();
}

void InputGestureRect::OnPointerDown(Engine::PointerEventData& eventData) {
  Engine::EventSystem* system = eventData.eventSystem();
  m_PointerEventList.push_back({&eventData, system != nullptr ? system->WeakId() : Engine::ObjectId{}, eventData.pointerId});
}

void InputGestureRect::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
  // With a click handler on the object, the threshold lets a slightly shaky press still count as a
  // click; without one, dragging starts at once.
  eventData.useDragThreshold = m_ExistsClickComponent;
}

void InputGestureRect::OnDrag(Engine::PointerEventData& eventData) {
  // A pointer that was not pressed on this rectangle has no record and is ignored.
  for (auto& held : m_PointerEventList) {
    if (held.pointerId == eventData.pointerId) {
      held.data = &eventData;
      return;
    }
  }
}

void InputGestureRect::OnPointerUp(Engine::PointerEventData& eventData) {
  std::erase_if(m_PointerEventList, [&eventData](const HeldPointer& held) { return held.pointerId == eventData.pointerId; });
}

void InputGestureRect::DropStale() {
  // Records of an event system that is gone are not read.
  std::erase_if(m_PointerEventList, [](const HeldPointer& held) { return !Engine::ObjectDB::IsAlive(held.eventSystem); });
}

void InputGestureRect::Step() {
  DropStale();
  GestureHandle* picked = nullptr;
  for (auto& handle : m_GestureHandleList) {
    // Update stands before the priority test so that each detector advances in every step, even
    // when a stronger one is already picked.
    if (handle.Update(m_PointerEventList) &&
        (picked == nullptr || static_cast<int>(handle.Gesture) < static_cast<int>(picked->Gesture)))
      picked = &handle;
  }
  if (picked != nullptr) {
    m_CurrentHandle = picked;
    for (auto& handle : m_GestureHandleList) {
      if (&handle == picked) handle.Detector->Call(*this);
      else handle.Detector->Cancel(*this);
    }
    return;
  }
  if (m_CurrentHandle != nullptr) m_CurrentHandle->Detector->Cancel(*this);
  m_CurrentHandle = nullptr;
}

void InputGestureRect::LiftAll() {
  // With the list empty, the step that follows moves a gesture under way to its end instead of
  // waiting for lifts that may not arrive. Before Start there are no detectors to step.
  m_PointerEventList.clear();
  if (!m_GestureHandleList.empty()) Step();
}

// ---- area ----

void InputGestureRectArea::Start() {
  // A rectangle given through SetTarget is kept; otherwise the search upwards also takes in
  // inactive objects.
  if (!m_Rect) m_Rect = GetComponentInParent<InputGestureRect>(true);
  m_ExistsClickComponent = HasClickComponent(sceneObject());
}

// Returns null while the rectangle is disabled, which stops the forwarding. A lift missed then
// leaves no record behind, since disabling empties the rectangle's list.
InputGestureRect* InputGestureRectArea::Target() const {
  InputGestureRect* rect = m_Rect.Get();
  return rect != nullptr && rect->isActiveAndEnabled() ? rect : nullptr;
}

void InputGestureRectArea::OnPointerDown(Engine::PointerEventData& eventData) {
  if (auto* rect = Target()) rect->OnPointerDown(eventData);
}

void InputGestureRectArea::OnInitializePotentialDrag(Engine::PointerEventData& eventData) {
  // A click handler on the area itself decides first; otherwise the rectangle applies its own
  // rule.
  if (m_ExistsClickComponent) eventData.useDragThreshold = true;
  else if (auto* rect = Target()) rect->OnInitializePotentialDrag(eventData);
}

void InputGestureRectArea::OnDrag(Engine::PointerEventData& eventData) {
  if (auto* rect = Target()) rect->OnDrag(eventData);
}

void InputGestureRectArea::OnPointerUp(Engine::PointerEventData& eventData) {
  if (auto* rect = Target()) rect->OnPointerUp(eventData);
}

LUMEVA_COMPONENT_DEFINE(InputGestureRect, "Tarsk.InputGestureRect");
LUMEVA_COMPONENT_DEFINE(InputGestureRectArea, "Tarsk.InputGestureRectArea", m_Rect);

}  // namespace Tarsk
