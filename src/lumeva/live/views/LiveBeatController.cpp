/*
 * Derives beat numbers from the live time and hands each new beat to the active contents and the
 * beat particles. Setup picks the icon and resets the count, StartBeat opens the gate, and
 * UpdateTime then does the work of each frame. Since the beat number is computed afresh from the
 * clock and not summed from frame times, errors do not build up.
 */
#include "lumeva/live/views/LiveBeatController.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Lumeva {

void LiveBeatController::SetForTesting(Scenes::Live::MarkerUIBehaviourSettings* lanes, LiveBeatIcon* normal,
                                       LiveBeatIcon* small, std::vector<Engine::ParticleSystem*> loop,
                                       std::vector<Engine::ParticleSystem*> beat) {
  settings = lanes;
  icon = normal;
  iconSmall = small;
  loopParticles.assign(loop.begin(), loop.end());
  beatParticles.assign(beat.begin(), beat.end());
  Awake();
}

void LiveBeatController::Awake() {
  for (auto& p : loopParticles)
    if (p) p->sceneObject()->SetActive(false);
  for (auto& p : beatParticles)
    if (p) p->sceneObject()->SetActive(false);
}

void LiveBeatController::Setup(bool smallIcon, float songStartTime, float bpm, System::Action<> action) {
  m_SongStart = songStartTime;
  m_Bpm = bpm;
  // Below the first beat, number 0, so a beat at the very start of the song is taken.
  m_LastBeat = -1;
  m_BeatCount = 0;
  LiveBeatIcon* chosen = smallIcon ? iconSmall.Get() : icon.Get();
  if (icon) icon->sceneObject()->SetActive(false);
  // Both icons are switched off before the chosen one is switched on, which also covers a change
  // of choice.
  if (iconSmall) iconSmall->sceneObject()->SetActive(false);
  // A second set-up must not hand each beat to the previous icon as well.
  if (m_Chosen) std::erase_if(contents, [&](const Engine::Ref<LiveBeatContent>& c) { return c.Get() == m_Chosen.Get(); });
  m_Chosen = chosen;
  if (chosen) {
    chosen->sceneObject()->SetActive(true);
    contents.emplace_back(chosen);
  }
  // Runs after the chosen icon has joined the list, so it is initialised with the others.
  for (auto& c : contents)
    if (c) c->Init();
  if (chosen && settings && settings->IsInitialized()) {
    const auto& lane = settings->GetLaneSettings(1);
    if (lane.m_start) chosen->transform()->setPosition(lane.m_start->position());
  }
  action.Call();
}

void LiveBeatController::Restart(Engine::ParticleSystem* particles) {
  if (!particles) return;
  particles->sceneObject()->SetActive(true);
  // Clearing the particles left from the last run makes each start look the same, even when beats
  // come faster than the effect ends.
  particles->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  particles->Play(true);
}

void LiveBeatController::StartBeat() {
  started = true;
  for (auto& p : loopParticles) Restart(p.Get());
}

void LiveBeatController::UpdateTime(float liveTime) {
  if (!started) return;
  if (m_Bpm > 0.0f && liveTime >= m_SongStart) {
    const double beatLength = 60.0 / static_cast<double>(m_Bpm);
    // A hair of tolerance so a frame landing exactly on a beat takes it.
    const auto beat = static_cast<long long>(std::floor((static_cast<double>(liveTime) - m_SongStart) / beatLength + 1e-6));
    // Only the newest beat is played when a frame passes several. With the song at 2.0 s and 120
    // bpm, a frame at 5.2 s gives 3.2 / 0.5 = 6.4, so beat 6 is played with the time 5.0, not 5.2.
    if (beat > m_LastBeat) {
      m_LastBeat = beat;
      PlayBeat(m_SongStart + static_cast<float>(static_cast<double>(beat) * beatLength));
    }
  }
  // Comes after the beat, so a content that has just been played is sampled at this frame's time
  // at once.
  for (auto& c : contents)
    if (c && c->isActiveAndEnabled()) c->UpdateTime(liveTime);
}

void LiveBeatController::PlayBeat(float beatTime) {
  ++m_BeatCount;
  m_LastBeatTime = beatTime;
  for (auto& c : contents) {
    if (!c || !c->isActiveAndEnabled()) continue;
    // The time must be set before Play, because a content reads it there through BeatTime().
    c->SetBeatTime(beatTime);
    c->Play(m_Bpm);
  }
  for (auto& p : beatParticles) Restart(p.Get());
  if (OnBeatForTesting) OnBeatForTesting(beatTime);
}

LUMEVA_COMPONENT_DEFINE(LiveBeatController, "Lumeva.LiveBeatController", settings, icon, iconSmall, contents, loopParticles,
                        beatParticles);

}  // namespace Lumeva
