#include "engine/layout/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/layout/LayoutUtility.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform* child, int axis, bool controlSize, bool forceExpand,
                                                    float& min, float& preferred, float& flexible) const {
  if (!controlSize) {
    min = AxisOf(child->sizeDelta(), axis);
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
  const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    if (useScale) {
      const float s = axis == 0 ? child->localScale().x : child->localScale().y;
      min *= s;
      preferred *= s;
      flexible *= s;
    }
    if (alongOtherAxis) {
      totalMin = std::max(min + padding, totalMin);
      totalPreferred = std::max(preferred + padding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + m_Spacing;
      totalPreferred += preferred + m_Spacing;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    totalMin -= m_Spacing;
    totalPreferred -= m_Spacing;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const RectTransform* self = rectTransform();
  if (self == nullptr) return;
  const float size = AxisOf(self->rect().size(), axis);
  const bool controlSize = axis == 0 ? m_ChildControlWidth : m_ChildControlHeight;
  const bool useScale = axis == 0 ? m_ChildScaleWidth : m_ChildScaleHeight;
  const bool forceExpand = axis == 0 ? m_ChildForceExpandWidth : m_ChildForceExpandHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const float padding = static_cast<float>(axis == 0 ? m_Padding.horizontal() : m_Padding.vertical());
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  const std::size_t count = children.size();
  const auto childAt = [&](std::size_t i) { return children[m_ReverseArrangement ? count - 1 - i : i]; };
  const auto scaleOf = [&](RectTransform* child) {
    return useScale ? (axis == 0 ? child->localScale().x : child->localScale().y) : 1.0f;
  };

  if (alongOtherAxis) {
    const float inner = size - padding;
    for (std::size_t i = 0; i < count; ++i) {
      RectTransform* child = childAt(i);
      float min, preferred, flexible;
      GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
      const float scale = scaleOf(child);
      const float required = std::clamp(inner, min, std::max(min, flexible > 0 ? size : preferred));
      const float start = GetStartOffset(axis, required * scale);
      if (controlSize) {
        SetChildAlongAxis(child, axis, start, required, scale);
      } else {
        const float offsetInCell = (required - AxisOf(child->sizeDelta(), axis)) * alignment;
        SetChildAlongAxis(child, axis, start + offsetInCell, scale);
      }
    }
    return;
  }

  float pos = static_cast<float>(axis == 0 ? m_Padding.left() : m_Padding.top());
  float flexibleMultiplier = 0;
  const float totalMin = GetTotalMinSize(axis);
  const float totalPreferred = GetTotalPreferredSize(axis);
  const float totalFlexible = GetTotalFlexibleSize(axis);
  const float surplus = size - totalPreferred;
  if (surplus > 0) {
    if (totalFlexible == 0) pos = GetStartOffset(axis, totalPreferred - padding);
    else if (totalFlexible > 0) flexibleMultiplier = surplus / totalFlexible;
  }
  float minMaxLerp = 0;
  if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
  for (std::size_t i = 0; i < count; ++i) {
    RectTransform* child = childAt(i);
    float min, preferred, flexible;
    GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
    const float scale = scaleOf(child);
    const float childSize = Mathf::LerpUnclamped(min, preferred, minMaxLerp) + flexible * flexibleMultiplier;
    if (controlSize) {
      SetChildAlongAxis(child, axis, pos, childSize, scale);
    } else {
      const float offsetInCell = (childSize - AxisOf(child->sizeDelta(), axis)) * alignment;
      SetChildAlongAxis(child, axis, pos + offsetInCell, scale);
    }
    pos += childSize * scale + m_Spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, m_IsVertical);
}
void HorizontalOrVerticalLayoutGroup::CalculateLayoutInputVertical() {
  LayoutGroup::CalculateLayoutInputVertical();
  CalcAlongAxis(1, m_IsVertical);
}
void HorizontalOrVerticalLayoutGroup::SetLayoutHorizontal() {
  CollectChildren();
  SetChildrenAlongAxis(0, m_IsVertical);
}
void HorizontalOrVerticalLayoutGroup::SetLayoutVertical() {
  CollectChildren();
  SetChildrenAlongAxis(1, m_IsVertical);
}

LUMEVA_DERIVED_COMPONENT_DEFINE(HorizontalOrVerticalLayoutGroup, LayoutGroup, "", m_Spacing, m_ChildForceExpandWidth,
                                m_ChildForceExpandHeight, m_ChildControlWidth, m_ChildControlHeight, m_ChildScaleWidth,
                                m_ChildScaleHeight, m_ReverseArrangement);
LUMEVA_DERIVED_COMPONENT_DEFINE(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup, "HorizontalLayoutGroup");
LUMEVA_DERIVED_COMPONENT_DEFINE(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup, "VerticalLayoutGroup");

}  // namespace Engine
