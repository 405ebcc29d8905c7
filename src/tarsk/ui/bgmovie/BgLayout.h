#pragma once
// What the common background and a screen's own background share: placing helpers, the
// movie's picture on a raw image, and the play-start and play-end visibility of the movie.

#include <cstdint>

#include "engine/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "system/Delegate.h"
#include "tarsk/sound/MoviePlayer.h"

namespace Lumeva::BgLayout {

constexpr float StandardRate = 4.0f / 3.0f;
constexpr float WideRate = 16.0f / 9.0f;
constexpr float WideWidth = 1920;
constexpr float StandardWidth = 1440;
constexpr float CoverWidth = 410;

// The screen's width over its height.
float Aspect();
void SetX(Engine::RectTransform* rt, float x);
void SetActive(Engine::Component* c, bool active);
// Whether the movie row of the id is a standard (4:3) movie.
bool IsStandardMovie(std::uint32_t movieId);
// The width a standard movie covers on a screen of aspect `a`, and the scaler's match mode:
// 1920 on wide screens, the band height times the aspect down to 4:3, the root's width below.
struct Fit {
  float width;
  Engine::CanvasScaler::ScreenMatchMode match;
};
Fit StandardFit(float a, float bandHeight, float rootWidth);
// The movie's current picture on the image, shown while the player is visible.
void ShowMovieTexture(Engine::RawImage* image, const Tarsk::MoviePlayer* player);
// Hidden until it plays: shown at play start, hidden again at play end, with the callers'
// actions after.
void InstallVisibility(Tarsk::MoviePlayer* player, System::Action<> onPlayStart, System::Action<> onPlayEnd);

}  // namespace Lumeva::BgLayout
