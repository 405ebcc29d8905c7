// The picture cut-in: its animation's events drive the echo and the end; a cancel ends it at
// once and drops the echo; a pause holds it.

#include "lumeva/live/views/TextureCutIn.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Animator.h"
#include "engine/SceneObject.h"
#include "lumeva/live/views/LiveProductions.h"

namespace Lumeva::Scenes::Live {
namespace {

class TextureCutInTest : public ::Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* root = Engine::SceneObject::CreateUI("cutin");
    auto* picture = Engine::SceneObject::CreateUI("picture");
    picture->transform()->SetParent(root->transform(), false);
    picture->SetActive(false);
    image = picture->AddComponent<Engine::Image>();
    root->AddComponent<Engine::Animator>();
    auto* timeline = root->AddComponent<LiveTimeline>();
    LiveTimeline::State state;
    state.m_Name = "CutIn";
    state.m_Length = 1.0f;
    state.m_Events = {{0.5f, "AnimationEvent_NotifyVoid", ""}, {1.0f, "AnimationEvent_NotifyEnd", ""}};
    LiveTimeline::Track track;
    track.m_Graphic = image;
    track.m_Alpha = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.9f, 1.0f}, {1.0f, 0.0f}};
    state.m_Tracks = {track};
    timeline->SetStates({state});
    cutIn = root->AddComponent<TextureCutIn>();
    cutIn->SetForTesting(image, root->AddComponent<Tarsk::AnimatorPlayerLite>());
    cutIn->Init(nullptr);
  }
  void Play() {
    cutIn->Play(nullptr, nullptr, {0, 0}, [this] { ++echoes; });
  }

  Engine::Image* image = nullptr;
  TextureCutIn* cutIn = nullptr;
  int echoes = 0;
};

TEST_F(TextureCutInTest, TheAnimationEchoesOnceAndEnds) {
  EXPECT_TRUE(image->sceneObject()->activeSelf());  // Init shows the children
  Play();
  EXPECT_TRUE(cutIn->IsPlaying());
  EXPECT_FLOAT_EQ(image->color().a, 0.0f);
  cutIn->Step(0.3f);
  EXPECT_FLOAT_EQ(image->color().a, 1.0f);
  EXPECT_EQ(echoes, 0);
  cutIn->Step(0.3f);
  EXPECT_EQ(echoes, 1);
  cutIn->Step(0.5f);
  EXPECT_FALSE(cutIn->IsPlaying());
  EXPECT_EQ(echoes, 1);
}

TEST_F(TextureCutInTest, ACancelEndsAtOnceWithoutTheEchoAndAPauseHolds) {
  Play();
  cutIn->Step(0.3f);
  cutIn->Cancel();
  EXPECT_FALSE(cutIn->IsPlaying());
  cutIn->Step(1.0f);
  EXPECT_EQ(echoes, 0);
  Play();
  cutIn->Pause();
  cutIn->Step(2.0f);
  EXPECT_TRUE(cutIn->IsPlaying());
  EXPECT_EQ(echoes, 0);
  cutIn->Resume();
  cutIn->Step(1.0f);
  EXPECT_FALSE(cutIn->IsPlaying());
  EXPECT_EQ(echoes, 1);
}

// The picture is drawn with the cut-in's own material, its texture at the cut-in's tiling at
// every play; the picture's shared material is left as it was, and the copy goes with the cut-in.
TEST_F(TextureCutInTest, ThePictureHasItsOwnMaterialWithTheCutInsTiling) {
  Engine::Material* instance = cutIn->MaterialInstance();
  ASSERT_NE(instance, nullptr);
  EXPECT_EQ(image->material(), instance);
  EXPECT_FALSE(instance->HasTextureTiling(Engine::Material::kMainTexture));
  instance->setMainTextureOffset({0.5f, 0.5f});
  cutIn->SetTextureTiling({2.0f, 1.0f}, {0.25f, 0.0f});
  Play();
  EXPECT_EQ(instance->mainTextureScale(), (Engine::Vector2{2.0f, 1.0f}));
  EXPECT_EQ(instance->mainTextureOffset(), (Engine::Vector2{0.25f, 0.0f}));
  Engine::Ref<Engine::Material> kept = instance;
  Engine::Object::DestroyImmediate(cutIn->sceneObject());
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Lumeva::Scenes::Live
