#pragma once
// The game's design screen size (the game settings asset's) and aspect, and how much wider
// than the design the device screen is.

namespace Tarsk {

class ScreenInfo {
 public:
  static float GameWidth();
  static float GameHeight();
  // GameWidth / GameHeight.
  static float GameAspect();
  // The device's aspect (Fenlow::ScreenUtils::Aspect) over GameAspect.
  static float AspectOffset();
};

}  // namespace Tarsk
