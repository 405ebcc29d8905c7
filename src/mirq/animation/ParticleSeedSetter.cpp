/*
 * Restarts an object's particle system with a seed from its list. Awake, OnEnable and the call
 * without an argument all lead to SetRandomSeed(int), which checks everything before it touches
 * the effect. Random picks come from one generator shared by all setters and reseeded by the
 * static reset.
 */
#include "mirq/animation/ParticleSeedSetter.h"

#include <random>

#include "system/Exceptions.h"
#include "system/Statics.h"

namespace Mirq::Animation {

namespace {

std::mt19937& Generator() {
  static std::mt19937 generator{std::random_device{}()};
  return generator;
}
System::StaticReset s_particleSeedSetterReset([] { Generator().seed(std::random_device{}()); });

// Uniform in 0..count-1.
int RandomIndex(std::size_t count) {
  // The count must be at least 1, as 0 - 1 would wrap to the largest size_t; the caller rejects an
  // empty list first.
  std::uniform_int_distribution<std::size_t> distribution(0, count - 1);
  return static_cast<int>(distribution(Generator()));
}

}  // namespace

void ParticleSeedSetter::Awake() {
  m_particle = GetComponent<Engine::ParticleSystem>();
  SetRandomSeed(-1);
}

void ParticleSeedSetter::OnEnable() {
  m_particle = GetComponent<Engine::ParticleSystem>();
  SetRandomSeed(-1);
}

void ParticleSeedSetter::SetRandomSeed() { SetRandomSeed(-1); }

void ParticleSeedSetter::SetRandomSeed(int index) {
  if (!m_particle) m_particle = GetComponent<Engine::ParticleSystem>();
  Engine::ParticleSystem* particle = m_particle.Get();
  if (particle == nullptr) throw System::InvalidOperationException("ParticleSeedSetter needs a ParticleSystem on its object.");
  if (m_seedList.empty()) throw System::ArgumentOutOfRangeException("ParticleSeedSetter has no seed in its list.");
  // Only -1 means random; -2 goes on to the range check and throws.
  if (index == -1) index = RandomIndex(m_seedList.size());
  if (index < 0 || static_cast<std::size_t>(index) >= m_seedList.size())
    throw System::ArgumentOutOfRangeException("Seed index " + std::to_string(index) + " is outside the seed list.");
  particle->Stop();
  particle->setRandomSeed(m_seedList[static_cast<std::size_t>(index)]);
  particle->Play();
}

}  // namespace Mirq::Animation
