/*
 * Reads a layout size from the components of a rectangle's object and writes sizes back as size
 * deltas. The readers for minimum, preferred and flexible size pick a getter by axis and leave the
 * choice between elements to GetLayoutProperty. Nothing is cached here, so a group answers with
 * the totals of its last calculation.
 */
#include "engine/layout/LayoutUtility.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Transform.h"
#include "engine/layout/ILayoutElement.h"

namespace Engine {

float LayoutUtility::GetLayoutProperty(const RectTransform* rect, float (*read)(const ILayoutElement&), float fallback) {
  // Without a rectangle the result is 0, whatever the fallback.
  if (rect == nullptr) return 0.0f;
  float result = fallback;
  int best = -2147483647 - 1;
  bool found = false;
  for (Component* c : rect->sceneObject()->components()) {
    const auto* element = dynamic_cast<const ILayoutElement*>(c);
    if (element == nullptr) continue;
    if (const auto* b = dynamic_cast<const Behaviour*>(c); b != nullptr && !b->isActiveAndEnabled()) continue;
    const int priority = element->layoutPriority();
    if (found && priority < best) continue;
    const float value = read(*element);
    // Skipped before it can claim the priority: if priority 2 gives -1 and priority 1 gives 90,
    // the result is 90.
    if (value < 0) continue;
    if (!found || priority > best) {
      result = value;
      best = priority;
      found = true;
    } else if (value > result) {
      result = value;
    }
  }
  return result;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float preferred = axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                                    : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : GetLayoutProperty(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

void LayoutUtility::SetSizeWithCurrentAnchors(RectTransform* rect, int axis, float size) {
  const Vector2 parentSize = rect->parentRect().size();
  Vector2 delta = rect->sizeDelta();
  // A rectangle's size is its delta plus the parent's size times the anchor span. For size 80 in a
  // parent of 200 with anchors 0 and 0.5, the delta is 80 - 100 = -20.
  AxisOf(delta, axis) = size - AxisOf(parentSize, axis) * (AxisOf(rect->anchorMax(), axis) - AxisOf(rect->anchorMin(), axis));
  rect->setSizeDelta(delta);
}

}  // namespace Engine
