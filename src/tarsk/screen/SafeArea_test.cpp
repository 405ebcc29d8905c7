// Safe area fitting on notch, 16:9 and 4:3 screens; simulated device settings; screen
// information; capture to PNG; hiding at creation.
#include <gtest/gtest.h>

#include <fstream>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/platform/DeviceScreen.h"
#include "engine/render/Png.h"
#include "engine/render/Texture.h"
#include "engine/templates/SceneTemplate.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "tarsk/screen/ForceLandscape_ios10.h"
#include "tarsk/screen/SafeArea.h"
#include "tarsk/screen/SafeAreaSettings.h"
#include "tarsk/screen/ScreenInfo.h"
#include "tarsk/screen/ScreenShot.h"

namespace {

using namespace Engine;

// Builds the object tree the tests below share. Tests set the resolution and safe area first, then
// call Frames so that the component's Start and Update run.
class SafeAreaTest : public Testing::EngineTest {
 protected:
  // A stretched root with a scaler of the design size and the fitted rectangle below it.
  RectTransform* MakeSafeArea(bool isScaling = true) {
    // The design is 1920 x 1080, a height / width of 0.5625; screens at or below that ratio are
    // the ones that get scaled.
    SceneObject* root = SceneTemplate::Parse(R"({"name": "Root", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      "components": [{"type": "CanvasScaler", "m_ReferenceResolution": [1920, 1080]}],
      "children": [{"name": "Safe", "rect": {}, "components": [{"type": "Tarsk.SafeArea"}]}]})", "safe")->Instantiate();
    auto* rect = static_cast<RectTransform*>(root->transform()->GetChild(0));
    // Set before the first frame, so the first ApplyScaling already sees the wanted flag.
    rect->sceneObject()->GetComponent<Tarsk::SafeArea>()->setIsScaling(isScaling);
    return rect;
  }
};

// One screen to try and the uniform scale it should lead to; the expected anchors are worked out
// from the safe area in the test body.
struct ScreenCase {
  const char* label;
  int width, height;
  Rect safe;
  bool isScaling;
  float scale;  // expected uniform scale
};

// Adds the parameter to the shared fixture, so MakeSafeArea stays usable in both the parameterized
// and the plain tests.
class SafeAreaScreenTest : public SafeAreaTest, public ::testing::WithParamInterface<ScreenCase> {};

// Checks the anchors and the scale separately, then the size they give together, which is where a
// wrong size delta would show.
TEST_P(SafeAreaScreenTest, FitsTheRectangle) {
  const ScreenCase& c = GetParam();
  Screen::SetResolution(c.width, c.height);
  Screen::SetSafeArea(c.safe);
  RectTransform* rect = MakeSafeArea(c.isScaling);
  Frames(1);
  const auto w = static_cast<float>(c.width), h = static_cast<float>(c.height);
  EXPECT_NEAR(rect->anchorMin().x, c.safe.xMin() / w, 1e-6f);
  EXPECT_NEAR(rect->anchorMin().y, c.safe.yMin() / h, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().x, c.safe.xMax() / w, 1e-6f);
  EXPECT_NEAR(rect->anchorMax().y, c.safe.yMax() / h, 1e-6f);
  EXPECT_NEAR(rect->localScale().x, c.scale, 1e-5f);
  EXPECT_NEAR(rect->localScale().y, c.scale, 1e-5f);
  // Scaled back by the scale, the rectangle covers the safe area exactly.
  EXPECT_NEAR(rect->rect().width * c.scale, c.safe.width, 0.01f);
  // For the Notch case the height is 1125 before scaling, and 1125 x 0.944 = 1062. In the cases
  // with scale 1 the rectangle itself has to be as large as the safe area.
  EXPECT_NEAR(rect->rect().height * c.scale, c.safe.height, 0.01f);
}

