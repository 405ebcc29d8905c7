// The shipped shell template: main camera, main canvas through it, safe area inside.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "tarsk/screen/MainCamera.h"
#include "tarsk/screen/SafeArea.h"

namespace {

using namespace Engine;

class MainShellTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneTemplate::SetSource(SceneTemplate::FolderSource(LUMEVA_UI_TEMPLATES));
  }
};

TEST_F(MainShellTest, TheShellTemplateBindsItsCanvasToTheMainCameraAndFitsTheSafeArea) {
  Screen::SetResolution(1125, 2436);
  Screen::SetSafeArea({0, 102, 1125, 2202});
  SceneObject* shell = SceneTemplate::Load("MainShell")->Instantiate();
  Camera* camera = shell->transform()->Find("MainCamera")->sceneObject()->GetComponent<Camera>();
  ASSERT_NE(camera, nullptr);
  EXPECT_EQ(Tarsk::MainCamera::Camera(), camera);
  EXPECT_TRUE(camera->orthographic());
  auto* canvas = shell->transform()->Find("MainCanvas")->sceneObject()->GetComponent<Canvas>();
  EXPECT_EQ(canvas->renderMode(), RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->worldCamera(), camera);
  Frames(2);
  auto* safe = static_cast<RectTransform*>(shell->transform()->Find("MainCanvas/SafeArea"));
  EXPECT_NEAR(safe->anchorMin().y, 102.0f / 2436.0f, 1e-6f);
  EXPECT_NEAR(safe->anchorMax().y, 2304.0f / 2436.0f, 1e-6f);
  // Every registered name belongs to one type.
  EXPECT_TRUE(ComponentRegistry::Conflicts().empty());
  // The shell writes back to a template that builds the same tree.
  const std::string text = SceneTemplate::Write(shell);
  EXPECT_EQ(SceneTemplate::Write(SceneTemplate::Parse(text, "again")->Instantiate()), text);
}

}  // namespace
