#pragma once
// Restarts the particle system of its object with a seed drawn from a list, when created
// and each time it is enabled, so an effect looks different each time it is shown but
// always like one of the listed seeds. The list is set while the object is still inactive
// (as a template's copy brings it).
//
// No shipped template places it and no client code adds it (its module is linked by its
// tests only): the client's effects keep the seed their template gives them.

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace Mirq::Animation {

class ParticleSeedSetter final : public Engine::Behaviour {
 public:
  const std::vector<std::uint32_t>& seedList() const { return m_seedList; }
  void setSeedList(std::vector<std::uint32_t> seedList) { m_seedList = std::move(seedList); }

  // SetRandomSeed(-1).
  void SetRandomSeed();
  // Fetches the particle system when not yet known, stops it, sets its random seed to
  // m_seedList[index] (index -1: a uniformly random index) and plays it again. Without a
  // particle system on the object it throws InvalidOperationException; with an empty list or
  // another index outside the list ArgumentOutOfRangeException; in both cases before the
  // effect is stopped.
  void SetRandomSeed(int index);

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  std::vector<std::uint32_t> m_seedList;
  [[maybe_unused]] std::int32_t m_setDebugIndex = -1;  // editor preview only
  Engine::Ref<Engine::ParticleSystem> m_particle;
  [[maybe_unused]] bool m_isReset = true;  // editor preview only
};

}  // namespace Mirq::Animation
