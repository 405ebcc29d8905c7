/*
 * Shows either a still picture or a movie on a screen's own background. The load methods switch
 * the two objects on and off, and LoadBgMovie also prepares and places the movie, which stays
 * hidden until PlayBgMovie starts it. Update copies the player's texture to the raw image every
 * frame.
 */
#include "tarsk/ui/bgmovie/BackgroundUI.h"

#include "engine/SceneObject.h"
#include "tarsk/ui/bgmovie/BgLayout.h"
#include "tarsk/ui/bgmovie/CommonBgMovieScene.h"

namespace Tarsk {

namespace L = Lumeva::BgLayout;
using ScreenMatchMode = Engine::CanvasScaler::ScreenMatchMode;

void BackgroundUI::Awake() {
  if (!m_BgMoviePlayer && m_BgMoviePlayerTransform)
    m_BgMoviePlayer = m_BgMoviePlayerTransform->sceneObject()->AddComponent<Tarsk::MoviePlayer>();
}

void BackgroundUI::Update() { L::ShowMovieTexture(m_MovieImage.Get(), m_BgMoviePlayer.Get()); }

void BackgroundUI::OnDestroy() {
  if (m_BgMoviePlayer) m_BgMoviePlayer->Dispose();
}

void BackgroundUI::ShowStill() {
  L::SetActive(m_BgImage.Get(), true);
  L::SetActive(m_BgMoviePlayerTransform.Get(), false);
}

void BackgroundUI::LoadBgImage(const std::string& bgName, Action onLoaded) {
  ShowStill();
  Engine::Ref<BackgroundUI> ref = this;
  Lumeva::CommonBgMovieScene::LoadHomeBg(bgName, System::Action<Engine::Sprite*>([ref, onLoaded](Engine::Sprite* sprite) {
    // Without a sprite the image keeps its former picture. The callback runs even when the screen
    // is gone, so a waiting caller is not left hanging.
    if (ref && ref->m_BgImage && sprite) ref->m_BgImage->setSprite(sprite);
    onLoaded.Call();
  }));
}

// The id is unused: the still image is shown as it is and completion is reported at once.
void BackgroundUI::LoadBgCharacterImage(std::uint32_t, Action onComplete) {
  ShowStill();
  onComplete.Call();
}

void BackgroundUI::LoadBgMovie(std::uint32_t movieId, Action onLoaded) {
  L::SetActive(m_BgImage.Get(), false);
  L::SetActive(m_BgMoviePlayerTransform.Get(), true);
  if (!m_BgMoviePlayer) {
    onLoaded.Call();
    return;
  }
  m_BgMoviePlayer->Initialize();
  SetUpMoviePosition(movieId);
  Engine::Ref<Tarsk::MoviePlayer> player = m_BgMoviePlayer.Get();
  m_BgMoviePlayer->Prepare(movieId, false, Action([player, onLoaded] {
    // Installed before onLoaded, so a caller that starts playback from there already has the
    // handlers that reveal the picture.
    if (player) L::InstallVisibility(player.Get(), nullptr, nullptr);
    onLoaded.Call();
  }));
}

void BackgroundUI::PlayBgMovie() {
  if (m_BgMoviePlayer) m_BgMoviePlayer->Play(0, true);
}

void BackgroundUI::SetUpMoviePosition(std::uint32_t movieId) {
  const float a = L::Aspect();
  // Sizes for a missing band or root are 1080 high and 1920 wide.
  const float bandHeight = m_BlurTransform ? m_BlurTransform->rect().height : 1080.0f;
  const float rootWidth = m_BgRootTransform ? m_BgRootTransform->rect().width : L::WideWidth;
  auto match = [this](ScreenMatchMode m) {
    if (m_CanvasScaler) m_CanvasScaler->setScreenMatchMode(m);
  };
  if (L::IsStandardMovie(movieId)) {
    const auto fit = L::StandardFit(a, bandHeight, rootWidth);
    const float w = fit.width;
    match(fit.match);
    L::SetX(m_BgMoviePlayerTransform.Get(), -240);
    L::SetActive(m_BlurTransform.Get(), true);
    // At 16:9 the width is 1920, so the band sits at 1440 - 1920 - 410 = -890; at 4:3 it is 1440,
    // giving -410.
    L::SetX(m_BlurTransform.Get(), L::StandardWidth - w - L::CoverWidth);
    return;
  }
  if (a > L::WideRate) {
    match(ScreenMatchMode::Expand);
    L::SetActive(m_BlurTransform.Get(), true);
    // On a 2:1 screen with a root 1920 wide this gives 1920 - 1920 - 410 = -410.
    L::SetX(m_BlurTransform.Get(), L::WideWidth - rootWidth - L::CoverWidth);
  } else {
    match(ScreenMatchMode::Shrink);
  }
}

LUMEVA_COMPONENT_DEFINE(BackgroundUI, "Tarsk.BackgroundUI", m_CanvasScaler, m_BgRootTransform, m_BgMoviePlayer,
                        m_BgMoviePlayerTransform, m_MovieImage, m_BgImage, m_BlurTransform);

}  // namespace Tarsk
