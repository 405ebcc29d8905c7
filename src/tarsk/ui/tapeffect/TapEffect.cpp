/*
 * Plays an effect's particles whenever its object is shown and hides the object after the last one
 * has died. OnEnable starts that wait as a coroutine. A looping system goes on emitting, so the
 * wait normally ends only after SetLoopSettings(false).
 */
#include "tarsk/ui/tapeffect/TapEffect.h"

namespace Tarsk {

void TapEffect::Awake() {
  // Templates that list no systems take every one below the effect.
  if (m_ParticleSystems.empty())
    for (Engine::ParticleSystem* p : sceneObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
      m_ParticleSystems.emplace_back(p);
  // The looping systems are remembered here, before SetLoopSettings first changes their loop
  // switch; a later look at loop() could miss those already switched off.
  if (!m_LoopParticleSystemList.empty()) return;
  for (const auto& p : m_ParticleSystems)
    if (p && p->loop()) m_LoopParticleSystemList.push_back(p);
}

void TapEffect::SetLoopSettings(bool isLoop) {
  for (const auto& p : m_LoopParticleSystemList)
    if (p) p->setLoop(isLoop);
}

void TapEffect::ForceEnd() { sceneObject()->SetActive(false); }

void TapEffect::OnEnable() {
  SetLoopSettings(true);
  for (const auto& p : m_ParticleSystems)
    if (p) p->Play(false);
  m_Corutine.Dispose();
  ProcessCoroutine(&m_Corutine, WaitForParticles());
}

void TapEffect::OnDisable() {
  m_Corutine.Dispose();
  SetLoopSettings(false);
}

Engine::Coroutine TapEffect::WaitForParticles() {
  for (const auto& p : m_ParticleSystems)
    while (p && p->IsAlive(true)) co_yield nullptr;
  sceneObject()->SetActive(false);
}

LUMEVA_COMPONENT_DEFINE(TapEffect, "Tarsk.TapEffect", m_ParticleSystems);

}  // namespace Tarsk
