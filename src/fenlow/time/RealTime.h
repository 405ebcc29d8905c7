#pragma once
// The engine's unscaled clock, in seconds.

#include "engine/Time.h"

namespace Fenlow {

class RealTime {
 public:
  // Unscaled time of the last frame.
  static float deltaTime() { return Engine::Time::unscaledDeltaTime(); }
  // Unscaled fixed-step length.
  static float fixedDeltaTime() { return Engine::Time::fixedUnscaledDeltaTime(); }
  // Unscaled time at the current fixed step.
  static float fixedTime() { return Engine::Time::fixedUnscaledTime(); }
  // Unscaled time since the first frame.
  static float time() { return Engine::Time::unscaledTime(); }
  // Real time since start-up.
  static float timeSinceStartup() { return Engine::Time::realtimeSinceStartup(); }
};

}  // namespace Fenlow
