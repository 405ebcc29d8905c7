#include "tarsk/screen/ScreenInfo.h"

#include <cmath>

#include "fenlow/layout/ScreenUtils.h"
#include "system/Exceptions.h"
#include "system/Statics.h"
#include "tarsk/screen/GameSettings.h"

namespace Tarsk {

namespace {
constexpr Engine::Vector2 kDefaultScreenSize{1920.0f, 1080.0f};
Engine::Vector2& Size() {
  static Engine::Vector2 size = kDefaultScreenSize;
  return size;
}
System::StaticReset s_reset([] { Size() = kDefaultScreenSize; });
}  // namespace

Engine::Vector2 GameSettings::ScreenSize() { return Size(); }

void GameSettings::SetScreenSize(Engine::Vector2 size) {
  if (!(size.x > 0) || !(size.y > 0) || !std::isfinite(size.x) || !std::isfinite(size.y))
    throw System::ArgumentOutOfRangeException("The design screen size must be positive");
  Size() = size;
}

float ScreenInfo::GameWidth() { return GameSettings::ScreenSize().x; }
float ScreenInfo::GameHeight() { return GameSettings::ScreenSize().y; }
float ScreenInfo::GameAspect() { return GameWidth() / GameHeight(); }
float ScreenInfo::AspectOffset() { return Fenlow::ScreenUtils::Aspect() / GameAspect(); }

}  // namespace Tarsk