// The labels become part of the test names, so they must be unique and hold only letters, digits
// and underscores. The expected scale is safe height / screen height where scaling applies: 1026 /
// 1080 = 0.95 for SixteenByNineInset. FourByThreeInset stays at 1 although its safe height is
// reduced, because 1536 / 2048 = 0.75 is above 0.5625.
INSTANTIATE_TEST_SUITE_P(
    Cases, SafeAreaScreenTest,
    ::testing::Values(
        // 19.5:9 with a notch on the left and the home bar below: wider than the design, so
        // the content shrinks to the safe height.
        ScreenCase{"Notch", 2436, 1125, {132, 63, 2172, 1062}, true, 1062.0f / 1125.0f},
        ScreenCase{"NotchNoScaling", 2436, 1125, {132, 63, 2172, 1062}, false, 1.0f},
        // The same phone held upright: far taller than the landscape design, anchors only.
        ScreenCase{"NotchPortrait", 1125, 2436, {0, 102, 1125, 2202}, true, 1.0f},
        // Exactly the design aspect: scaling applies (equality counts), by 1 with no inset.
        ScreenCase{"SixteenByNine", 1920, 1080, {0, 0, 1920, 1080}, true, 1.0f},
        ScreenCase{"SixteenByNineInset", 1920, 1080, {0, 54, 1920, 1026}, true, 1026.0f / 1080.0f},
        // 4:3 is narrower than the design: anchors only.
        ScreenCase{"FourByThree", 2048, 1536, {0, 0, 2048, 1536}, true, 1.0f},
        ScreenCase{"FourByThreeInset", 2048, 1536, {0, 40, 2048, 1456}, true, 1.0f}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.label); });

// Covers the two early returns in turn: first the orientation differs but the area is equal, then
// the area differs but the orientation is equal.
TEST_F(SafeAreaTest, AnUnchangedSafeAreaChangesNothingEvenAfterAnOrientationChange) {
  Screen::SetResolution(2436, 1125);
  Screen::SetSafeArea({132, 63, 2172, 1062});
  DeviceScreen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  RectTransform* rect = MakeSafeArea();
  Frames(1);
  // A marker value that fitting would not produce here (the left anchor would be 132 / 2436, about
  // 0.054), so any rewrite of the anchors is noticed.
  rect->setAnchorMin({0.25f, 0.25f});  // moved by someone else
  // Gets Update past its orientation check, so that only the comparison with m_LastSafeArea can
  // stop the rewrite.
  DeviceScreen::SetDeviceOrientation(DeviceOrientation::LandscapeRight);
  Frames(1);
  EXPECT_EQ(rect->anchorMin(), Vector2(0.25f, 0.25f));
  // The same orientation again: nothing is looked at, not even a new safe area.
  Screen::SetSafeArea({0, 0, 2436, 1125});
  Frames(1);
  EXPECT_EQ(rect->anchorMin(), Vector2(0.25f, 0.25f));
  // A new orientation with the new area applies it.
  DeviceScreen::SetDeviceOrientation(DeviceOrientation::LandscapeLeft);
  Frames(1);
  // The full-screen area starts at 0 / 2436 and 0 / 1125, so the marker is gone.
  EXPECT_EQ(rect->anchorMin(), Vector2(0, 0));
}

// No orientation is set here. Update returns early only for a known orientation, so the new area
// must be picked up by the very next frame.
TEST_F(SafeAreaTest, AnUnknownOrientationLooksEveryFrame) {
  Screen::SetResolution(2436, 1125);
  RectTransform* rect = MakeSafeArea();
  Frames(1);
  Screen::SetSafeArea({132, 0, 2172, 1125});
  Frames(1);
  EXPECT_NEAR(rect->anchorMin().x, 132.0f / 2436.0f, 1e-6f);
}

