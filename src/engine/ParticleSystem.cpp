/*
 * Tracks whether a particle system is emitting or still has particles, using game-time stamps
 * instead of simulating particles. Play opens a window from m_StartTime to m_EmitEnd, Stop and
 * setLoop can shorten it, and particles count as alive until m_StartLifetime after its end. A
 * pause leaves the stamps alone, and ShiftByPause moves them on when Play or Stop ends it. Systems
 * with a stop action also join a shared list that a frame-start hook checks.
 */
#include "engine/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/Player.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

namespace {
// Infinity needs no special cases: adding a pause leaves it infinite, and std::min with a real
// time picks that time.
constexpr double kNever = std::numeric_limits<double>::infinity();
double Now() { return Time::time(); }

// The systems with a stop action, checked at the start of every frame.
struct StopActions {
  std::vector<Ref<ParticleSystem>> systems;
  bool hooked = false;
};
StopActions& SA() {
  static StopActions state;
  return state;
}
System::StaticReset s_stopActionsReset([] { SA() = StopActions{}; });
}  // namespace

void ParticleSystem::setStopAction(ParticleSystemStopAction action) {
  m_StopAction = action;
  // A system that is neither playing nor paused is registered by its next Play instead.
  if (m_Playing || m_Paused) WatchForStop();
}

// Copies of a system carry its action but not its place in the list: every play asks again.
void ParticleSystem::WatchForStop() {
  m_StopPending = true;
  if (m_StopAction == ParticleSystemStopAction::None) return;
  auto& sa = SA();
  if (std::find(sa.systems.begin(), sa.systems.end(), Ref<ParticleSystem>(this)) == sa.systems.end())
    sa.systems.emplace_back(this);
  if (!sa.hooked) {
    Player::AddFrameStartHook(System::Action<>(&ParticleSystem::RunStopActions));
    sa.hooked = true;
  }
}

void ParticleSystem::RunStopActions() {
  auto& systems = SA().systems;
  std::erase_if(systems, [](const Ref<ParticleSystem>& p) { return p.Get() == nullptr; });
  // Indexed rather than iterated, so the loop stays valid if SetActive leads to another Play that
  // appends to the list.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    ParticleSystem* p = systems[i].Get();
    if (p == nullptr || !p->m_StopPending || p->m_Paused) continue;
    // Both tests are needed: after Clear there are no live particles, yet emission may still be
    // running.
    if (Now() < p->m_EmitEnd || p->HasLiveParticles()) continue;
    // Cleared before acting, so the action runs once per play and a Play triggered by it can set
    // the flag again.
    p->m_StopPending = false;
    if (p->m_StopAction == ParticleSystemStopAction::Disable) p->sceneObject()->SetActive(false);
  }
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // Resuming keeps the rest of the cycle; otherwise a new cycle starts now, even if one is
    // already running.
    if (p.m_Paused) {
      p.ShiftByPause();
    } else {
      p.m_StartTime = Now();
      p.m_EmitEnd = p.m_Loop ? kNever : p.m_StartTime + p.m_Duration;
    }
    p.m_Playing = true;
    p.m_Paused = false;
    p.m_HasParticles = true;
    p.WatchForStop();
  });
}

void ParticleSystem::setLoop(bool loop) {
  if (loop == m_Loop) return;
  m_Loop = loop;
  if (!m_Playing && !m_Paused) return;
  const double now = m_Paused ? m_PauseTime : Now();  // a paused system's time stands still
  if (loop) {
    // A one-shot whose cycle is already over does not start again; that takes another Play.
    if (now < m_EmitEnd) m_EmitEnd = kNever;
    return;
  }
  // The running cycle ends (at least the first one).
  const double elapsed = now - m_StartTime;
  // Rounds up to the end of the current cycle: 2.3 s into 1 s cycles gives 3, so emission ends 3 s
  // after the start. The minimum of 1 covers a switch at the very start, and a zero duration ends
  // at m_StartTime.
  const double cycles = m_Duration > 0 ? std::max(1.0, std::ceil(elapsed / m_Duration)) : 0.0;
  m_EmitEnd = std::min(m_EmitEnd, m_StartTime + cycles * m_Duration);
}

bool ParticleSystem::HasLiveParticles() const {
  if (!m_HasParticles) return false;
  if (m_Paused) return true;
  // The last particle may be born right at m_EmitEnd. With a 1 s cycle and 0.45 s lifetime the
  // system is alive until 1.45 s after Play.
  return Now() < m_EmitEnd + m_StartLifetime;
}

// Time stood still while paused: the cycle and its end move on by the pause.
void ParticleSystem::ShiftByPause() {
  // Call only while paused, and clear m_Paused afterwards, or the same pause is added twice.
  // Paused at 5 and resumed at 8, an end at 5.5 moves to 8.5.
  const double paused = Now() - m_PauseTime;
  m_StartTime += paused;
  m_EmitEnd += paused;
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    // A repeated Pause keeps the first time, so the whole pause is counted.
    if (!p.m_Paused) p.m_PauseTime = Now();
    p.m_Playing = false;
    p.m_Paused = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [stopBehavior](ParticleSystem& p) {
    // Must come before the end is cut. Paused at 5 with an end at 5.5 and stopped at 8, the end
    // becomes 8.5 and then 8; unshifted it would stay 5.5 and the particles would already have
    // expired.
    if (p.m_Paused) p.ShiftByPause();
    // The minimum keeps an earlier end: a one-shot that finished at 1.0 and is stopped at 1.2 does
    // not gain extra lifetime.
    if (p.m_Playing || p.m_Paused) p.m_EmitEnd = std::min(p.m_EmitEnd, Now());
    p.m_Playing = false;
    p.m_Paused = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_HasParticles = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.m_HasParticles = false; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return HasLiveParticles();
  for (const ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (p->HasLiveParticles()) return true;
  return false;
}

void ParticleSystem::setRandomSeed(std::uint32_t seed) {
  if (!isStopped()) throw System::InvalidOperationException("The random seed can only be set while the particle system is stopped");
  m_RandomSeed = seed;
}

LUMEVA_COMPONENT_DEFINE(ParticleSystem, "ParticleSystem", m_UseAutoRandomSeed, m_RandomSeed, m_Loop, m_Duration,
                        m_StartLifetime);

}  // namespace Engine
