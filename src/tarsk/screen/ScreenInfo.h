#pragma once
// The game's design screen size (the game settings asset's) and aspect, and how much wider
// than the design the device screen is. Its users are the fit scalers (ScreenFitScalers.h),
// which no shipped screen carries (that header says why), so the client itself does not ask
// for it today.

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
