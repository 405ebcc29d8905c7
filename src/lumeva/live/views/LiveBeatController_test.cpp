// The beat controller and the beat icon: beats fall on the song's beat grid read from the live
// clock (also across a pause), only the chosen icon takes them, and the waves cycle in bounds.

#include <gtest/gtest.h>

#include <vector>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "fenlow/runtime/RoutineManager.h"
#include "fenlow/tween/TweenTransforms.h"
#include "lumeva/live/views/LiveBeatController.h"

namespace Lumeva {
namespace {

class LiveBeatTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
  }

  LiveBeatIcon* MakeIcon(const char* name, int waves) {
    auto* object = Engine::SceneObject::Create(name);
    auto* icon = object->AddComponent<LiveBeatIcon>();
    auto* loop = Engine::SceneObject::Create("loop")->AddComponent<Fenlow::TweenScale>();
    loop->setFrom(Engine::Vector3::one());
    loop->setTo(Engine::Vector3::one() * 2.0f);
    std::vector<LiveBeatIcon::LiveWaveTween> list;
    for (int i = 0; i < waves; ++i) {
      auto* scale = Engine::SceneObject::Create("wave")->AddComponent<Fenlow::TweenScale>();
      scale->setFrom(Engine::Vector3::zero());
      scale->setTo(Engine::Vector3::one());
      list.push_back({scale, scale});
      waveTweens.push_back(scale);
    }
    icon->SetTweensForTesting({loop}, list);
    return icon;
  }

  LiveBeatController* MakeController(LiveBeatIcon* normal, LiveBeatIcon* small) {
    auto* controller = Engine::SceneObject::Create("beat")->AddComponent<LiveBeatController>();
    controller->SetForTesting(nullptr, normal, small, {}, {});
    controller->OnBeatForTesting = [this](float t) { beats.push_back(t); };
    return controller;
  }

  std::vector<float> beats;
  std::vector<Fenlow::TweenScale*> waveTweens;
};

TEST_F(LiveBeatTest, BeatsFallOnTheSongGridFromTheClockAndNotBeforeStart) {
  auto* icon = MakeIcon("icon", 3);
  auto* controller = MakeController(icon, MakeIcon("small", 3));
  bool done = false;
  controller->Setup(false, 2.0f, 120.0f, [&] { done = true; });
  EXPECT_TRUE(done);
  // Beats that arrive before the start are dropped.
  controller->UpdateTime(2.6f);
  EXPECT_TRUE(beats.empty());
  controller->StartBeat();
  // Frames of uneven length, a pause from 3.2 s of live time (the clock stands still) and a
  // resume: the beats stay on 2.0 + k * 0.5.
  const float times[] = {2.7f, 2.95f, 3.0f, 3.1f, 3.2f, 3.2f, 3.2f, 3.2f, 3.49f, 3.5f, 3.51f, 5.2f};
  for (float t : times) controller->UpdateTime(t);
  const std::vector<float> expected = {2.5f, 3.0f, 3.5f, 5.0f};
  ASSERT_EQ(beats.size(), expected.size());
  for (std::size_t i = 0; i < beats.size(); ++i) EXPECT_FLOAT_EQ(beats[i], expected[i]) << i;
}

TEST_F(LiveBeatTest, LoopParticlesRunFromTheStartAndBeatParticlesRestartOnEachBeat) {
  auto* loop = Engine::SceneObject::Create("loop")->AddComponent<Engine::ParticleSystem>();
  auto* beat = Engine::SceneObject::Create("beat")->AddComponent<Engine::ParticleSystem>();
  auto* controller = Engine::SceneObject::Create("controller")->AddComponent<LiveBeatController>();
  controller->SetForTesting(nullptr, MakeIcon("icon", 1), nullptr, {loop}, {beat});
  EXPECT_FALSE(loop->sceneObject()->activeSelf());
  EXPECT_FALSE(beat->sceneObject()->activeSelf());
  controller->Setup(false, 0.0f, 120.0f, nullptr);
  controller->UpdateTime(0.2f);
  EXPECT_FALSE(loop->sceneObject()->activeSelf());  // not before the start
  controller->StartBeat();
  EXPECT_TRUE(loop->sceneObject()->activeSelf());
  EXPECT_TRUE(loop->isPlaying());
  EXPECT_FALSE(beat->sceneObject()->activeSelf());
  controller->UpdateTime(0.5f);
  EXPECT_TRUE(beat->sceneObject()->activeSelf());
  EXPECT_TRUE(beat->isPlaying());
  beat->Stop();
  controller->UpdateTime(0.7f);  // between beats
  EXPECT_FALSE(beat->isPlaying());
  controller->UpdateTime(1.0f);
  EXPECT_TRUE(beat->isPlaying());
}

