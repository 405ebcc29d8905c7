#pragma once
// TapEffect: one touch effect (a burst or a trail). While shown its looping particle systems
// loop; it hides itself once every particle system, with its children, has died out, and is
// then free again for its pool.

#include <vector>

#include "engine/ParticleSystem.h"
#include "engine/templates/ComponentFields.h"
#include "fenlow/runtime/CoroutineShell.h"
#include "fenlow/runtime/FenlowBehaviour.h"

namespace Tarsk {

class TapEffect final : public Fenlow::FenlowBehaviour {
 public:
  // Sets the loop switch of every looping particle system of the effect.
  void SetLoopSettings(bool isLoop);
  void OnEnd() { SetLoopSettings(false); }
  // Hides the effect at once.
  void ForceEnd();

  const std::vector<Engine::Ref<Engine::ParticleSystem>>& ParticleSystems() const { return m_ParticleSystems; }

 protected:
  void Awake() override;
  // Shown: looping on, the particles play and the check for live particles starts.
  void OnEnable() override;
  // Hidden: the check stops and looping is switched off.
  void OnDisable() override;

 private:
  Engine::Coroutine WaitForParticles();

  std::vector<Engine::Ref<Engine::ParticleSystem>> m_ParticleSystems;
  Fenlow::CoroutineShell m_Corutine;
  std::vector<Engine::Ref<Engine::ParticleSystem>> m_LoopParticleSystemList;
  LUMEVA_COMPONENT_DECLARE(TapEffect);
};

}  // namespace Tarsk
