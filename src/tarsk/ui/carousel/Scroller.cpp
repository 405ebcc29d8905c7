/*
 * Keeps a scroll position measured in items and moves it by jumps, timed scrolls and drags. All of
 * these go through SetPosition, which clamps, reports the value and then reports the selected item
 * if it changed. A duration above 0 means a scroll is running; a jump, a new scroll or a drag
 * first calls Finish to end it. The drag area holds no position and just hands its events to the
 * scroller it found.
 */
#include "tarsk/ui/carousel/Scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/events/EventData.h"
#include "engine/Transform.h"

namespace Lumeva {

float Scroller::Clamp(float position) const {
  return m_TotalCount <= 0 ? 0.0f : std::clamp(position, 0.0f, static_cast<float>(m_TotalCount - 1));
}

void Scroller::SetPosition(float position) {
  m_Position = Clamp(position);
  m_OnValueChanged.Call(m_Position);
  // The nearest item is selected, a half going up: 1.4 gives 1 and 1.5 gives 2. An empty list
  // gives -1, which is stored but not reported.
  const int selected = m_TotalCount <= 0 ? -1 : static_cast<int>(std::lround(m_Position));
  if (selected != m_Selected) {
    m_Selected = selected;
    if (selected >= 0) m_OnSelectionChanged.Call(selected);
  }
}

void Scroller::SetTotalCount(int count) {
  m_TotalCount = std::max(0, count);
  // Clamps again for the new count: at position 3, shrinking to two items moves to 1.
  SetPosition(m_Position);
}

void Scroller::Finish() {
  m_Duration = 0;
  // The callback is taken out before it is called, so it can start another scroll without its new
  // callback being wiped.
  auto done = std::move(m_OnScrollEnd);
  m_OnScrollEnd = nullptr;
  done.Call();
}

void Scroller::JumpTo(int index) {
  Finish();
  SetPosition(static_cast<float>(index));
}

void Scroller::ScrollTo(int index, float duration, System::Action<> onComplete) {
  Finish();
  const float target = Clamp(static_cast<float>(index));
  // Nothing to animate: the callback runs before ScrollTo returns.
  if (!(duration > 0) || target == m_Position) {
    SetPosition(target);
    onComplete.Call();
    return;
  }
  m_From = m_Position;
  m_To = target;
  m_Elapsed = 0;
  m_Duration = duration;
  m_OnScrollEnd = std::move(onComplete);
}

void Scroller::Update() {
  if (m_Duration <= 0) return;
  m_Elapsed += Engine::Time::deltaTime();
  const float t = std::min(1.0f, m_Elapsed / m_Duration);
  // Starts fast and slows down: halfway in time, 1 - 0.5 cubed = 0.875 of the way is done.
  const float eased = 1 - std::pow(1 - t, 3.0f);
  SetPosition(m_From + (m_To - m_From) * eased);
  if (t >= 1) Finish();
}

void Scroller::OnBeginDrag(Engine::PointerEventData&) {
  if (!m_Draggable) return;
  Finish();
  // Set only here, so drags on a scroller that is not draggable are ignored to the end.
  m_Dragging = true;
}

void Scroller::OnDrag(Engine::PointerEventData& eventData) {
  if (!m_Dragging || !(m_CellInterval > 0)) return;
  // A list drawn top to bottom moves on when dragged up (y grows upwards).
  SetPosition(m_Vertical ? m_Position + eventData.delta.y / m_CellInterval : m_Position - eventData.delta.x / m_CellInterval);
}

void Scroller::OnEndDrag(Engine::PointerEventData&) {
  if (!m_Dragging) return;
  m_Dragging = false;
  ScrollTo(static_cast<int>(std::lround(m_Position)), m_SnapDuration);
}

void ScrollerDragArea::SetupScroller() {
  if (m_Scroller) return;
  std::vector<Scroller*> found;
  // Collects from this object upwards, nearest first. Two scrollers on one object count as two.
  for (Engine::Transform* t = transform(); t != nullptr; t = t->parent())
    for (auto* s : t->sceneObject()->GetComponents<Scroller>()) found.push_back(s);
  if (m_IsFindNotSelf) {
    if (found.size() >= 2) m_Scroller = found[1];
  } else if (!found.empty()) {
    m_Scroller = found[0];
  }
}

void ScrollerDragArea::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (m_Scroller) m_Scroller->OnBeginDrag(eventData);
}
void ScrollerDragArea::OnDrag(Engine::PointerEventData& eventData) {
  if (m_Scroller) m_Scroller->OnDrag(eventData);
}
void ScrollerDragArea::OnEndDrag(Engine::PointerEventData& eventData) {
  if (m_Scroller) m_Scroller->OnEndDrag(eventData);
}

LUMEVA_COMPONENT_DEFINE(Scroller, "Lumeva.Scroller", m_CellInterval, m_SnapDuration, m_Vertical);
LUMEVA_COMPONENT_DEFINE(ScrollerDragArea, "Lumeva.ScrollerDragArea", m_Scroller, m_IsFindNotSelf);

}  // namespace Lumeva
