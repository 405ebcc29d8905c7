/*
 * Takes the main UI scene through its real path of Register, Create and Destroy, with the
 * templates read from the build folder. The tests step frames until the scene reports itself
 * ready, then check who was answered and which instance is live.
 */
#include "lumeva/boot/MainUIScene.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Scenes.h"
#include "engine/templates/SceneTemplate.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/system/InputManager.h"

namespace {

using Lumeva::MainUIScene;

class MainUISceneTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    // The scene's builder loads its templates through this source, so it has to be set before a
    // Create loads the scene.
    Engine::SceneTemplate::SetSource(Engine::SceneTemplate::FolderSource(LUMEVA_BOOT_BUILT));
    MainUIScene::Register();
  }
};

TEST_F(MainUISceneTest, TwoCreatesLoadOnceAndAnswerBoth) {
  int first = 0, second = 0;
  MainUIScene::Create(System::Action<>([&first] { ++first; }));
  MainUIScene::Create(System::Action<>([&second] { ++second; }));
  EXPECT_TRUE(MainUIScene::IsBooting());
  // The limit of 30 frames turns a load that never finishes into a failed assertion instead of an
  // endless loop.
  for (int i = 0; i < 30 && !MainUIScene::IsInit(); ++i) Frames(1);
  ASSERT_TRUE(MainUIScene::IsInit());
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  MainUIScene* scene = MainUIScene::MsInstance();
  ASSERT_NE(scene, nullptr);
  int third = 0;
  MainUIScene::Create(System::Action<>([&third] { ++third; }));
  EXPECT_EQ(third, 1) << "answered at once once ready";
  // The same instance as before shows that the third call did not load another scene.
  EXPECT_EQ(MainUIScene::MsInstance(), scene);
}

TEST_F(MainUISceneTest, CreateAfterDestroyLoadsAgain) {
  int overlaysRemoved = 0;
  MainUIScene::SetOverlayRemoval(System::Action<>([&overlaysRemoved] { ++overlaysRemoved; }));
  MainUIScene::Create(nullptr);
  for (int i = 0; i < 30 && !MainUIScene::IsInit(); ++i) Frames(1);
  ASSERT_TRUE(MainUIScene::IsInit());
  MainUIScene::Destroy();
  EXPECT_EQ(overlaysRemoved, 1) << "the stamina recovery overlay goes with the main UI";
  Frames(1);
  EXPECT_FALSE(MainUIScene::IsInit());
  EXPECT_EQ(MainUIScene::MsInstance(), nullptr);
  MainUIScene::SetBgButton(true, nullptr);  // nothing to show: no crash
  int done = 0;
  MainUIScene::Create(System::Action<>([&done] { ++done; }));
  for (int i = 0; i < 30 && !MainUIScene::IsInit(); ++i) Frames(1);
  EXPECT_EQ(done, 1);
  EXPECT_NE(MainUIScene::MsInstance(), nullptr);
  // This time a scene is live, so the call gets as far as the button object.
  MainUIScene::SetBgButton(true, nullptr);
  Frames(1);
}

}  // namespace
