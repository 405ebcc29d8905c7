// Main camera registration, main canvas binding and the screen-fit scalers.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include <fstream>
#include "tarsk/screen/MainCamera.h"
#include "tarsk/screen/MainCanvas.h"
#include "tarsk/screen/MainLayer.h"
#include "tarsk/screen/ScreenFitScalers.h"

namespace {

using namespace Engine;
using Tarsk::MainCamera;

// Builds its scenes from JSON, so the tests also cover the component type names and the field
// names that templates use.
class MainCameraTest : public Testing::EngineTest {
 protected:
  static SceneObject* Make(const std::string& json) { return SceneTemplate::Parse(json, "test")->Instantiate(); }
  // The design size, through the game settings asset.
  static void SetDesign(int width, int height) {
    // Writes the file anew on each call, creating its folder first. Call this before the component
    // under test reads the design size.
    std::filesystem::create_directories(Application::resourcesPath());
    std::ofstream(Application::resourcesPath() / "GameSettings.json")
        << "{\"m_baseScreenSize\": {\"x\": " << width << ", \"y\": " << height << "}}";
  }
  // With false the new camera registers itself as the main camera and runs the waiting actions;
  // with true it acts as a screen-local camera.
  static SceneObject* MakeCamera(bool autoDeactivate) {
    return Make(std::string(R"({"name": "Camera", "components": [{"type": "Camera"}, {"type": "Tarsk.MainCamera", "m_autoDeactivate": )") +
                (autoDeactivate ? "true" : "false") + "}]}");
  }
  // MainCanvas sits on the same object as its Canvas, where Awake also looks for one when the
  // reference is unset.
  static SceneObject* MakeCanvas() {
    return Make(R"({"name": "Screen", "rect": {}, "components": [{"type": "Canvas"}, {"type": "Tarsk.MainCanvas", "m_canvas": "."}]})");
  }
};

// The local camera and the canvas are created first, so both queue on OnAwakeOnce. Creating the
// main camera then runs both actions within MakeCamera, which is why no frame has to pass before
// the checks.
TEST_F(MainCameraTest, ScreenLocalCamerasWaitForTheMainCameraAndCanvasesBindWithIt) {
  SceneObject* local = MakeCamera(true);
  SceneObject* screen = MakeCanvas();
  // Nothing is registered yet, so the local camera stays on and the canvas has no world camera.
  EXPECT_TRUE(local->activeSelf());
  EXPECT_EQ(MainCamera::Camera(), nullptr);
  EXPECT_EQ(screen->GetComponent<Canvas>()->worldCamera(), nullptr);

  SceneObject* main = MakeCamera(false);
  Camera* camera = main->GetComponent<Camera>();
  EXPECT_EQ(MainCamera::Camera(), camera);
  EXPECT_FALSE(local->activeSelf());
  EXPECT_EQ(screen->GetComponent<Canvas>()->worldCamera(), camera);
  // Reset is not called in this test, so these clip planes come from Awake.
  EXPECT_FLOAT_EQ(camera->nearClipPlane(), -1.0f);
  EXPECT_FLOAT_EQ(camera->farClipPlane(), 1000.0f);

  // Created after the main camera: off at once, and bound at once.
  SceneObject* lateLocal = MakeCamera(true);
  EXPECT_FALSE(lateLocal->activeSelf());
  EXPECT_EQ(MakeCanvas()->GetComponent<Canvas>()->worldCamera(), camera);
}

// Both cameras register and the second takes over. Destroying the first must change nothing, since
// OnDestroy compares the registered instance with itself. Destroying the second leaves no main
// camera, as the first is not put back.
TEST_F(MainCameraTest, ASecondMainCameraReplacesTheRegistrationAndOnlyTheRegisteredOneClearsIt) {
  SceneObject* first = MakeCamera(false);
  SceneObject* second = MakeCamera(false);
  EXPECT_EQ(MainCamera::Camera(), second->GetComponent<Camera>());
  Object::DestroyImmediate(first);
  EXPECT_EQ(MainCamera::Camera(), second->GetComponent<Camera>());
  Object::DestroyImmediate(second);
  EXPECT_EQ(MainCamera::Camera(), nullptr);
}

TEST_F(MainCameraTest, DestroyedWaitersAreNotCalled) {
  SceneObject* local = MakeCamera(true);
  SceneObject* screen = MakeCanvas();
  Canvas* canvas = screen->GetComponent<Canvas>();
  Object::DestroyImmediate(local);
  // Only the MainCanvas component is destroyed. The Canvas beside it survives, so the test can
  // still read its world camera at the end.
  Object::DestroyImmediate(screen->GetComponent<Tarsk::MainCanvas>());
  int calls = 0;
  // This counter shows that the event did run. Without it, a canvas with no camera could just mean
  // that no waiting action was called at all.
  MainCamera::OnAwakeOnce() += [&] { ++calls; };
  MakeCamera(false);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(canvas->worldCamera(), nullptr);
  // Run once: a later main camera does not call them again.
  MakeCamera(false);
  EXPECT_EQ(calls, 1);
}

TEST_F(MainCameraTest, ResetConfiguresTheCameraAndTheCanvas) {
  // Layer 8 gets the name here, which is where the expected culling mask 1 << 8 = 256 and the
  // canvas layer 8 below come from.
  LayerMask::SetLayerName(8, "Main");
  // Camera and canvas share a root because MainCanvas::Reset looks for the main camera under its
  // own root. The Canvas object starts without a Canvas or a scaler, so Reset has to add both, and
  // Inner carries a nested canvas that must change layer too.
  SceneObject* root = Make(R"({"name": "Shell", "children": [
    {"name": "Camera", "components": [{"type": "Camera"}, {"type": "Tarsk.MainCamera", "m_autoDeactivate": false}]},
    {"name": "Canvas", "rect": {}, "children": [{"name": "Inner", "rect": {}, "components": [{"type": "Canvas"}]}]}]})");
  auto* mainCamera = root->transform()->Find("Camera")->sceneObject()->GetComponent<MainCamera>();
  mainCamera->Reset();
  Camera* camera = mainCamera->camera();
  EXPECT_EQ(camera->clearFlags(), CameraClearFlags::SolidColor);
  EXPECT_EQ(camera->backgroundColor(), Color(0, 0, 0, 1));
  EXPECT_EQ(camera->cullingMask(), 1 << 8);
  EXPECT_TRUE(camera->orthographic());
  EXPECT_FLOAT_EQ(camera->orthographicSize(), 1.0f);
  EXPECT_FLOAT_EQ(camera->depth(), -1.0f);
  EXPECT_TRUE(camera->allowHDR());
  EXPECT_FALSE(camera->allowMSAA());

  // Differs from the 1920 by 1080 that applies until settings are loaded, so the reference
  // resolution check below fails if the asset is not read.
  SetDesign(1600, 900);
  SceneObject* canvasObject = root->transform()->Find("Canvas")->sceneObject();
  auto* mainCanvas = canvasObject->AddComponent<Tarsk::MainCanvas>();
  mainCanvas->Reset();
  Canvas* canvas = mainCanvas->Canvas();
  ASSERT_NE(canvas, nullptr);
  EXPECT_EQ(canvas->renderMode(), RenderMode::ScreenSpaceCamera);
  EXPECT_FLOAT_EQ(canvas->planeDistance(), 100.0f);
  EXPECT_EQ(canvas->worldCamera(), camera);
  EXPECT_EQ(canvasObject->layer(), 8);
  EXPECT_EQ(root->transform()->Find("Canvas/Inner")->sceneObject()->layer(), 8);
  auto* scaler = canvasObject->GetComponent<CanvasScaler>();
  ASSERT_NE(scaler, nullptr);
  EXPECT_EQ(scaler->uiScaleMode(), CanvasScaler::ScaleMode::ScaleWithScreenSize);
  EXPECT_EQ(scaler->screenMatchMode(), CanvasScaler::ScreenMatchMode::Expand);
  EXPECT_EQ(scaler->referenceResolution(), Vector2(1600, 900));
  EXPECT_FLOAT_EQ(scaler->referencePixelsPerUnit(), 100.0f);
  // Destroying the main canvas unbinds the canvas.
  Object::DestroyImmediate(mainCanvas);
  EXPECT_EQ(canvas->worldCamera(), nullptr);
}

