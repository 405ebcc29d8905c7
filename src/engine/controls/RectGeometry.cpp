/*
 * Converts screen points to a rectangle's local space and moves a value smoothly towards a target;
 * both functions keep no state of their own.
 */
#include "engine/controls/RectGeometry.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace Engine {

bool ScreenToLocal(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint) {
  // On a null rect `localPoint` is left untouched.
  if (rect == nullptr) return false;
  const Canvas* canvas = Canvas::Of(rect);
  return RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screenPoint,
                                                                  canvas != nullptr ? canvas->eventCamera() : nullptr, localPoint);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps the division below finite for a zero or negative time.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0.0f) == (result > target)) {
    // Moving from 0 to 10, a result of 10.2 becomes 10 and the velocity 0.
    result = target;
    velocity = deltaTime > 0 ? (result - target) / deltaTime : 0.0f;
  }
  return result;
}

}  // namespace Engine
