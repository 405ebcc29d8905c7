// Particle lifetimes on game time: emission ends with a stop, with the end of a cycle that
// does not loop, or with the running cycle when looping is switched off; particles then live
// startLifetime seconds.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ParticleSystem.h"
#include "engine/SceneObject.h"

namespace Engine {
namespace {

class ParticleLifetimeTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Frames(1, 0.1);  // the clock starts with the first frame
  }
  ParticleSystem* Make(bool loop, float duration, float lifetime) {
    auto* p = SceneObject::Create("fx")->AddComponent<ParticleSystem>();
    p->setLoop(loop);
    p->setDuration(duration);
    p->setStartLifetime(lifetime);
    return p;
  }
  // Frames of 0.1 s until the system dies; the count, or -1 after 100.
  int FramesUntilDead(const ParticleSystem* p) {
    for (int i = 0; i < 100; ++i) {
      if (!p->IsAlive()) return i;
      Frames(1, 0.1);
    }
    return -1;
  }
};

struct LifetimeCase {
  const char* name;
  bool loop;
  int framesBeforeAction;  // 0.1 s each
  enum Action { None, Stop, LoopOff } action;
  int framesToDie;  // after the action
};

class ParticleLifetimeTableTest : public ParticleLifetimeTest, public ::testing::WithParamInterface<LifetimeCase> {};

TEST_P(ParticleLifetimeTableTest, DiesAfterEmissionPlusLifetime) {
  const LifetimeCase& c = GetParam();
  // Cycles of 1 s, particles living 0.45 s (off the frame grid).
  ParticleSystem* p = Make(c.loop, 1.0f, 0.45f);
  p->Play();
  Frames(c.framesBeforeAction, 0.1);
  if (c.action == LifetimeCase::Stop) p->Stop();
  if (c.action == LifetimeCase::LoopOff) p->setLoop(false);
  EXPECT_EQ(FramesUntilDead(p), c.framesToDie);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParticleLifetimeTableTest,
    ::testing::Values(LifetimeCase{"OneShotEndsWithItsCycle", false, 0, LifetimeCase::None, 15},
                      LifetimeCase{"LoopingLivesOn", true, 0, LifetimeCase::None, -1},
                      LifetimeCase{"StopEndsEmissionAtOnce", true, 3, LifetimeCase::Stop, 5},
                      LifetimeCase{"StopAfterAOneShotEnded", false, 12, LifetimeCase::Stop, 3},
                      LifetimeCase{"LoopOffFinishesTheRunningCycle", true, 23, LifetimeCase::LoopOff, 12},
                      LifetimeCase{"LoopOffInTheFirstCycle", true, 2, LifetimeCase::LoopOff, 13}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleLifetimeTest, PauseKeepsParticlesAndPlayAgainRestarts) {
  ParticleSystem* p = Make(false, 1.0f, 0.45f);
  p->Play();
  Frames(5, 0.1);
  p->Pause();
  Frames(30, 0.1);
  EXPECT_TRUE(p->IsAlive());
  p->Stop();
  EXPECT_EQ(FramesUntilDead(p), 5);
  p->Play();  // a new cycle from now
  EXPECT_EQ(FramesUntilDead(p), 15);
  p->setLoop(true);
  p->Play();
  p->setLoop(true);
  Frames(30, 0.1);
  EXPECT_TRUE(p->IsAlive());

  // Looping switched off while paused: the cycle running at the pause ends after the resume.
  p->Play();
  Frames(5, 0.1);
  p->Pause();
  p->setLoop(false);
  Frames(20, 0.1);
  EXPECT_TRUE(p->IsAlive());
  p->Play();
  EXPECT_EQ(FramesUntilDead(p), 10);  // 0.5 s of the cycle left, then 0.45 s of lifetime
}

TEST_F(ParticleLifetimeTest, StopActionDisablesTheObjectOnceTheSystemHasStopped) {
  ParticleSystem* p = Make(true, 1.0f, 0.45f);
  p->setStopAction(ParticleSystemStopAction::Disable);
  ParticleSystem* plain = Make(false, 1.0f, 0.45f);
  p->Play();
  plain->Play();
  Frames(30, 0.1);
  EXPECT_TRUE(p->sceneObject()->activeSelf());  // still emitting
  EXPECT_TRUE(plain->sceneObject()->activeSelf());  // no stop action
  p->Pause();
  Frames(10, 0.1);
  EXPECT_TRUE(p->sceneObject()->activeSelf());  // paused is not stopped
  p->Stop();
  Frames(4, 0.1);
  EXPECT_TRUE(p->sceneObject()->activeSelf());  // particles still alive
  Frames(2, 0.1);
  EXPECT_FALSE(p->sceneObject()->activeSelf());

  // Once per play: switched on again it stays on until the next play stops.
  p->sceneObject()->SetActive(true);
  Frames(3, 0.1);
  EXPECT_TRUE(p->sceneObject()->activeSelf());
  p->setLoop(false);
  p->Play();
  Frames(14, 0.1);
  EXPECT_TRUE(p->sceneObject()->activeSelf());
  Frames(2, 0.1);
  EXPECT_FALSE(p->sceneObject()->activeSelf());  // the cycle and the lifetime are over

  p->sceneObject()->SetActive(true);
  p->Play();
  p->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  Frames(1, 0.1);
  EXPECT_FALSE(p->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Engine
