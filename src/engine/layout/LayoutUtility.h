#pragma once
// Layout sizes of a rectangle, read from the ILayoutElement components of its object (active
// and enabled ones): per property the element of highest priority with a non-negative value
// decides, the largest value among equals. Missing values read 0; the preferred size is at
// least the minimum size.

#include "engine/Math.h"

namespace Engine {

class RectTransform;
class ILayoutElement;

class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  static float GetMinWidth(const RectTransform* rect) { return GetMinSize(rect, 0); }
  static float GetPreferredWidth(const RectTransform* rect) { return GetPreferredSize(rect, 0); }
  static float GetFlexibleWidth(const RectTransform* rect) { return GetFlexibleSize(rect, 0); }
  static float GetMinHeight(const RectTransform* rect) { return GetMinSize(rect, 1); }
  static float GetPreferredHeight(const RectTransform* rect) { return GetPreferredSize(rect, 1); }
  static float GetFlexibleHeight(const RectTransform* rect) { return GetFlexibleSize(rect, 1); }

  // One property: `read` gives an element's value; `fallback` when no element has one.
  static float GetLayoutProperty(const RectTransform* rect, float (*read)(const ILayoutElement&), float fallback);

  // Sets the size along an axis keeping the anchors (the size delta takes the difference).
  static void SetSizeWithCurrentAnchors(RectTransform* rect, int axis, float size);
};

// Component `axis` (0: x, 1: y) of a vector.
inline float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float AxisOf(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace Engine
