#pragma once
// The live's background set: the song's background movie behind the stage, looping particle
// effects from the live start on, and the stage coloured by the song's band (the light parts'
// tints and the colour grading, CameraColorController).
//
// The movie sits on its own canvas area, fitted to the screen by m_BgCanvasScaler's rule (the
// set lies inside the live's canvas, so the area is scaled here as a root canvas would be). A
// movie made for the standard screen (MOVIE_SCREEN_TYPE STANDARD) is drawn 4:3 (x scale 75 of
// the wide 100) and, on a screen no wider than 4:3, covers the screen (Shrink).

#include <cstdint>
#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "lumeva/live/bg/CameraColorController.h"
#include "lumeva/live/views/AbstractLiveBg.h"
#include "lumeva/live/views/BgMoviePlayer.h"

namespace Lumeva::Scenes::Live {

class MovieAndColorChangeLiveBg final : public AbstractLiveBg {
 public:
  static constexpr float StandardRate = 1.3333334f;
  static constexpr float kStandardMovieScaleX = 75.0f;

  void Release() override;
  void Init(const ILiveTime* iLiveTime, Tarsk::LIVE_TYPE liveType, std::shared_ptr<const Tarsk::LiveData> liveData,
            Tarsk::LIVE_LEVEL liveLevel) override;
  void Load(std::int64_t seekTime, System::Action<> onComplete) override;
  void Setup() override;
  void UpdateTime(float elapsedTime) override;
  void Pause() override;
  void Resume() override;
  float GetMovieTime() const override;
  void Stop() override;
  void LiveStart() override;

  BgMoviePlayer* MoviePlayer() const { return m_BgMoviePlayer.Get(); }
  Engine::Graphic* MovieRenderer() const { return m_BgMovieRenderer.Get(); }
  Engine::CanvasScaler* CanvasScaler() const { return m_BgCanvasScaler.Get(); }
  CameraColorController* ColorController() const { return m_ColorController.Get(); }
  const std::vector<Engine::Ref<Engine::ParticleSystem>>& LoopParticles() const { return loopParticles; }
  const std::vector<Engine::Ref<Engine::SceneObject>>& LiveObjects() const { return m_LiveObjects; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The movie's area at the scaler's factor for the screen, under the live canvas's own scale.
  void FitMovieCanvas();

  Engine::Ref<Engine::CanvasScaler> m_BgCanvasScaler;
  Engine::Ref<BgMoviePlayer> m_BgMoviePlayer;
  Engine::Ref<Engine::Graphic> m_BgMovieRenderer;
  Engine::Ref<CameraColorController> m_ColorController;
  std::vector<Engine::Ref<Engine::SceneObject>> m_LiveObjects;
  std::vector<Engine::Ref<Engine::ParticleSystem>> loopParticles;

  bool m_PlayLiveMovie = true;

 public:
  LUMEVA_COMPONENT_DECLARE(MovieAndColorChangeLiveBg);
};

}  // namespace Lumeva::Scenes::Live
