#pragma once
// The design screen size of the game settings asset: the size in UI units the screens are
// laid out for. The settings loader sets it; (1920, 1080) until then.

#include "engine/Math.h"

namespace Tarsk {

class GameSettings {
 public:
  static Engine::Vector2 ScreenSize();
  // Both sizes must be positive (ArgumentOutOfRangeException otherwise).
  static void SetScreenSize(Engine::Vector2 size);
};

}  // namespace Tarsk
