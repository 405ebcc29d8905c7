#pragma once
// A slider: a value between minValue and maxValue (whole numbers when asked), shown by a fill
// rect and a handle rect placed along the direction, and set by pressing or dragging in the
// handle's (or the fill's) container.

#include "engine/controls/RectGeometry.h"
#include "engine/controls/Selectable.h"
#include "system/Event.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  using Direction = FillDirection;

  System::Event<float> onValueChanged;

  RectTransform* fillRect() const;
  void setFillRect(RectTransform* rect);
  RectTransform* handleRect() const;
  void setHandleRect(RectTransform* rect);
  Direction direction() const { return m_Direction; }
  void setDirection(Direction d);
  float minValue() const { return m_MinValue; }
  void setMinValue(float v);
  float maxValue() const { return m_MaxValue; }
  void setMaxValue(float v);
  bool wholeNumbers() const { return m_WholeNumbers; }
  void setWholeNumbers(bool v);
  // Clamped to the range (and rounded with whole numbers).
  float value() const;
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as 0..1 of the range (0 when the range is empty).
  float normalizedValue() const;
  void setNormalizedValue(float v);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  // A slider follows the finger at once: no drag threshold.
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

  Ref<RectTransform> m_FillRect;
  Ref<RectTransform> m_HandleRect;
  Direction m_Direction = Direction::LeftToRight;
  float m_MinValue = 0.0f;
  float m_MaxValue = 1.0f;
  bool m_WholeNumbers = false;
  float m_Value = 0.0f;

 private:
  float ClampValue(float v) const;
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  int axis() const { return AxisOf(m_Direction); }
  bool reversed() const { return IsReversed(m_Direction); }

  Vector2 m_Offset;
  LUMEVA_COMPONENT_DECLARE(Slider);
};

}  // namespace Engine
