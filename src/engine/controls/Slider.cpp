/*
 * Holds a value within a range and shows it by anchoring a fill and a handle inside their parent
 * rects. Each change of value goes through Set, which clamps, stores, places the rects and then
 * notifies. A press or drag converts the pointer position to 0..1 along the axis in UpdateDrag and
 * reaches Set through setNormalizedValue. OnPointerDown must run before OnDrag, because it sets
 * the m_Offset that dragging subtracts.
 */
#include "engine/controls/Slider.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/controls/RectGeometry.h"
#include "engine/events/EventData.h"

namespace Engine {

namespace {
RectTransform* ParentRect(const RectTransform* rect) {
  if (rect == nullptr || rect->parent() == nullptr) return nullptr;
  return dynamic_cast<RectTransform*>(rect->parent());
}
}  // namespace

RectTransform* Slider::fillRect() const { return m_FillRect.Get(); }
void Slider::setFillRect(RectTransform* rect) {
  m_FillRect = rect;
  UpdateVisuals();
}
RectTransform* Slider::handleRect() const { return m_HandleRect.Get(); }
void Slider::setHandleRect(RectTransform* rect) {
  m_HandleRect = rect;
  UpdateVisuals();
}
void Slider::setDirection(Direction d) {
  m_Direction = d;
  UpdateVisuals();
}
void Slider::setMinValue(float v) {
  // Set writes the clamped value back, so narrowing the range loses the old one: value 5 with a
  // new minimum of 8 becomes 8 and stays 8 if the minimum returns to 0.
  m_MinValue = v;
  Set(m_Value, true);
  UpdateVisuals();
}
void Slider::setMaxValue(float v) {
  m_MaxValue = v;
  Set(m_Value, true);
  // Needed even when the value stays the same: 5 in 0..10 sits at 0.5, but at 0.25 once the
  // maximum is 20, and Set returns early in that case.
  UpdateVisuals();
}
void Slider::setWholeNumbers(bool v) {
  m_WholeNumbers = v;
  Set(m_Value, true);
  UpdateVisuals();
}

float Slider::ClampValue(float v) const {
  if (std::isnan(v)) v = m_MinValue;
  // The limits may be given in either order; sorting them here keeps the clamp valid.
  const float lo = std::fmin(m_MinValue, m_MaxValue);
  const float hi = std::fmax(m_MinValue, m_MaxValue);
  float c = Mathf::Clamp(v, lo, hi);
  if (m_WholeNumbers) c = std::round(c);
  return c;
}

float Slider::value() const { return ClampValue(m_Value); }

float Slider::normalizedValue() const {
  // Avoids dividing by a range of zero. A reversed range still works: 2.5 between 10 and 0 gives
  // -7.5 / -10 = 0.75.
  if (Mathf::Approximately(m_MinValue, m_MaxValue)) return 0.0f;
  return Mathf::Clamp01((value() - m_MinValue) / (m_MaxValue - m_MinValue));
}

void Slider::setNormalizedValue(float v) { setValue(Mathf::LerpUnclamped(m_MinValue, m_MaxValue, Mathf::Clamp01(v))); }

void Slider::Set(float v, bool sendCallback) {
  const float clamped = ClampValue(v);
  // Stops a listener that sets the same value again from looping.
  if (m_Value == clamped) return;
  m_Value = clamped;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Call(clamped);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = m_FillRect.Get()) {
    Vector2 min = Vector2::zero();  // the other axis spans the container
    Vector2 max = Vector2::one();
    Axis(min, a) = reversed() ? 1.0f - n : 0.0f;
    // At 0.25 the fill covers 0..0.25, or 0.75..1 when reversed.
    Axis(max, a) = reversed() ? 1.0f : n;
    fill->setAnchorMin(min);
    fill->setAnchorMax(max);
  }
  if (RectTransform* handle = m_HandleRect.Get()) {
    Vector2 min = Vector2::zero();
    Vector2 max = Vector2::one();
    // Both anchors meet in one point along the axis, so the handle keeps its own length there and
    // only its position follows the value.
    Axis(min, a) = Axis(max, a) = reversed() ? 1.0f - n : n;
    handle->setAnchorMin(min);
    handle->setAnchorMax(max);
  }
}

bool Slider::MayDrag(const PointerEventData& e) const {
  return isActiveAndEnabled() && IsInteractable() && e.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& e) {
  RectTransform* area = ParentRect(m_HandleRect.Get());
  if (area == nullptr) area = ParentRect(m_FillRect.Get());
  if (area == nullptr) return;
  const int a = axis();
  const float size = Axis(area->rect().size(), a);
  if (!(size > 0.0f)) return;
  Vector2 local;
  if (!ScreenToLocal(area, e.position, local)) return;
  local -= area->rect().position();
  // With a container 200 long, a pointer 50 from its lower corner gives 0.25, which a reversed
  // direction turns into 0.75. Positions beyond the ends clamp to 0 or 1.
  const float t = Mathf::Clamp01((Axis(local - m_Offset, a)) / size);
  setNormalizedValue(reversed() ? 1.0f - t : t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  if (!MayDrag(e)) return;
  Selectable::OnPointerDown(e);
  // Cleared before UpdateDrag reads it, so a press off the handle does not reuse the previous
  // grip.
  m_Offset = Vector2::zero();
  RectTransform* handle = m_HandleRect.Get();
  Vector2 inHandle;
  if (handle != nullptr && ScreenToLocal(handle, e.position, inHandle) &&
      handle->rect().Contains(inHandle)) {
    // Grabbing the handle keeps the grip point under the finger.
    m_Offset = inHandle - handle->rect().center();
  } else {
    UpdateDrag(e);
  }
}

void Slider::OnDrag(PointerEventData& e) {
  if (MayDrag(e)) UpdateDrag(e);
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings a value that did not pass through Set into range, without raising an event.
  m_Value = ClampValue(m_Value);
  UpdateVisuals();
}

LUMEVA_DERIVED_COMPONENT_DEFINE(Slider, Selectable, "Slider", m_FillRect, m_HandleRect, m_Direction, m_MinValue,
                                m_MaxValue, m_WholeNumbers, m_Value);

}  // namespace Engine
