#include "engine/ParticleSystem.h"

#include "engine/Transform.h"
#include "system/Exceptions.h"

namespace Engine {

template <class F>
void ParticleSystem::ForEach(bool withChildren, F&& f) {
  if (!withChildren) {
    f(*this);
    return;
  }
  for (ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true)) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.m_Playing = true;
    p.m_Paused = false;
    p.m_HasParticles = true;
  });
}

void ParticleSystem::Pause(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) {
    p.m_Playing = false;
    p.m_Paused = true;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
  ForEach(withChildren, [stopBehavior](ParticleSystem& p) {
    p.m_Playing = false;
    p.m_Paused = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_HasParticles = false;
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForEach(withChildren, [](ParticleSystem& p) { p.m_HasParticles = false; });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (!withChildren) return m_HasParticles;
  for (const ParticleSystem* p : sceneObject()->GetComponentsInChildren<ParticleSystem>(true))
    if (p->m_HasParticles) return true;
  return false;
}

void ParticleSystem::setRandomSeed(std::uint32_t seed) {
  if (!isStopped()) throw System::InvalidOperationException("The random seed can only be set while the particle system is stopped");
  m_RandomSeed = seed;
}

}  // namespace Engine
