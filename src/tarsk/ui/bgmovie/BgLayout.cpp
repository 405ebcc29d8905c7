/*
 * Stateless helpers that place the movie and band and tie the movie's picture to its player. Most
 * accept null objects and then do nothing, so callers can pass optional template fields unchecked.
 */
#include "tarsk/ui/bgmovie/BgLayout.h"

#include "engine/Screen.h"
#include "engine/SceneObject.h"
#include "tarsk/sound/MovieManager.h"

namespace Lumeva::BgLayout {

float Aspect() {
  // A screen without height counts as 16:9, which avoids dividing by zero.
  return Engine::Screen::height() > 0 ? static_cast<float>(Engine::Screen::width()) / static_cast<float>(Engine::Screen::height())
                                      : WideRate;
}

void SetX(Engine::RectTransform* rt, float x) {
  if (rt) rt->setAnchoredPosition({x, rt->anchoredPosition().y});
}

void SetActive(Engine::Component* c, bool active) {
  if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}

bool IsStandardMovie(std::uint32_t movieId) {
  auto mst = Tarsk::MovieManager::GetMstData(movieId);
  const auto* external = dynamic_cast<const Tarsk::MovieMstData_External*>(mst.get());
  // An unknown id or another kind of row counts as not standard.
  return external && external->ScreenType == Tarsk::MOVIE_SCREEN_TYPE::STANDARD;
}

Fit StandardFit(float a, float bandHeight, float rootWidth) {
  using M = Engine::CanvasScaler::ScreenMatchMode;
  if (a >= WideRate) return {WideWidth, M::Shrink};
  // For example, aspect 1.5 with a band 1080 high gives a width of 1620.
  if (a >= StandardRate) return {bandHeight * a, M::Shrink};
  return {rootWidth, M::Expand};
}

void ShowMovieTexture(Engine::RawImage* image, const Tarsk::MoviePlayer* player) {
  if (!image) return;
  Engine::Texture2D* texture = player ? player->Texture() : nullptr;
  if (image->texture() != texture) image->setTexture(texture);
  // The texture test comes first because player may be null, and then texture is null too.
  image->setEnabled(texture != nullptr && player->IsVisible());
}

void InstallVisibility(Tarsk::MoviePlayer* player, System::Action<> onPlayStart, System::Action<> onPlayEnd) {
  if (!player) return;
  Engine::Ref<Tarsk::MoviePlayer> ref = player;
  player->SetVisible(false);
  player->OnPlayStart = System::Action<>([ref, onPlayStart] {
    // Visibility changes before the caller's action, which therefore sees the new state.
    if (ref) ref->SetVisible(true);
    onPlayStart.Call();
  });
  player->OnPlayEnd = System::Action<>([ref, onPlayEnd] {
    if (ref) ref->SetVisible(false);
    onPlayEnd.Call();
  });
}

}  // namespace Lumeva::BgLayout
