/*
 * Reads the design size from GameSettings and compares aspects with it: a 4:3 screen on a 16:9
 * design gives an offset of 0.75.
 */
#include "tarsk/screen/ScreenInfo.h"

#include "fenlow/layout/ScreenUtils.h"
#include "tarsk/ids/GameSettings.h"

namespace Tarsk {

float ScreenInfo::GameWidth() { return GameSettings::ScreenSize().x; }
float ScreenInfo::GameHeight() { return GameSettings::ScreenSize().y; }
float ScreenInfo::GameAspect() { return GameWidth() / GameHeight(); }
float ScreenInfo::AspectOffset() { return Fenlow::ScreenUtils::Aspect() / GameAspect(); }

}  // namespace Tarsk
