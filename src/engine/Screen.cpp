// lumeva: compile alone (its file-local names would clash with another file's in a batch)
#include "engine/Screen.h"

#include "engine/Transform.h"

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

namespace {
struct ScreenState {
  int width = 1920;
  int height = 1080;
  Rect safeArea{0, 0, 1920, 1080};
  float dpi = 96.0f;
};
ScreenState& S() {
  static ScreenState state;
  return state;
}
// Invalidates transforms as SetResolution does, since the size may change back to the default
// here.
System::StaticReset s_screenReset([] {
  S() = ScreenState{};
  Transform::Invalidate();
});
}  // namespace

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }
// Divides as float: 1920 / 1080 gives about 1.78, where integers would give 1.
float Screen::aspect() { return static_cast<float>(S().width) / static_cast<float>(S().height); }
Rect Screen::safeArea() { return S().safeArea; }
Rect Screen::rect() { return {0, 0, static_cast<float>(S().width), static_cast<float>(S().height)}; }

void Screen::SetResolution(int width, int height) {
  if (width <= 0 || height <= 0) throw System::ArgumentOutOfRangeException("Screen size must be positive");
  auto& s = S();
  s.width = width;
  s.height = height;
  // rect() reads the size just stored, so this must follow it. A custom safe area is lost here and
  // has to be set again after a resolution change.
  s.safeArea = rect();
  Transform::Invalidate();
}

void Screen::SetSafeArea(Rect area) {
  if (area.width < 0 || area.height < 0) throw System::ArgumentOutOfRangeException("Safe area size must not be negative");
  S().safeArea = area;
}

float Screen::dpi() { return S().dpi; }

void Screen::SetDpi(float dpi) {
  // Written as a negated test so that NaN is rejected too.
  if (!(dpi > 0)) throw System::ArgumentOutOfRangeException("Screen dpi must be positive");
  S().dpi = dpi;
}

}  // namespace Engine
