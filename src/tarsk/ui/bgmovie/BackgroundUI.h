#pragma once
// A screen's own background with the layout rules of the common background: a movie or a
// still picture, with the side blur band. Placing differs from the common background: a
// standard movie always sits at x = -240 with the band shown.

#include <cstdint>
#include <string>

#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/sound/MoviePlayer.h"

namespace Tarsk {

class BackgroundUI final : public Fenlow::FenlowBehaviour {
 public:
  using Action = System::Action<>;

  // Loads the still picture by name (the home background loader) and shows it as it is.
  void LoadBgImage(const std::string& bgName, Action onLoaded);
  void LoadBgCharacterImage(std::uint32_t characterId, Action onComplete);
  void LoadBgMovie(std::uint32_t movieId, Action onLoaded);
  void PlayBgMovie();
  void SetUpMoviePosition(std::uint32_t movieId);

  Tarsk::MoviePlayer* MoviePlayer() const { return m_BgMoviePlayer.Get(); }
  Engine::RectTransform* MovieTransform() const { return m_BgMoviePlayerTransform.Get(); }
  Engine::RectTransform* BlurTransform() const { return m_BlurTransform.Get(); }
  Engine::Image* BgImage() const { return m_BgImage.Get(); }
  Engine::CanvasScaler* Scaler() const { return m_CanvasScaler.Get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowStill();

  Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
  Engine::Ref<Engine::RectTransform> m_BgRootTransform;
  Engine::Ref<Tarsk::MoviePlayer> m_BgMoviePlayer;
  Engine::Ref<Engine::RectTransform> m_BgMoviePlayerTransform;
  Engine::Ref<Engine::RawImage> m_MovieImage;
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::RectTransform> m_BlurTransform;

 public:
  LUMEVA_COMPONENT_DECLARE(BackgroundUI);
};

}  // namespace Tarsk