// One fit set-up and the local scale expected after a frame. The fitted object always starts at
// scale (2, 3, 4) with a design size of 1000 by 500.
struct FitCase {
  const char* label;
  bool fitX, fitY;
  const char* type;
  Vector2 display;  // the main canvas's size
  Vector3 scale;
};

class FitScaleTest : public MainCameraTest, public ::testing::WithParamInterface<FitCase> {};

TEST_P(FitScaleTest, ScalesByTheDisplayOverTheDesign) {
  const FitCase& c = GetParam();
  SetDesign(1000, 500);
  char json[512];
  // Output beyond the buffer is cut off, which would leave broken JSON, so a longer template needs
  // a larger buffer. The booleans are written as words because JSON has no other form for them.
  std::snprintf(json, sizeof json,
                R"({"name": "Canvas", "rect": {"sizeDelta": [%g, %g]}, "components": [{"type": "Tarsk.MainCanvas"}],
                    "children": [{"name": "Fit", "transform": {"scale": [2, 3, 4]},
                      "components": [{"type": "Tarsk.FitScaleObject", "m_isFitX": %s, "m_isFitY": %s, "m_fitType": "%s"}]}]})",
                c.display.x, c.display.y, c.fitX ? "true" : "false", c.fitY ? "true" : "false", c.type);
  SceneObject* root = Make(json);
  Frames(1);
  const Vector3 s = root->transform()->GetChild(0)->localScale();
  EXPECT_NEAR(s.x, c.scale.x, 1e-5f);
  EXPECT_NEAR(s.y, c.scale.y, 1e-5f);
  // The template starts z at 4, yet 1 is expected in every case, even when neither axis is fitted.
  EXPECT_FLOAT_EQ(s.z, 1.0f);
}

