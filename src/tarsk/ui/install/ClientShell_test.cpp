/*
 * Installs the shell on the built UI files and runs frames until the first scene has settled. The
 * tests cover the normal start with a change of screen, a repeated install, a missing dialog
 * template and a missing database. They tell failures apart by the number of error logs, so an
 * unexpected error fails a test even when the shell comes up.
 */
#include "tarsk/ui/install/ClientShell.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "fenlow/runtime/CoroutineManager.h"
#include "fenlow/runtime/RoutineManager.h"
#include "tarsk/masterdata/Loader.h"
#include "tarsk/scene/SceneBase.h"
#include "tarsk/scene/SceneController.h"
#include "tarsk/system/InputManager.h"
#include "tarsk/ui/dialog/ShortMessageDialog.h"
#include "tarsk/ui/dialog/SystemDialog.h"
#include "tarsk/ui/dialog/UIController.h"
#include "tarsk/ui/notice/NoticeManager.h"

namespace {

using namespace Tarsk;

class ClientShellTest : public Testing::EngineTest {
 protected:
  // The managers are constructed before any test calls Install. Content, resources and templates
  // share one folder, while scene templates have their own.
  void SetUp() override {
    EngineTest::SetUp();
    Fenlow::RoutineManager::Construct();
    Fenlow::CoroutineManager::Construct();
    InputManager::Construct();
    Loader::SetContentRoot(LUMEVA_UI_BUILT);
    Engine::Application::SetResourcesPath(LUMEVA_UI_BUILT);  // the art
    settings.templateFolder = LUMEVA_UI_BUILT;
    settings.sceneFolder = LUMEVA_SCENE_TEMPLATES;
    Frames(1);
  }
  void Settle() {
    // Waits for the callback, the scene switch and the input locks, but for 200 frames at most. It
    // gives up without failing, which is why the tests check calls themselves. After the first
    // callback only the switch and the locks are waited for.
    for (int i = 0; i < 200 && (calls == 0 || SceneController::IsSwitching() || InputManager::LockCount() > 0); ++i) Frames(1);
    Frames(2);
  }
  // Reads settings at the time of the call, so a test changes them first. The callback keeps a
  // count and the latest scene, which lets a test see a second answer.
  void Install() {
    ClientShell::Install(settings, [this](SceneBase* scene) {
      ++calls;
      first = scene;
    });
  }
  ClientShellSettings settings;
  int calls = 0;
  SceneBase* first = nullptr;
};

TEST_F(ClientShellTest, InstallsTheShellAndPushesTheFirstSceneWithItsDialogStack) {
  settings.firstScene = SceneType::TitleScene;
  Install();
  Settle();
  ASSERT_EQ(calls, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->SceneType(), SceneType::TitleScene);
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::TitleScene);

  Engine::Canvas* root = ClientShell::RootCanvas();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root->GetComponentInChildren<NoticeManager>(), nullptr);
  EXPECT_EQ(NoticeManager::Instance(), root->GetComponentInChildren<NoticeManager>());
  SystemDialogObject* system = SystemDialog::Object();
  ASSERT_NE(system, nullptr);
  // The dialog is still inactive here, so the search is told to include inactive objects.
  EXPECT_EQ(system->GetComponentInParent<Engine::Canvas>(true), root);
  // A Ref turns false once its object is destroyed, so it can be tested later where the plain
  // pointer could not.
  const Engine::Ref<SystemDialogObject> systemRef(system);

  // The screen's dialog stack comes from the shipped canvas and database.
  UIController* controller = UIController::Instance();
  ASSERT_NE(controller, nullptr);
  auto* scaler = controller->GetComponent<Engine::CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->screenMatchMode(), Engine::CanvasScaler::ScreenMatchMode::Expand);
  ASSERT_NE(UIDB::Inctance(), nullptr);
  for (const char* name : {"ShortMessageDialog", "SimpleDialog", "SimpleCardDialog", "BluetoothNotificationDialog"})
    EXPECT_NE(UIDB::Inctance()->Find(name), nullptr) << name;
  auto* toast = UIController::OpenUI<ShortMessageDialog>("", false);
  ASSERT_NE(toast, nullptr);
  EXPECT_EQ(toast->transform()->parent(), controller->MainCanvas()->transform());
  // Both references are taken before the screen changes, as the toast and its controller are
  // expected to go with the old screen.
  const Engine::Ref<ShortMessageDialog> toastRef(toast);
  const Engine::Ref<UIController> controllerRef(controller);

  // The next screen gets a fresh dialog stack; the root canvas stays. (An empty screen: the
  // features' screens name components this program does not link.)
  SceneController::PushSceneSingle(SceneType::StampScene);
  Settle();
  EXPECT_EQ(SceneController::TopSceneType(), SceneType::StampScene);
  EXPECT_NE(UIController::Instance(), nullptr);
  EXPECT_FALSE(controllerRef);
  EXPECT_FALSE(toastRef);
  EXPECT_EQ(ClientShell::RootCanvas(), root);
  // The system dialog stays with the root and opens over any screen.
  ASSERT_TRUE(systemRef);
  // The dialog is filled first and opened second; the Ref check above guards the plain pointer
  // used below.
  SystemDialog::Create_IrregularErrorDialog();
  SystemDialog::Open();
  Frames(3);
  EXPECT_TRUE(system->IsOpened());
  // Counts over the whole test, so a template that failed to load during the install would show
  // here too.
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 0u);
}

// (The first scene is the title: the home's scene, linked into this program through the screens
// the title reaches, needs the game's managers, which a shell alone does not start.)
TEST_F(ClientShellTest, SecondInstallOnlyAnswersWithTheTopScene) {
  settings.firstScene = SceneType::TitleScene;
  Install();
  Settle();
  ASSERT_EQ(calls, 1);
  Engine::Canvas* root = ClientShell::RootCanvas();
  // This other scene type must be ignored: the second call returns early and never reads it.
  settings.firstScene = SceneType::ShopScene;
  Install();
  // No frame has run since the call, so the answer must come from inside Install.
  EXPECT_EQ(calls, 2);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->SceneType(), SceneType::TitleScene);
  EXPECT_EQ(ClientShell::RootCanvas(), root);
}

TEST_F(ClientShellTest, WithoutASystemDialogTemplateTheShellStillInstalls) {
  // Nothing loads under this path, so MakeRoot logs one error and goes on with the root canvas and
  // its notice layer.
  settings.systemDialogTemplate = "UI/Dialogs/NoSuchDialog";
  Install();
  Settle();
  ASSERT_EQ(calls, 1);
  EXPECT_NE(first, nullptr);
  EXPECT_EQ(SystemDialog::Object(), nullptr);
  // Exactly one error: the missing dialog must not cause others further on.
  EXPECT_EQ(CountLogs(Engine::LogType::Error), 1u);
}

TEST_F(ClientShellTest, MissingDatabaseStillPushesTheFirstScene) {
  // Here root is the fixture's folder, not a canvas. Only the content root moves; the template
  // folders set in SetUp stay valid, so the scene itself can still open.
  Loader::SetContentRoot(root / "nothing");
  Install();
  Settle();
  ASSERT_EQ(calls, 1);
  ASSERT_NE(first, nullptr);
  // The database object exists even though nothing could be read, and opening a dialog through it
  // gives null.
  ASSERT_NE(UIDB::Inctance(), nullptr);
  EXPECT_EQ(UIController::OpenUI<ShortMessageDialog>("", true), nullptr);
  EXPECT_GE(CountLogs(Engine::LogType::Error), 1u);
}

}  // namespace
