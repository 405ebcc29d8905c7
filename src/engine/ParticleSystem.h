#pragma once
// A headless particle system: the play state and the random seed, no particles to draw.
//
// States: stopped (the start), playing (emitting), paused. Play starts or resumes; Pause
// holds; Stop ends emission at once. Emission also ends after `duration` seconds of game
// time when the system does not loop (switching looping off lets the current cycle end).
// Particles live `startLifetime` seconds after emission ends (IsAlive), unless Clear or a
// stop with StopEmittingAndClear removes them first; a paused system keeps them. The
// operations act on the particle systems in the object's subtree as well when withChildren
// is set (inactive ones too).
//
// Stop action: a system whose action is Disable switches its own object off once it has
// stopped, that is when emission has ended (a stop, or the end of a cycle that does not loop)
// and no particle is left; it is checked at the start of every frame, once per play.

#include <cstdint>

#include "engine/SceneObject.h"
#include "engine/templates/ComponentFields.h"

namespace Engine {

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemStopAction { None = 0, Disable = 1 };

class ParticleSystem final : public Component {
 public:
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);

  // The main module's loop switch, cycle length and particle lifetime (seconds).
  bool loop() const { return m_Loop; }
  void setLoop(bool loop);
  float duration() const { return m_Duration; }
  void setDuration(float seconds) { m_Duration = seconds; }
  float startLifetime() const { return m_StartLifetime; }
  void setStartLifetime(float seconds) { m_StartLifetime = seconds; }
  ParticleSystemStopAction stopAction() const { return m_StopAction; }
  void setStopAction(ParticleSystemStopAction action);

  bool isPlaying() const { return m_Playing; }
  bool isEmitting() const { return m_Playing; }
  bool isPaused() const { return m_Paused; }
  bool isStopped() const { return !m_Playing && !m_Paused; }
  // Whether particles remain (in the subtree's systems too with withChildren).
  bool IsAlive(bool withChildren = true) const;

  std::uint32_t randomSeed() const { return m_RandomSeed; }
  // Only while stopped: InvalidOperationException otherwise.
  void setRandomSeed(std::uint32_t seed);
  // The seed stays as set either way (nothing is drawn that would use it).
  bool useAutoRandomSeed() const { return m_UseAutoRandomSeed; }
  void setUseAutoRandomSeed(bool value) { m_UseAutoRandomSeed = value; }

 private:
  template <class F>
  void ForEach(bool withChildren, F&& f);
  bool HasLiveParticles() const;
  void ShiftByPause();
  void WatchForStop();
  // Runs the stop action of every system whose play has come to its end.
  static void RunStopActions();

  bool m_Playing = false;
  bool m_Paused = false;
  bool m_HasParticles = false;
  bool m_UseAutoRandomSeed = true;
  std::uint32_t m_RandomSeed = 0;
  bool m_StopPending = false;  // played since the stop action last ran
  ParticleSystemStopAction m_StopAction = ParticleSystemStopAction::None;
  bool m_Loop = true;
  float m_Duration = 5.0f;
  float m_StartLifetime = 5.0f;
  double m_StartTime = 0;
  double m_PauseTime = 0;
  double m_EmitEnd = 0;  // when emission ends or ended, in game time; infinite while looping
  LUMEVA_COMPONENT_DECLARE(ParticleSystem);
};

}  // namespace Engine
