#pragma once
// The easing methods and end styles of tweens.

#include <cstdint>

namespace Fenlow {

class Tween {
 public:
  // Curve applied to the clamped factor t.
  enum class Method : std::int32_t {
    Linear = 0,     // t
    EaseIn = 1,     // 1 - sin(pi/2 * (1 - t))
    EaseOut = 2,    // the same curve as EaseIn
    EaseInOut = 3,  // t - sin(2 pi t) / (2 pi)
    BounceIn = 4,   // bounce(t)
    BounceOut = 5,  // 1 - bounce(1 - t)
  };
  // What a run does at the end of the range.
  enum class Style : std::int32_t {
    Once = 0,      // stops and reports the end
    Loop = 1,      // wraps around to the other end
    PingPong = 2,  // turns back
  };
};

}  // namespace Fenlow
