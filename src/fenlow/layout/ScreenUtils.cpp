/*
 * Routes the static screen getters through one shared provider, which Current checks for null on
 * each call. Nothing is cached, so a change of provider or of device resolution shows at the next
 * read.
 */
#include "fenlow/layout/ScreenUtils.h"

#include <utility>

#include "engine/Screen.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Fenlow {

namespace {
std::shared_ptr<ScreenUtils::IScreen> ms_Screen = std::make_shared<ScreenUtils::ApplicationScreen>();
// The reset installs a fresh device provider, which also undoes a null left by SetScreen.
System::StaticReset s_screenUtilsReset([] { ms_Screen = std::make_shared<ScreenUtils::ApplicationScreen>(); });
}  // namespace

Engine::Vector2Int ScreenUtils::ApplicationScreen::Resolution() const {
  return {Engine::Screen::width(), Engine::Screen::height()};
}
int ScreenUtils::ApplicationScreen::Width() const { return Engine::Screen::width(); }
int ScreenUtils::ApplicationScreen::Height() const { return Engine::Screen::height(); }
float ScreenUtils::ApplicationScreen::Aspect() const {
  // Both sides are cast before dividing; as integers 1080 / 2400 would be 0.
  return static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height());
}
Engine::Rect ScreenUtils::ApplicationScreen::SafeArea() const { return Engine::Screen::safeArea(); }

void ScreenUtils::SetScreen(std::shared_ptr<IScreen> iScreen) { ms_Screen = std::move(iScreen); }

// The reference stays valid only while the provider is alive, so callers use it at once and do not
// keep it.
const ScreenUtils::IScreen& ScreenUtils::Current() {
  if (!ms_Screen) throw System::NullReferenceException("ScreenUtils has no screen provider.");
  return *ms_Screen;
}

Engine::Vector2Int ScreenUtils::Resolution() { return Current().Resolution(); }
int ScreenUtils::Width() { return Current().Width(); }
int ScreenUtils::Height() { return Current().Height(); }
float ScreenUtils::Aspect() { return Current().Aspect(); }

}  // namespace Fenlow
