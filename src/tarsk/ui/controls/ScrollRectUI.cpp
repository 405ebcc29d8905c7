/*
 * Extends the engine's scroll rect with drag state that other code can query or cut short, and
 * adds helpers that gate or forward drag events. ScrollRectUI keeps a copy of the latest pointer
 * event so that ForceDragEnd can later send an end event without the player letting go. After a
 * drag on an elastic rect, a flag stays up for a fixed number of frames, counted down in
 * LateUpdate.
 */
#include "tarsk/ui/controls/ScrollRectUI.h"

#include <cmath>

#include "engine/events/ExecuteEvents.h"

namespace Tarsk {

// Speed without direction; the horizontal axis wins if both are enabled.
float ScrollRectUI::Velocity() const { return std::fabs(horizontal() ? velocity().x : velocity().y); }

void ScrollRectUI::Remember(const Engine::PointerEventData& eventData) {
  if (m_CurrentPointerEventData) {
    *m_CurrentPointerEventData = eventData;
  } else {
    m_CurrentPointerEventData.emplace(eventData);
  }
}

void ScrollRectUI::OnBeginDrag(Engine::PointerEventData& eventData) {
  Remember(eventData);
  Engine::ScrollRect::OnBeginDrag(eventData);
  // Handlers run before m_IsDrag is set, so they still see the state from before this drag.
  BeginDrag.Call();
  m_IsDrag = true;
  m_IsElasticMove = false;
  m_ElasticFramesLeft = 0;
}

void ScrollRectUI::OnDrag(Engine::PointerEventData& eventData) {
  // After ForceDragEnd the pointer may still be down and moving; those events are dropped until a
  // new drag begins.
  if (!m_IsDrag) return;
  Remember(eventData);
  Engine::ScrollRect::OnDrag(eventData);
}

// Does not test m_IsDrag, because ForceDragEnd clears it before sending the event that arrives
// here.
void ScrollRectUI::OnEndDrag(Engine::PointerEventData& eventData) {
  Remember(eventData);
  Engine::ScrollRect::OnEndDrag(eventData);
  m_IsDrag = false;
  if (IsElastic()) {
    m_IsElasticMove = true;
    m_ElasticFramesLeft = ElasticMoveTimeFrame;
  }
}

void ScrollRectUI::LateUpdate() {
  Engine::ScrollRect::LateUpdate();
  // The counter stops at 0, so the flag is cleared once: a count of 3 clears it in the third
  // LateUpdate.
  if (m_ElasticFramesLeft > 0 && --m_ElasticFramesLeft == 0) m_IsElasticMove = false;
}

void ScrollRectUI::ForceDragEnd() {
  if (!m_CurrentPointerEventData) return;
  m_IsDrag = false;
  // A separate copy is sent, because OnEndDrag writes the event it receives back into the
  // remembered one.
  Engine::PointerEventData data = *m_CurrentPointerEventData;
  if (Engine::SceneObject* dragged = data.pointerDrag.Get()) {
    Engine::ExecuteEvents::Execute(dragged, data, Engine::ExecuteEvents::endDragHandler);
  }
}

void ScrollRectUI::SetActiveScrollBar(bool active) {
  if (auto* h = horizontalScrollbar()) h->sceneObject()->SetActive(active);
  if (auto* v = verticalScrollbar()) v->sceneObject()->SetActive(active);
}

void ScrollRectUI::SetEnabled(bool enabled) {
  setEnabled(enabled);
  SetActiveScrollBar(enabled);
}

void ScrollRectDragControll::OnBeginDrag(Engine::PointerEventData& eventData) {
  m_isHit = true;
  m_isDrag = true;
  Engine::ScrollRect::OnBeginDrag(eventData);
}

void ScrollRectDragControll::OnDrag(Engine::PointerEventData& eventData) {
  // Movement reaches the base class only between a begin and an end event.
  if (m_isDrag) Engine::ScrollRect::OnDrag(eventData);
}

void ScrollRectDragControll::OnEndDrag(Engine::PointerEventData& eventData) {
  m_isHit = false;
  m_isDrag = false;
  Engine::ScrollRect::OnEndDrag(eventData);
}

void ScrollDragArea::Start() {
  // A rect assigned beforehand is kept. Otherwise the search starts at the parent, so a scroll
  // rect on this same object is not picked.
  if (!m_scrollRect && sceneObject()->transform()->parent() != nullptr) {
    m_scrollRect = sceneObject()->transform()->parent()->sceneObject()->GetComponentInParent<Engine::ScrollRect>();
  }
}

// Checked for each event, so a rect that is missing, disabled or inactive receives nothing.
Engine::ScrollRect* ScrollDragArea::Target() const {
  Engine::ScrollRect* s = m_scrollRect.Get();
  return s != nullptr && s->isActiveAndEnabled() ? s : nullptr;
}

void ScrollDragArea::OnBeginDrag(Engine::PointerEventData& eventData) {
  if (auto* s = Target()) s->OnBeginDrag(eventData);
}
void ScrollDragArea::OnDrag(Engine::PointerEventData& eventData) {
  if (auto* s = Target()) s->OnDrag(eventData);
}
void ScrollDragArea::OnEndDrag(Engine::PointerEventData& eventData) {
  if (auto* s = Target()) s->OnEndDrag(eventData);
}

void PageMarkerItemBase::SetImageActive(bool isActive) {
  // Skips the call when the state already matches, and does nothing without an object.
  if (m_OnObject && m_OnObject->activeSelf() != isActive) m_OnObject->SetActive(isActive);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(ScrollRectUI, Engine::ScrollRect, "Tarsk.ScrollRectUI");
LUMEVA_DERIVED_COMPONENT_DEFINE(ScrollRectDragControll, Engine::ScrollRect, "Tarsk.ScrollRectDragControll");
LUMEVA_COMPONENT_DEFINE(ScrollDragArea, "Tarsk.ScrollDragArea", m_scrollRect);
LUMEVA_COMPONENT_DEFINE(PageMarkerItemBase, "", m_OnObject);
LUMEVA_DERIVED_COMPONENT_DEFINE(ScrollPageMarkerItem, PageMarkerItemBase, "Tarsk.ScrollPageMarkerItem");
LUMEVA_DERIVED_COMPONENT_DEFINE(ScrollPageMarker, PageMarkerBase<ScrollPageMarkerItem>, "Tarsk.ScrollPageMarker");

}  // namespace Tarsk
