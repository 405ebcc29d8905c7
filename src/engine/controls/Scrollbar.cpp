/*
 * Turns a 0..1 value and a handle size into anchors that place the handle inside its parent rect.
 * Setters store a field and call UpdateVisuals. A drag goes through OnBeginDrag, which records the
 * grip in m_Offset, then OnDrag, which converts the pointer position to a value and hands it to
 * Set. Set stores the value unsnapped, and value() applies the steps on every read.
 */
#include "engine/controls/Scrollbar.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/controls/RectGeometry.h"
#include "engine/events/EventData.h"

namespace Engine {

RectTransform* Scrollbar::handleRect() const { return m_HandleRect.Get(); }
void Scrollbar::setHandleRect(RectTransform* rect) {
  m_HandleRect = rect;
  UpdateVisuals();
}
void Scrollbar::setDirection(Direction d) {
  m_Direction = d;
  UpdateVisuals();
}
void Scrollbar::setSize(float v) {
  m_Size = std::isnan(v) ? 0.0f : Mathf::Clamp01(v);
  UpdateVisuals();
}
void Scrollbar::setNumberOfSteps(int n) {
  m_NumberOfSteps = n < 0 ? 0 : n;
  Set(m_Value, true);
  UpdateVisuals();
}

float Scrollbar::value() const {
  float v = m_Value;
  // Steps include both ends, so 5 steps give 0, 0.25, 0.5, 0.75 and 1: 0.3 * 4 = 1.2 rounds to 1,
  // which yields 0.25. The test for more than one step also avoids dividing by zero.
  if (m_NumberOfSteps > 1) v = std::round(v * static_cast<float>(m_NumberOfSteps - 1)) / static_cast<float>(m_NumberOfSteps - 1);
  return v;
}

void Scrollbar::Set(float v, bool sendCallback) {
  if (std::isnan(v)) return;
  const float old = value();
  m_Value = Mathf::Clamp01(v);
  // Compares snapped values, so a move within one step raises no event even though m_Value has
  // changed.
  if (old == value()) return;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Call(value());
}

RectTransform* Scrollbar::container() const {
  RectTransform* handle = m_HandleRect.Get();
  return handle != nullptr && handle->parent() != nullptr ? dynamic_cast<RectTransform*>(handle->parent()) : nullptr;
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = m_HandleRect.Get();
  if (handle == nullptr) return;
  const int a = axis();
  // The handle travels only over the part it does not cover: value 0.25 with size 0.2 gives 0.25 *
  // 0.8 = 0.2, so anchors 0.2..0.4, or 0.6..0.8 when reversed.
  const float movement = value() * (1.0f - m_Size);
  Vector2 min = Vector2::zero();  // the other axis spans the container
  Vector2 max = Vector2::one();
  if (reversed()) {
    Axis(min, a) = 1.0f - movement - m_Size;
    Axis(max, a) = 1.0f - movement;
  } else {
    Axis(min, a) = movement;
    Axis(max, a) = movement + m_Size;
  }
  handle->setAnchorMin(min);
  handle->setAnchorMax(max);
}

bool Scrollbar::MayDrag(const PointerEventData& e) const {
  return isActiveAndEnabled() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& e) {
  if (!MayDrag(e) || container() == nullptr) return;
  m_Offset = Vector2::zero();
  RectTransform* handle = m_HandleRect.Get();
  Vector2 inHandle;
  // Uses the press position because the pointer may have moved since. A press off the handle
  // leaves the offset zero, which centres the handle on the pointer.
  if (ScreenToLocal(handle, e.pressPosition, inHandle) && handle->rect().Contains(inHandle))
    m_Offset = inHandle - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& e) {
  if (MayDrag(e)) UpdateDrag(e);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Scrollbar::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = container();
  RectTransform* handle = m_HandleRect.Get();
  if (area == nullptr || handle == nullptr) return;
  Vector2 local;
  if (!ScreenToLocal(area, e.position, local)) return;
  const int a = axis();
  // Where the handle's lower corner would be, relative to the container's lower corner.
  const Vector2 handleSize = handle->rect().size();
  const Vector2 corner = local - m_Offset - area->rect().position() - handleSize * 0.5f;
  const float remaining = Axis(area->rect().size(), a) * (1.0f - m_Size);
  // Size 1 leaves no travel to divide by; the negated test also stops on NaN.
  if (!(remaining > 0.0f)) return;
  const float t = Axis(corner, a) / remaining;
  setValue(reversed() ? 1.0f - t : t);
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(Scrollbar, Selectable, "Scrollbar", m_HandleRect, m_Direction, m_Value, m_Size,
                                m_NumberOfSteps);

}  // namespace Engine