TEST_F(LiveBeatTest, NoTempoGivesNoBeats) {
  auto* controller = MakeController(MakeIcon("icon", 1), nullptr);
  controller->Setup(false, 0.0f, 0.0f, nullptr);
  controller->StartBeat();
  for (float t = 0.0f; t < 3.0f; t += 0.1f) controller->UpdateTime(t);
  EXPECT_TRUE(beats.empty());
}

TEST_F(LiveBeatTest, OnlyTheChosenIconIsActiveAndTakesBeats) {
  auto* normal = MakeIcon("icon", 2);
  auto* small = MakeIcon("small", 2);
  auto* controller = MakeController(normal, small);
  controller->Setup(true, 0.0f, 60.0f, nullptr);
  EXPECT_FALSE(normal->sceneObject()->activeSelf());
  EXPECT_TRUE(small->sceneObject()->activeSelf());
  EXPECT_EQ(controller->ChosenIcon(), small);
  controller->StartBeat();
  controller->UpdateTime(0.0f);
  EXPECT_EQ(small->LastWave(), 0);
  EXPECT_EQ(normal->LastWave(), -1);
  // A second set-up with the normal icon leaves the small one out of the beats.
  controller->Setup(false, 0.0f, 60.0f, nullptr);
  controller->UpdateTime(1.0f);
  EXPECT_EQ(normal->LastWave(), 0);
  EXPECT_EQ(small->CurrentWave(), 1);  // took the first beat only
}

TEST_F(LiveBeatTest, WavesCycleInBoundsAndLastAsManyBeatsAsThereAreWaves) {
  struct Case {
    int waves;
    std::vector<int> order;
  };
  for (const Case& c : {Case{3, {0, 1, 2, 0, 1}}, Case{1, {0, 0, 0}}, Case{0, {-1, -1}}}) {
    auto* icon = MakeIcon("icon", c.waves);
    icon->Init();
    std::vector<int> order;
    float t = 0.0f;
    for (std::size_t i = 0; i < c.order.size(); ++i, t += 0.5f) {
      icon->SetBeatTime(t);
      icon->Play(120.0f);
      order.push_back(icon->LastWave());
      EXPECT_GE(icon->CurrentWave(), 0);
      EXPECT_LE(icon->CurrentWave(), icon->WaveCount());
    }
    EXPECT_EQ(order, c.order) << c.waves << " waves";
  }
  // At 120 bpm: the loop tween lasts 0.5 s, each of 3 waves 1.5 s, sampled on the clock.
  waveTweens.clear();
  auto* icon = MakeIcon("icon", 3);
  icon->Init();
  icon->SetBeatTime(10.0f);
  icon->Play(120.0f);
  EXPECT_FLOAT_EQ(waveTweens[0]->Duration(), 1.5f);
  // Frames pass without moving the clock: the tween stands where the clock put it.
  icon->UpdateTime(10.75f);
  Frames(30);
  icon->UpdateTime(10.75f);
  EXPECT_NEAR(waveTweens[0]->transform()->localScale().x, 0.5f, 1e-4f);
  icon->Play(0.0f);  // no tempo: ignored
  EXPECT_EQ(icon->CurrentWave(), 1);
}

}  // namespace
}  // namespace Lumeva