// The factors are 1500 / 1000 = 1.5 across and 600 / 500 = 1.2 down. "Width" gives x = 2 * 1.5 = 3
// and uses it for y as well; "Height" gives y = 3 * 1.2 = 3.6 and uses it for x. "None" keeps the
// axes apart, giving (3, 3.6), and with both fits off x and y stay at 2 and 3.
INSTANTIATE_TEST_SUITE_P(Cases, FitScaleTest,
                         ::testing::Values(FitCase{"WidthFromX", true, false, "Width", {1500, 600}, {3, 3, 1}},
                                           FitCase{"HeightFromY", false, true, "Height", {1500, 600}, {3.6f, 3.6f, 1}},
                                           FitCase{"None", true, true, "None", {1500, 600}, {3, 3.6f, 1}},
                                           FitCase{"NoFit", false, false, "None", {1500, 600}, {2, 3, 1}}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.label); });

// With no main canvas the screen size stands in for the display: 2000 / 1000 and 1000 / 500 are
// both 2, applied to a starting scale of 1.
TEST_F(MainCameraTest, FitScaleWithoutAMainCanvasUsesTheScreen) {
  SetDesign(1000, 500);
  Screen::SetResolution(2000, 1000);
  SceneObject* o = Make(R"({"components": [{"type": "Tarsk.FitScaleObject", "m_isFitX": true, "m_isFitY": true}]})");
  Frames(1);
  EXPECT_EQ(o->transform()->localScale(), Vector3(2, 2, 1));
}

// One screen size and judging size with the height expected from them. The judge text is pasted
// into the template as a JSON array.
struct OffsetCase {
  const char* label;
  int width, height;
  const char* judge;
  float y;  // added to a start of 10
};

class AspectOffsetTest : public MainCameraTest, public ::testing::WithParamInterface<OffsetCase> {};

// Only m_Y is switched on, so x must stay at 5 although the template also gives an m_OffsetX of
// 50.
TEST_P(AspectOffsetTest, AddsAShareOfTheOffset) {
  const OffsetCase& c = GetParam();
  SetDesign(1600, 900);
  Screen::SetResolution(c.width, c.height);
  char json[256];
  std::snprintf(json, sizeof json,
                R"({"transform": {"position": [5, 10, 0]}, "components": [{"type": "Tarsk.AspectOffsetObject", "m_JudgResolution": %s,
                    "m_Y": true, "m_OffsetY": 100, "m_OffsetX": 50}]})", c.judge);
  SceneObject* o = Make(json);
  Frames(1);
  EXPECT_NEAR(o->transform()->localPosition().y, c.y, 1e-3f);
  EXPECT_FLOAT_EQ(o->transform()->localPosition().x, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AspectOffsetTest,
    ::testing::Values(OffsetCase{"DesignAspect", 1920, 1080, "[4, 3]", 10},
                      // 4:3: a = 0.75, t = 0.25, f = 0.25 / (1 - (1 / (16 / 9))) = 0.5714...
                      OffsetCase{"Narrower", 2048, 1536, "[1, 1]", 10 + 100 * 0.25f / (1 - 9.0f / 16.0f)},
                      OffsetCase{"Wider", 2436, 1125, "[1, 1]", 10},
                      // Unset judging size, or one of the design's own aspect: no number to add.
                      OffsetCase{"NoJudgingSize", 2048, 1536, "[0, 0]", 10},
                      OffsetCase{"JudgingAtDesign", 2048, 1536, "[16, 9]", 10}),
    [](const ::testing::TestParamInfo<OffsetCase>& info) { return std::string(info.param.label); });

