#pragma once
// Layout groups that line their children up along one axis: spacing between them, and per
// axis whether the group sets the children's sizes (child control), whether children take
// a share of the free space beyond their preferred sizes (force expand) and whether their
// scale counts. Sizes between the children's minimum and preferred totals are shared out
// proportionally; space beyond the preferred total goes by flexible size, or, with no
// flexible child, moves the row by the child alignment.

#include "engine/layout/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return m_Spacing; }
  void setSpacing(float v) { SetProperty(m_Spacing, v); }
  bool childForceExpandWidth() const { return m_ChildForceExpandWidth; }
  void setChildForceExpandWidth(bool v) { SetProperty(m_ChildForceExpandWidth, v); }
  bool childForceExpandHeight() const { return m_ChildForceExpandHeight; }
  void setChildForceExpandHeight(bool v) { SetProperty(m_ChildForceExpandHeight, v); }
  bool childControlWidth() const { return m_ChildControlWidth; }
  void setChildControlWidth(bool v) { SetProperty(m_ChildControlWidth, v); }
  bool childControlHeight() const { return m_ChildControlHeight; }
  void setChildControlHeight(bool v) { SetProperty(m_ChildControlHeight, v); }
  bool childScaleWidth() const { return m_ChildScaleWidth; }
  void setChildScaleWidth(bool v) { SetProperty(m_ChildScaleWidth, v); }
  bool childScaleHeight() const { return m_ChildScaleHeight; }
  void setChildScaleHeight(bool v) { SetProperty(m_ChildScaleHeight, v); }
  bool reverseArrangement() const { return m_ReverseArrangement; }
  void setReverseArrangement(bool v) { SetProperty(m_ReverseArrangement, v); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_IsVertical(vertical) {}
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;
  // Totals of the children along `axis`; `isVertical` tells which axis the children line up on.
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

  float m_Spacing = 0.0f;
  bool m_ChildForceExpandWidth = true;
  bool m_ChildForceExpandHeight = true;
  bool m_ChildControlWidth = true;
  bool m_ChildControlHeight = true;
  bool m_ChildScaleWidth = false;
  bool m_ChildScaleHeight = false;
  bool m_ReverseArrangement = false;

 private:
  bool m_IsVertical;
  void GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand, float& min, float& preferred,
                     float& flexible) const;

 public:
  LUMEVA_COMPONENT_DECLARE(HorizontalOrVerticalLayoutGroup);
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
  LUMEVA_COMPONENT_DECLARE(HorizontalLayoutGroup);
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
  LUMEVA_COMPONENT_DECLARE(VerticalLayoutGroup);
};

}  // namespace Engine