// Calls UpdateScalingSafeArea directly instead of running frames, so the result does not depend on
// the orientation check in Update.
TEST_F(SafeAreaTest, SwitchingScalingReappliesItAndOffRestoresTheSafeArea) {
  Screen::SetResolution(2436, 1125);
  Screen::SetSafeArea({132, 63, 2172, 1062});
  RectTransform* rect = MakeSafeArea();
  auto* safe = rect->sceneObject()->GetComponent<Tarsk::SafeArea>();
  Frames(1);
  // About (128.9, 63) for this screen, kept to compare with the value after switching off and on.
  const Vector2 scaledDelta = rect->sizeDelta();
  safe->setIsScaling(false);
  safe->UpdateScalingSafeArea();
  EXPECT_FLOAT_EQ(rect->localScale().x, 1.0f);
  EXPECT_EQ(rect->sizeDelta(), Vector2(0, 0));
  // At scale 1 with no size delta the width is the anchor span alone: (2304 - 132) / 2436 of 2436
  // = 2172.
  EXPECT_NEAR(rect->rect().width, 2172.0f, 0.01f);
  safe->setIsScaling(true);
  safe->UpdateScalingSafeArea();
  safe->UpdateScalingSafeArea();  // unchanged flag: nothing
  // The size delta must come back to the first value; taking the size from the already enlarged
  // rectangle would make it grow with each switch.
  EXPECT_NEAR(rect->sizeDelta().x, scaledDelta.x, 1e-3f);
  EXPECT_NEAR(rect->sizeDelta().y, scaledDelta.y, 1e-3f);
}

// With no scaler the design resolution stays zero, which rules scaling out even on this wide
// screen, while the anchors are still fitted.
TEST_F(SafeAreaTest, WithoutAScalerAboveThereIsNoScaling) {
  Screen::SetResolution(2436, 1125);
  Screen::SetSafeArea({132, 63, 2172, 1062});
  SceneObject* o = SceneTemplate::Parse(R"({"name": "Safe", "rect": {}, "components": [{"type": "Tarsk.SafeArea"}]})", "s")->Instantiate();
  Frames(1);
  EXPECT_FLOAT_EQ(o->transform()->localScale().x, 1.0f);
  EXPECT_NEAR(static_cast<RectTransform*>(o->transform())->anchorMin().y, 63.0f / 1125.0f, 1e-6f);
}

// Lists one device in both tables, one with a resolution only and one in neither, so that hits and
// fallbacks are both reached.
TEST_F(SafeAreaTest, SimulatedDevices) {
  using Tarsk::SimulateType;
  // Matches no listed device, so a fallback to the screen cannot be mistaken for a table entry.
  Screen::SetResolution(1280, 720);
  // The portrait area comes first, the landscape area second, in the order of the struct's fields.
  Tarsk::SimulateSafeAreaData x{{0, 102, 1125, 2202}, {132, 63, 2172, 1062}};
  auto* settings = Tarsk::SafeAreaSettings::Create(
      "SafeAreaSettings", true, {{SimulateType::iPhoneXAndXs, {1125, 2436}}, {SimulateType::iPhoneXR, {828, 1792}}},
      {{SimulateType::iPhoneXAndXs, x}});
  EXPECT_EQ(settings->GetSimulateType(1125, 2436), SimulateType::iPhoneXAndXs);
  EXPECT_EQ(settings->GetSimulateType(2436, 1125), SimulateType::iPhoneXAndXs);
  EXPECT_EQ(settings->GetSimulateType(1792, 828), SimulateType::iPhoneXR);
  EXPECT_EQ(settings->GetSimulateType(100, 100), SimulateType::None);
  EXPECT_EQ(settings->GetSimulateResolution(SimulateType::iPhoneXR), Vector2Int(828, 1792));
  EXPECT_EQ(settings->GetSimulateResolution(SimulateType::iPhoneXsMax), Vector2Int(1280, 720));
  EXPECT_EQ(settings->GetSimulateSafeArea(SimulateType::iPhoneXAndXs, true), Rect(0, 102, 1125, 2202));
  EXPECT_EQ(settings->GetSimulateSafeArea(SimulateType::iPhoneXAndXs, false), Rect(132, 63, 2172, 1062));
  // iPhoneXR has a resolution but no safe area entry, so the whole 1280 x 720 screen is returned.
  EXPECT_EQ(settings->GetSimulateSafeArea(SimulateType::iPhoneXR, false), Rect(0, 0, 1280, 720));
}