// The canvas starts away from the origin while both scales are 1. The first frame therefore shows
// that a difference in position alone does not make the particles move.
TEST_F(MainCameraTest, ParticleCanvasFollowsOnlyWhenTheScaleChanges) {
  SceneObject* root = Make(R"({"name": "Root", "children": [
    {"name": "Canvas", "rect": {"anchoredPosition": [480, -270]}, "components": [{"type": "CanvasScaler", "m_ReferenceResolution": [1920, 1080]}]},
    {"name": "Particles", "components": [{"type": "Lumeva.ParticleCanvas", "m_targetRectTransform": "Canvas", "m_targetCanvasScaler": "Canvas"}]}]})");
  Transform* canvas = root->transform()->Find("Canvas");
  Transform* particles = root->transform()->Find("Particles");
  Frames(1);  // equal scales (1): nothing moves
  EXPECT_EQ(particles->localPosition(), Vector3(0, 0, 0));
  // The scale now differs from that of the particles, so the next frame must copy it and update
  // the position as well.
  canvas->setLocalScale({0.5f, 0.5f, 1});
  Frames(1);
  EXPECT_NEAR(particles->localPosition().x, 0.5f, 1e-5f);
  EXPECT_NEAR(particles->localPosition().y, -0.5f, 1e-5f);
  EXPECT_EQ(particles->localScale(), Vector3(0.5f, 0.5f, 1));
  // A move without a scale change is not followed.
  static_cast<RectTransform*>(canvas)->setAnchoredPosition({0, 0});
  Frames(1);
  EXPECT_NEAR(particles->localPosition().x, 0.5f, 1e-5f);
}

// One canvas of size 2400 by 1200 and scale (0.5, 0.25) drives four scalers. Its two axes differ
// on purpose, so each result shows which axis was used.
TEST_F(MainCameraTest, RootPerspectiveAndSpriteScalers) {
  SceneObject* root = Make(R"({"name": "Root", "children": [
    {"name": "Canvas", "rect": {"sizeDelta": [2400, 1200], "scale": [0.5, 0.25, 1]},
     "components": [{"type": "CanvasScaler", "m_ReferenceResolution": [1920, 1080]}]},
    {"name": "Root", "components": [{"type": "Lumeva.ParticleRootScaler", "m_targetCanvasScaler": "Canvas",
       "m_targetCanvasRectTransform": "Canvas", "m_defaultScale": 0.25}]},
    {"name": "Fitted", "components": [{"type": "Lumeva.ParticleRootScaler", "m_targetCanvasScaler": "Canvas",
       "m_targetCanvasRectTransform": "Canvas", "m_defaultScale": 0.25, "m_isAutoFitSize": true}]},
    {"name": "Eye", "components": [{"type": "Camera", "m_FieldOfView": 40}, {"type": "Lumeva.PerspectiveCameraScaler", "m_camera": "Eye",
       "m_targetCanvasScaler": "Canvas", "m_targetCanvasRectTransform": "Canvas"}]},
    {"name": "Sprite", "components": [{"type": "Lumeva.SpriteRendererScaler", "m_canvasTransform": "Canvas"}]}]})");
  Frames(1);
  // Finds the child that shares its parent's name. The canvas's x scale over the default scale,
  // 0.5 / 0.25 = 2, serves both axes; using y would have given 1.
  EXPECT_EQ(root->transform()->Find("Root")->localScale(), Vector3(2, 2, 1));
  const Vector3 fitted = root->transform()->Find("Fitted")->localScale();
  // Auto fit multiplies that 2 by canvas size over reference size on each axis: 2 * 1.25 = 2.5
  // across and 2 * 1.111 = 2.222 down.
  EXPECT_FLOAT_EQ(fitted.x, 2 * 2400.0f / 1920.0f);
  EXPECT_FLOAT_EQ(fitted.y, 2 * 1200.0f / 1080.0f);
  // The height ratio 1080 / 1200 is 0.9, so the field of view grows from 40 to 40 * 1.1 = 44.
  EXPECT_FLOAT_EQ(root->transform()->Find("Eye")->sceneObject()->GetComponent<Camera>()->fieldOfView(), 40 * (2 - 1080.0f / 1200.0f));
  // The canvas scale times 100 on x and y, with z at 1.
  EXPECT_EQ(root->transform()->Find("Sprite")->localScale(), Vector3(50, 25, 1));
}

}  // namespace
