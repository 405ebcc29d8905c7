/*
 * Checks that scene types are registered from a folder of JSON templates and can then be pushed
 * through the scene controller. Each test fills a scenes folder under root, calls RegisterScenes
 * on it, pushes scenes with a callback that counts completions, and lets Settle run frames until
 * the switch is over. The number of logged errors then tells a clean registration from one with a
 * broken template.
 */
#include "tarsk/scene/SceneRegistry.h"

#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/scene/SceneName.h"
#include "tarsk/system/InputManager.h"

namespace {

using Tarsk::SceneController;
using Tarsk::SceneType;

class SceneRegistryTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    Frames(1);
  }
  // The loop stops after 100 frames, so a switch that hangs shows up as failed expectations and
  // not as an endless test. Both conditions must clear, as input can still be locked when
  // IsSwitching is already false.
  void Settle() {
    for (int i = 0; i < 100 && (SceneController::IsSwitching() || Tarsk::InputManager::LockCount() > 0); ++i) Frames(1);
    Frames(2);
  }
};

TEST_F(SceneRegistryTest, EveryTypeCanBePushedAsATemplateOrAnEmptyScreen) {
  // The shipped empty scene's template; the features' screens name components this program
  // does not link (the client's component test loads every shipped template).
  const auto folder = root / "scenes";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::filesystem::path(LUMEVA_SCENE_TEMPLATES) / "EmptyScene.json", folder / "EmptyScene.json");
  Tarsk::SceneRegistry::RegisterScenes(folder);
  EXPECT_TRUE(Tarsk::SceneRegistry::HasScreen(SceneType::EmptyScene));
  // Only EmptyScene.json was copied, so the shop has no template, yet the loop below expects its
  // name to be registered as well.
  EXPECT_FALSE(Tarsk::SceneRegistry::HasScreen(SceneType::ShopScene));
  for (int i = 0; i < Tarsk::kSceneTypeCount; ++i)
    EXPECT_TRUE(Engine::SceneManager::IsRegistered(Tarsk::SceneName::GetSceneName(static_cast<SceneType>(i)))) << i;
  int done = 0;
  // Home goes through the empty scene's template first.
  SceneController::CleanPushSceneSingle(SceneType::HomeScene, {}, [&] { ++done; });
  Settle();
  SceneController::PushSceneAdditive(SceneType::ShopScene, {}, [&] { ++done; });
  Settle();
  EXPECT_EQ(done, 2);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::ShopScene);
  EXPECT_TRUE(Tarsk::SceneTypeExtensions::IsValid(SceneType::HomeScene));
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

TEST_F(SceneRegistryTest, BrokenTemplateStillGivesAScreen) {
  const auto folder = root / "scenes";
  std::filesystem::create_directories(folder);
  // The JSON itself is well formed and only the component type is unknown. The push must still
  // complete, with one logged error.
  std::ofstream(folder / "ShopScene.json") << "{\"components\": [{\"type\": \"NoSuchComponent\"}]}";
  Tarsk::SceneRegistry::RegisterScenes(folder);
  int done = 0;
  SceneController::CleanPushSceneAdditive(SceneType::ShopScene, {}, [&] { ++done; });
  Settle();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::ShopScene);
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
}

}  // namespace
