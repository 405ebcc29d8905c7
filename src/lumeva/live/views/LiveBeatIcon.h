#pragma once
// The beat icon at the head of the lanes: its loop tweens replay over one beat on every beat,
// and its waves (a scale and an alpha tween each) are taken one per beat in turn, each running
// over as many beats as there are waves, so they overlap. The tweens are sampled on the live's
// clock from the beat's time, never advanced by the frame time.

#include <vector>

#include "engine/templates/ComponentFields.h"
#include "engine/ui/Image.h"
#include "fenlow/tween/TweenBase.h"
#include "lumeva/live/views/LiveBeatContent.h"

namespace Lumeva {

class LiveBeatIcon : public LiveBeatContent {
 public:
  struct LiveWaveTween {
    Engine::Ref<Fenlow::TweenBase> scale;
    Engine::Ref<Fenlow::TweenBase> alpha;
    LUMEVA_STRUCT_FIELDS(LiveWaveTween, scale, alpha);
  };

  void Init() override;
  void Play(float bpm) override;
  void UpdateTime(float liveTime) override;

  int CurrentWave() const { return currentWave; }
  int WaveCount() const { return static_cast<int>(timingTween.size()); }
  // The wave last started (-1 before the first beat).
  int LastWave() const { return m_LastWave; }
  void SetTweensForTesting(std::vector<Fenlow::TweenBase*> loop, std::vector<LiveWaveTween> waves);

 protected:
  // Without tweens set, builds them from the settings below: a pulse of the icon from
  // m_PulseScale back to 1 over each beat, and per wave image a ring that grows from 1 to
  // m_WaveScale while fading out.
  void Awake() override;

 private:
  struct Running {
    float start = 0.0f;
    float duration = 0.0f;
    bool active = false;
  };
  static void Restart(Fenlow::TweenBase* tween, float duration);
  static void Sample(Fenlow::TweenBase* tween, const Running& run, float liveTime);

  std::vector<Engine::Ref<Fenlow::TweenBase>> loopTween;
  std::vector<LiveWaveTween> timingTween;
  int currentWave = 0;
  float m_PulseScale = 0.0f;
  std::vector<Engine::Ref<Engine::Image>> m_WaveImages;
  float m_WaveScale = 2.0f;
  int m_LastWave = -1;
  Running m_Loop;
  std::vector<Running> m_Waves;

 public:
  LUMEVA_COMPONENT_DECLARE(LiveBeatIcon);
};

}  // namespace Lumeva