// Writes the design size to the settings file before the first read of it.
TEST_F(SafeAreaTest, ScreenInfoComparesTheDeviceWithTheDesign) {
  std::filesystem::create_directories(Application::resourcesPath());
  std::ofstream(Application::resourcesPath() / "GameSettings.json") << R"({"m_baseScreenSize": {"x": 1600, "y": 900}})";
  EXPECT_FLOAT_EQ(Tarsk::ScreenInfo::GameWidth(), 1600.0f);
  EXPECT_FLOAT_EQ(Tarsk::ScreenInfo::GameHeight(), 900.0f);
  EXPECT_FLOAT_EQ(Tarsk::ScreenInfo::GameAspect(), 16.0f / 9.0f);
  Screen::SetResolution(2048, 1536);
  // 1.3333 / 1.7778 = 0.75; a value below 1 means the screen is narrower than the design.
  EXPECT_FLOAT_EQ(Tarsk::ScreenInfo::AspectOffset(), (4.0f / 3.0f) / (16.0f / 9.0f));
}

// Gives the camera's own target (4 x 4), the active texture (2 x 2) and the capture (8 x 4)
// different sizes, so a mix-up between them would show in the decoded image.
TEST_F(SafeAreaTest, CaptureRendersTheCameraIntoAPngFile) {
  auto* camera = SceneObject::Create("Camera")->AddComponent<Camera>();
  camera->setClearFlags(CameraClearFlags::SolidColor);
  camera->setBackgroundColor({1, 0, 0, 1});
  RenderTexture* own = RenderTexture::Create(4, 4);
  camera->setTargetTexture(own);
  RenderTexture* active = RenderTexture::Create(2, 2);
  RenderTexture::setActive(active);
  const auto path = root / "shots" / "deep" / "shot.png";
  std::filesystem::create_directories(path.parent_path());
  // An existing file at the path must be replaced as a whole, or decoding it below would fail.
  std::ofstream(path) << "old";
  Tarsk::ScreenShot::Capture(camera, path.string(), 8, 4);
  // Capture must leave both the camera's target and the active texture as it found them.
  EXPECT_EQ(camera->targetTexture(), own);
  EXPECT_EQ(RenderTexture::active(), active);
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const Png::Image image = Png::Decode(bytes.data(), bytes.size(), "shot");
  EXPECT_EQ(image.width, 8);
  EXPECT_EQ(image.height, 4);
  // Nothing is placed in the scene, so the red background should fill the picture.
  EXPECT_EQ(image.pixels[0].r, 255);
  EXPECT_EQ(image.pixels[0].g, 0);

  // Folders are made; an empty path or a missing camera writes nothing.
  Tarsk::ScreenShot::Capture(camera, (root / "new" / "a.png").string(), 2, 2);
  EXPECT_TRUE(std::filesystem::exists(root / "new" / "a.png"));
  Tarsk::ScreenShot::Capture(camera, "", 2, 2);
  Tarsk::ScreenShot::Capture(nullptr, (root / "none.png").string(), 2, 2);
  EXPECT_FALSE(std::filesystem::exists(root / "none.png"));
  EXPECT_THROW(Tarsk::ScreenShot::Capture(camera, (root / "b.png").string(), 0, 2), System::ArgumentOutOfRangeException);
  // Checked last, so it covers the skipped calls and the one that threw as well.
  EXPECT_EQ(RenderTexture::active(), active);
}

// No frame is run: the child has to be inactive as soon as Instantiate returns.
TEST_F(SafeAreaTest, ForceLandscapeHidesItsObjectWhenCreated) {
  SceneObject* o = SceneTemplate::Parse(R"({"name": "Root", "components": [{"type": "Tarsk.ForceLandscape_ios10", "m_HiddenCanvasObject": "Canvas"}],
    "children": [{"name": "Canvas"}]})", "f")->Instantiate();
  EXPECT_FALSE(o->transform()->GetChild(0)->sceneObject()->activeSelf());
}

}  // namespace
