/*
 * Pulses an icon on each beat and sends out its waves in turn. Play records the start and length
 * of the loop and of one wave, and UpdateTime places the tweens from those records and the live
 * time. The tweens are kept stopped and serve only to turn a factor into scale or alpha. Init
 * clears the records and returns to the first wave.
 */
#include "lumeva/live/views/LiveBeatIcon.h"

#include <algorithm>

#include "fenlow/tween/TweenColors.h"
#include "fenlow/tween/TweenTransforms.h"

namespace Lumeva {

void LiveBeatIcon::SetTweensForTesting(std::vector<Fenlow::TweenBase*> loop, std::vector<LiveWaveTween> waves) {
  loopTween.assign(loop.begin(), loop.end());
  timingTween = std::move(waves);
}

void LiveBeatIcon::Awake() {
  // Default tweens are built only where the template supplies none: a pulse that shrinks back to
  // normal size, and waves that grow while they fade.
  if (loopTween.empty() && m_PulseScale > 0.0f) {
    auto* pulse = sceneObject()->AddComponent<Fenlow::TweenScale>();
    pulse->setFrom(Engine::Vector3(m_PulseScale, m_PulseScale, 1.0f));
    pulse->setTo(Engine::Vector3::one());
    pulse->setMethod(Fenlow::Tween::Method::EaseOut);
    loopTween.emplace_back(pulse);
  }
  if (!timingTween.empty()) return;
  for (auto& image : m_WaveImages) {
    if (!image) continue;
    auto* scale = image->sceneObject()->AddComponent<Fenlow::TweenScale>();
    scale->setFrom(Engine::Vector3::one());
    scale->setTo(Engine::Vector3(m_WaveScale, m_WaveScale, 1.0f));
    scale->setMethod(Fenlow::Tween::Method::EaseOut);
    auto* alpha = image->sceneObject()->AddComponent<Fenlow::TweenCanvasRendererAlpha>();
    alpha->setFrom(0.9f);
    alpha->setTo(0.0f);
    // Unplayed waves stay out of sight.
    image->canvasRenderer()->SetAlpha(0.0f);
    timingTween.push_back({scale, alpha});
  }
}

void LiveBeatIcon::Init() {
  for (auto& t : loopTween)
    if (t) t->Stop();
  for (auto& w : timingTween) {
    if (w.scale) w.scale->Stop();
    if (w.alpha) w.alpha->Stop();
  }
  m_Loop = {};
  // One record per wave, at the same index as its tweens.
  m_Waves.assign(timingTween.size(), Running{});
  currentWave = 0;
  m_LastWave = -1;
}

void LiveBeatIcon::Restart(Fenlow::TweenBase* tween, float duration) {
  if (!tween) return;
  // The tween's own frame stepping stays off: the live clock samples it.
  tween->Stop();
  tween->setDurationBase(duration);
  tween->setDurationOffset(0.0f);
  tween->ResetToBeginning();
}

void LiveBeatIcon::Sample(Fenlow::TweenBase* tween, const Running& run, float liveTime) {
  if (!tween || !run.active) return;
  // The factor is the share of the run that has passed: 0.75 s into a wave of 1.5 s gives 0.5. A
  // run without length goes straight to its end.
  tween->setFactor(run.duration > 0.0f ? (liveTime - run.start) / run.duration : 1.0f);
  tween->Sample();
}

void LiveBeatIcon::Play(float bpm) {
  // A tempo of 0 (or less) has no beat length: nothing to pulse to.
  if (!(bpm > 0.0f)) return;
  const float beat = 60.0f / bpm;
  m_Loop = {BeatTime(), beat, true};
  for (auto& t : loopTween) Restart(t.Get(), beat);
  const int waves = WaveCount();
  if (waves == 0) return;
  // Covers a Play without Init, or a changed list of waves, so that the index below stays within
  // m_Waves.
  if (m_Waves.size() != timingTween.size()) m_Waves.assign(timingTween.size(), Running{});
  // The index is left one past the end after the last wave and wraps here, on the next beat.
  if (currentWave < 0 || currentWave >= waves) currentWave = 0;
  // A wave lasts as many beats as there are waves, so it has just finished when its turn comes
  // again: 3 waves at 120 bpm run 1.5 s each and start 0.5 s apart.
  const float duration = beat * static_cast<float>(waves);
  LiveWaveTween& wave = timingTween[static_cast<std::size_t>(currentWave)];
  Restart(wave.alpha.Get(), duration);
  Restart(wave.scale.Get(), duration);
  m_Waves[static_cast<std::size_t>(currentWave)] = {BeatTime(), duration, true};
  m_LastWave = currentWave;
  ++currentWave;
}

void LiveBeatIcon::UpdateTime(float liveTime) {
  for (auto& t : loopTween) Sample(t.Get(), m_Loop, liveTime);
  // Bounded by both lists, as m_Waves stays empty until Init or Play has sized it.
  for (std::size_t i = 0; i < timingTween.size() && i < m_Waves.size(); ++i) {
    Sample(timingTween[i].scale.Get(), m_Waves[i], liveTime);
    Sample(timingTween[i].alpha.Get(), m_Waves[i], liveTime);
  }
}

LUMEVA_DERIVED_COMPONENT_DEFINE(LiveBeatIcon, LiveBeatContent, "Lumeva.LiveBeatIcon", loopTween, timingTween, m_PulseScale,
                                m_WaveImages, m_WaveScale);

}  // namespace Lumeva
