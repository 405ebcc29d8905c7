#pragma once
// The shared background of many screens: a scene loaded once and kept across scene loads, with
// a canvas far behind the screens holding a looping movie, a still image and a side blur band
// for very wide screens. Screens ask it to play their movie by key (a movie that already runs
// goes on untouched), to stop, or to show a still picture; the home screen lets it choose
// between the home movie and a home background image.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "fenlow/runtime/FenlowBehaviour.h"
#include "system/Delegate.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/sound/MoviePlayer.h"

namespace Lumeva {

class CommonBgMovieScene final : public Fenlow::FenlowBehaviour, public Tarsk::ISceneType {
 public:
  using Action = System::Action<>;
  static constexpr std::uint32_t DefaultMovieId = 20001006;
  static constexpr float StandardRate = 4.0f / 3.0f;
  static constexpr float WideRate = 16.0f / 9.0f;
  static constexpr float WideWidth = 1920;
  static constexpr float StandardWidth = 1440;
  static constexpr float CoverWidth = 410;

  // What the home screen's choice of background reads (the home background rows, the player's
  // options and picks), and how a home background image by name is loaded.
  struct HomeBackground {
    std::uint32_t systemMovieId = 0, normalMovieId = 0, homeMovieId = 0;
    std::string systemImage, normalImage;
    bool hasSystemRow = false, hasNormalRow = false;
    bool playHomeMovie = true;
    bool hasFavoriteCharacter = false;
  };
  static void SetHomeBackgroundSource(std::function<HomeBackground()> source);
  static void SetHomeBgLoader(std::function<void(const std::string&, System::Action<Engine::Sprite*>)> loader);
  static bool IsHomeBackgroundSourceInstalled();
  static bool IsHomeBgLoaderInstalled();
  // Loads a home background picture by name through that loader (none for an empty name or
  // without a loader), calling back once.
  static void LoadHomeBg(const std::string& imageName, System::Action<Engine::Sprite*> onLoaded);

  Tarsk::SceneType SceneType() const override { return Tarsk::SceneType::CommonBgMovieScene; }

  static void Create(Action onComplete);
  static void Destroy();
  static void Play(std::uint32_t movieId, Action onComplete = nullptr, Action onAddAction = nullptr,
                   Action onPlayStart = nullptr, Action onPlayEnd = nullptr);
  static void PlayFade(std::uint32_t movieId, Action onLoaded, Action onFadeComplete);
  static void PlayKey(const std::string& movieKey, Action onComplete, bool isFade);
  static void Stop(Action onComplete);
  static bool IsPlaying();
  static std::uint32_t GetPrevMovieId();
  static void ChangeBgImageMovie(bool isForceMovie, System::Action<bool> onAddAction, Action onComplete);
  static void SetBg(Engine::Sprite* sprite, Action onComplete);
  static void ResetBg(Action onComplete);
  static void PushCurrentMovie();
  static void PopCurrentMovie(Action onPlayStart);
  static void SetCanvasOrderInLayer(int layerNum);
  static void ResetCanvasOrderInLayer();
  static void FavoriteBandRandomPlay(Tarsk::SceneType sceneType, Action onComplete) { onComplete.Call(); }

  static CommonBgMovieScene* Instance();
  static bool IsInit();
  Tarsk::MoviePlayer* MoviePlayer() const { return m_BgMoviePlayer.Get(); }
  Engine::RectTransform* MovieTransform() const { return m_BgMoviePlayerTransform.Get(); }
  Engine::RectTransform* BlurTransform() const { return m_BlurTransform.Get(); }
  Engine::Image* BgImage() const { return m_BgImage.Get(); }
  Engine::CanvasScaler* Scaler() const { return m_CanvasScaler.Get(); }
  // Places the movie of this id for the screen's aspect (the home movie's placing).
  void SetUpMoviePosition(std::uint32_t movieId);

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StopCore(Action onComplete);
  void ResetLayout();
  void ShowStill(Engine::Sprite* sprite);
  void LoadStill(const std::string& imageName, Action onComplete);
  void SetPlayerActive(bool active);

  Engine::Ref<Engine::Canvas> m_Canvas;
  std::int32_t m_CanvasDefaultLayerNum = -5000;
  Engine::Ref<Tarsk::MoviePlayer> m_BgMoviePlayer;
  Engine::Ref<Engine::CanvasScaler> m_CanvasScaler;
  Engine::Ref<Engine::RectTransform> m_BgRootTransform;
  Engine::Ref<Engine::RectTransform> m_BgMoviePlayerTransform;
  Engine::Ref<Engine::RawImage> m_MovieImage;
  Engine::Ref<Engine::Image> m_BgImage;
  Engine::Ref<Engine::RectTransform> m_BlurTransform;
  std::uint32_t m_PrevMovieId = 0;
  std::uint32_t m_StackMovieId = 0;

 public:
  LUMEVA_COMPONENT_DECLARE(CommonBgMovieScene);
};

}  // namespace Lumeva
