#pragma once
// Screen points in the space of UI rectangles.

#include "engine/Math.h"

namespace Engine {

class RectTransform;

// The screen point (pixels, lower-left origin) in `rect`'s own space, as the camera of the
// rect's canvas sees it (none for an overlay). False when the point's ray misses the rect's plane.
bool ScreenToLocal(const RectTransform* rect, Vector2 screenPoint, Vector2& localPoint);

// One coordinate of a vector: 0 is x, 1 is y.
inline float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
inline float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The direction in which a slider or scroll bar grows.
enum class FillDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
inline int AxisOf(FillDirection d) { return d == FillDirection::LeftToRight || d == FillDirection::RightToLeft ? 0 : 1; }
inline bool IsReversed(FillDirection d) { return d == FillDirection::RightToLeft || d == FillDirection::TopToBottom; }

// A spring that reaches `target` in about `smoothTime` seconds without overshooting; keeps
// its speed in `velocity` between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

}  // namespace Engine
