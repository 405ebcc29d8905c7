/*
 * Runs the reset scene frame by frame with the loader left unconstructed at first, so each test
 * decides when the scene's wait can end. The fixture constructs the managers, registers the reset
 * scene and a second scene to leave for, and counts runs of the completion callback. One test then
 * brings the loader up and checks what was reset; the other leaves early and checks that the
 * callback is gone.
 */
#include "lumeva/boot/ResetScene.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/SceneObject.h"
#include "engine/Player.h"
#include "engine/Scenes.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "lumeva/live/loading/LiveLoadingScene.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/data/managers/MngLoginData.h"
#include "tarsk/loader/Loader.h"
#include "tarsk/platform/notification/LocalNotificationManager.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"

namespace {

using Lumeva::ResetScene;

class ResetSceneTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    Tarsk::InputManager::Construct();
    ResetScene::Register();
    Engine::SceneManager::RegisterScene("Other", [](Engine::Scene) { Engine::SceneObject::Create("Other"); });
    // Installed anew for each test, because the scene empties this static action both on
    // completion and when it is left.
    ResetScene::OnResetComplete = System::Action<>([this] { ++continued; });
  }
  void SetUpLoader() {
    Tarsk::Loader::Construct();
    // Bounded at 100 frames, so a loader that does not get ready fails the assertion below instead
    // of hanging the test.
    for (int i = 0; i < 100 && !Tarsk::Loader::IsInit(); ++i) Frames(1);
    ASSERT_TRUE(Tarsk::Loader::IsInit());
  }
  int continued = 0;
};

TEST_F(ResetSceneTest, WaitsForTheLoaderThenResetsAndHandsOnOnce) {
  auto lock = Tarsk::InputManager::Lock();  // left over from the screen that failed
  int pauses = 0;  // the home screen's reminder, which must not outlive the reset
  Tarsk::LocalNotificationManager::SetLocalNotification(System::Action<bool>([&pauses](bool) { ++pauses; }));
  Tarsk::MngLoginData::SetLogin(true);
  Tarsk::Loader::SetAccessType(Tarsk::Loader::AccessMode::Local);
  Engine::SceneObject::Create("LiveLoading")->AddComponent<Lumeva::LiveLoadingScene>();  // a live's loading card
  ASSERT_NE(Lumeva::LiveLoadingScene::Instance(), nullptr);
  Engine::SceneManager::LoadScene("ResetScene");
  Frames(10);
  EXPECT_EQ(continued, 0) << "went on before the loader was set up";
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 1);
  SetUpLoader();
  Frames(10);
  EXPECT_EQ(continued, 1);
  EXPECT_FALSE(static_cast<bool>(ResetScene::OnResetComplete));
  EXPECT_EQ(Tarsk::InputManager::LockCount(), 0);
  EXPECT_EQ(Tarsk::Loader::AccessType(), Tarsk::Loader::AccessMode::Server);
  EXPECT_FALSE(Tarsk::MngLoginData::IsLogin()) << "every manager is reset, the login included";
  EXPECT_EQ(Lumeva::LiveLoadingScene::Instance(), nullptr);
  // A pause and resume would reach the notification callback set above if it were still
  // registered.
  Engine::Player::SetPause(true);
  Engine::Player::SetPause(false);
  EXPECT_EQ(pauses, 0) << "the pause callback is dropped by the reset";
  Frames(10);
  EXPECT_EQ(continued, 1);
}

TEST_F(ResetSceneTest, LeftBeforeItEndsDropsTheContinuation) {
  Engine::SceneManager::LoadScene("ResetScene");
  Frames(3);
  Engine::SceneManager::LoadScene("Other");
  Frames(2);
  EXPECT_FALSE(static_cast<bool>(ResetScene::OnResetComplete));
  // A continuation still waiting for the loader would run now and raise the count.
  SetUpLoader();
  Frames(10);
  EXPECT_EQ(continued, 0);
}

}  // namespace
