#pragma once
// Screen points against UI rectangles. A null camera means an overlay canvas: screen pixels
// are world units there, looking along +z.

#include "engine/Math.h"

namespace Engine {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  // The point of the rect's plane under `screenPoint`, in the rect's own space; false when
  // the view ray runs parallel to the plane.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  // The same point in world space.
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace Engine
