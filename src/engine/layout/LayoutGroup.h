#pragma once
// Base of the layout groups: padding, child alignment, the children it lays out and the
// sizes it reports as a layout element. Children are the active child rectangles that do
// not ignore layout, in sibling order; a group places them from its upper-left corner
// inwards (anchors at the upper left of the group).

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/layout/ILayoutElement.h"
#include "engine/layout/LayoutTypes.h"
#include "engine/layout/LayoutUtility.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  RectOffset padding() const { return m_Padding; }
  void setPadding(RectOffset v) { SetProperty(m_Padding, v); }
  TextAnchor childAlignment() const { return m_ChildAlignment; }
  void setChildAlignment(TextAnchor v) { SetProperty(m_ChildAlignment, v); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  float minWidth() const override { return m_TotalMinSize.x; }
  float preferredWidth() const override { return m_TotalPreferredSize.x; }
  float flexibleWidth() const override { return m_TotalFlexibleSize.x; }
  float minHeight() const override { return m_TotalMinSize.y; }
  float preferredHeight() const override { return m_TotalPreferredSize.y; }
  float flexibleHeight() const override { return m_TotalFlexibleSize.y; }
  int layoutPriority() const override { return 0; }

  // The children laid out, as of the last layout call (valid within that frame).
  const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }
  RectTransform* rectTransform() const;
  // Asks for a rebuild of the layout this group belongs to before the next drawing.
  void SetDirty();

  // What the layout depends on besides explicit changes (own size, children, their sizes).
  std::uint64_t LayoutSignature() const;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup& other);

  void OnEnable() override;
  void OnDisable() override;

  // Collects the children to lay out.
  void CollectChildren();
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return AxisOf(m_TotalMinSize, axis); }
  float GetTotalPreferredSize(int axis) const { return AxisOf(m_TotalPreferredSize, axis); }
  float GetTotalFlexibleSize(int axis) const { return AxisOf(m_TotalFlexibleSize, axis); }
  // Offset of content `requiredSpaceWithoutPadding` long from the group's edge, by alignment.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // 0, 0.5 or 1: left/centre/right for axis 0, upper/middle/lower for axis 1.
  float GetAlignmentOnAxis(int axis) const;
  // Places a child `pos` from the group's left (axis 0) or top (axis 1) edge, sizing it
  // when `size` is given; `scale` is the child's scale along the axis.
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float scale = 1.0f);
  static void SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size, float scale);

  template <class T>
  void SetProperty(T& field, T value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  RectOffset m_Padding;
  TextAnchor m_ChildAlignment = TextAnchor::UpperLeft;

 private:
  std::vector<RectTransform*> m_RectChildren;
  Vector2 m_TotalMinSize;
  Vector2 m_TotalPreferredSize;
  Vector2 m_TotalFlexibleSize;

 public:
  LUMEVA_COMPONENT_DECLARE(LayoutGroup);
};

}  // namespace Engine
