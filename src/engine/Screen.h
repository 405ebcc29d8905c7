#pragma once
// The screen: size in pixels, aspect and safe area. Headless: the size is whatever was set
// last (1920 x 1080 at start); the safe area follows a size change as the whole screen
// until it is set on its own.

#include "engine/Math.h"

namespace Engine {

class Screen {
 public:
  static int width();
  static int height();
  // Width over height.
  static float aspect();
  static Rect safeArea();
  // The screen as a rectangle (0, 0, width, height): the parent rect of top-level UI.
  static Rect rect();

  // Both sizes must be positive (ArgumentOutOfRangeException otherwise).
  static void SetResolution(int width, int height);
  // A negative width or height is an ArgumentOutOfRangeException.
  static void SetSafeArea(Rect area);

  // Dots per inch of the display (96 until set); a value that is not positive is an
  // ArgumentOutOfRangeException.
  static float dpi();
  static void SetDpi(float dpi);
};

}  // namespace Engine
