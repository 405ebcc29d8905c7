#pragma once
// One finger on the screen as Input reports it for a frame.

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  // Screen pixels, origin at the lower-left corner.
  Vector2 position;
  // Movement since the previous frame (zero in the frame the touch began).
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
