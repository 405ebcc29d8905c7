#pragma once
// A scroll bar: a handle of relative size `size` placed along its container at `value`
// (0..1, optionally in steps), moved by dragging the handle.

#include "engine/controls/RectGeometry.h"
#include "engine/controls/Selectable.h"
#include "system/Event.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

class RectTransform;

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  using Direction = FillDirection;

  System::Event<float> onValueChanged;

  RectTransform* handleRect() const;
  void setHandleRect(RectTransform* rect);
  Direction direction() const { return m_Direction; }
  void setDirection(Direction d);
  // 0..1; with numberOfSteps > 1 it snaps to the steps.
  float value() const;
  void setValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The handle's share of the container, 0..1.
  float size() const { return m_Size; }
  void setSize(float v);
  int numberOfSteps() const { return m_NumberOfSteps; }
  void setNumberOfSteps(int n);

  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override;

  Ref<RectTransform> m_HandleRect;
  Direction m_Direction = Direction::LeftToRight;
  float m_Value = 0.0f;
  float m_Size = 0.2f;
  int m_NumberOfSteps = 0;

 private:
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  int axis() const { return AxisOf(m_Direction); }
  bool reversed() const { return IsReversed(m_Direction); }
  RectTransform* container() const;

  Vector2 m_Offset;
  LUMEVA_COMPONENT_DECLARE(Scrollbar);
};

}  // namespace Engine
