/*
 * Casts a screen point as a ray onto the plane of a UI rectangle, then moves the hit into the
 * rect's own space, where containment is a plain bounds test even for a rotated rect. Each step
 * passes on the previous one's false and leaves its output unwritten.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/Camera.h"

namespace Engine {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                               const Camera* camera, Vector3& worldPoint) {
  if (rect == nullptr) return false;
  // Starting far back keeps planes near z = 0 ahead of the ray: for an unrotated rect at z = 0,
  // denom is 1, t is 100000 and the hit is (x, y, 0).
  Ray ray{{screenPoint.x, screenPoint.y, -100000.0f}, Vector3::forward()};
  if (camera != nullptr) ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  const Vector3 normal = rect->rotation() * Vector3::forward();
  const float denom = Vector3::Dot(normal, ray.direction);
  // For a plane seen edge-on the division below would blow up.
  if (std::fabs(denom) < 1e-7f) return false;
  const float t = Vector3::Dot(rect->position() - ray.origin, normal) / denom;
  worldPoint = ray.GetPoint(t);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint,
                                                               const Camera* camera, Vector2& localPoint) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
  localPoint = static_cast<Vector2>(rect->InverseTransformPoint(world));
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
  const Rect r = rect->rect();
  // All four edges count as inside.
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (camera == nullptr) return {world.x, world.y};
  return static_cast<Vector2>(camera->WorldToScreenPoint(world));
}

}  // namespace Engine
