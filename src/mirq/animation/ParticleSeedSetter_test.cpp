/*
 * Checks that a setter reseeds and restarts its particle system on enabling and on request, and
 * that bad input throws without disturbing the effect. Tests build the object inactive through
 * Make and then activate it where the enable path is wanted.
 */
#include "mirq/animation/ParticleSeedSetter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "EngineFixture.h"

namespace {

using Engine::ParticleSystem;
using Engine::SceneObject;
using Mirq::Animation::ParticleSeedSetter;

class ParticleSeedSetterTest : public Testing::EngineTest {
 protected:
  // An inactive object with a particle system and a seed setter holding `seeds`.
  ParticleSeedSetter* Make(std::vector<std::uint32_t> seeds, bool withParticle = true) {
    object = SceneObject::Create("effect");
    // Inactive until the seeds are set: enabling with an empty list would throw.
    object->SetActive(false);
    if (withParticle) particle = object->AddComponent<ParticleSystem>();
    auto* setter = object->AddComponent<ParticleSeedSetter>();
    setter->setSeedList(std::move(seeds));
    return setter;
  }
  SceneObject* object = nullptr;
  ParticleSystem* particle = nullptr;
};

TEST_F(ParticleSeedSetterTest, SingleSeedIsUsedOnEveryEnable) {
  Make({4242});
  object->SetActive(true);
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_EQ(particle->randomSeed(), 4242u);
  for (int i = 0; i < 3; ++i) {
    object->SetActive(false);
    particle->Stop();
    // 1 is not in the list, so reading 4242 afterwards proves that enabling set the seed again.
    particle->setRandomSeed(1);
    object->SetActive(true);
    EXPECT_EQ(particle->randomSeed(), 4242u);
    EXPECT_TRUE(particle->isPlaying());
  }
}

TEST_F(ParticleSeedSetterTest, RandomSeedsComeFromTheListAndAnIndexPicksOne) {
  const std::vector<std::uint32_t> seeds{11, 22, 33};
  auto* setter = Make(seeds);
  object->SetActive(true);
  std::set<std::uint32_t> seen;
  // With three seeds, the chance that 200 draws miss one is about 3 * (2/3)^200, which is
  // negligible.
  for (int i = 0; i < 200; ++i) {
    setter->SetRandomSeed();
    seen.insert(particle->randomSeed());
  }
  EXPECT_EQ(seen, (std::set<std::uint32_t>{11, 22, 33}));
  setter->SetRandomSeed(1);
  EXPECT_EQ(particle->randomSeed(), 22u);
  EXPECT_TRUE(particle->isPlaying());
}

TEST_F(ParticleSeedSetterTest, MissingPartsAreClearErrorsThatLeaveTheEffectAlone) {
  auto* setter = Make({7});
  object->SetActive(true);
  // The list holds one seed, so 1 is the first index past its end.
  EXPECT_THROW(setter->SetRandomSeed(1), System::ArgumentOutOfRangeException);
  EXPECT_THROW(setter->SetRandomSeed(-2), System::ArgumentOutOfRangeException);
  setter->setSeedList({});
  EXPECT_THROW(setter->SetRandomSeed(), System::ArgumentOutOfRangeException);
  EXPECT_TRUE(particle->isPlaying());
  EXPECT_EQ(particle->randomSeed(), 7u);

  // Make replaces `object` but leaves `particle` on the first effect. The new object stays
  // inactive, so the exception comes from the direct call.
  auto* bare = Make({1}, false);
  EXPECT_THROW(bare->SetRandomSeed(0), System::InvalidOperationException);
}

}  // namespace
