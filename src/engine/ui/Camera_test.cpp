/*
 * Checks camera conversions, rays, the main camera lookup and layer masks, and the scale factors
 * of the canvas scaler. The conversion and scaler checks are driven by tables whose rows carry
 * hand-worked expected values. The camera tests share one setup, a 200 x 100 screen with a camera
 * ten units behind the world origin, so most numbers can be worked out in the head.
 */
#include "engine/ui/Camera.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/ui/CanvasScaler.h"

namespace Engine {
namespace {

class CameraTest : public Testing::EngineTest {
 protected:
  Camera* MakeCamera(bool ortho) {
    // The conversions read the screen size on each call, so this fixes the aspect ratio at 2 for a
    // full viewport.
    Screen::SetResolution(200, 100);
    SceneObject* o = SceneObject::Create("Camera");
    // Points in the world plane z = 0 therefore have a depth of 10, the z expected in most screen
    // points.
    o->transform()->setPosition({0, 0, -10});
    Camera* c = o->AddComponent<Camera>();
    c->setOrthographic(ortho);
    c->setOrthographicSize(5);
    // Half of 90 degrees has a tangent of 1, so the perspective view reaches as far up as the
    // point is deep.
    c->setFieldOfView(90);
    return c;
  }
};

// Compares with a tolerance because the tangent, the rotation and the divisions all round in
// float.
void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
  EXPECT_NEAR(a.z, b.z, 1e-3f);
}

// One row: a world point and the screen point it must map to, in both directions. The screen z is
// the distance from the camera, without which the way back would have no depth.
struct ConversionCase {
  const char* name;
  bool ortho;
  Rect viewport;
  Vector3 world;
  Vector3 screen;
};

class CameraConversionTest : public CameraTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(CameraConversionTest, WorldScreenViewportAndBack) {
  const ConversionCase& c = GetParam();
  Camera* cam = MakeCamera(c.ortho);
  // Narrowing the viewport changes the aspect as well as the offset: the right half of the screen
  // is 100 x 100 pixels starting at x 100, so its centre is at 150.
  cam->setRect(c.viewport);
  ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
  ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
  // Going by way of the viewport point checks the two halves separately, so errors that cancel out
  // in the full round trip still show.
  const Vector3 vp = cam->WorldToViewportPoint(c.world);
  ExpectNear(cam->ViewportToScreenPoint(vp), c.screen);
  ExpectNear(cam->ViewportToWorldPoint(vp), c.world);
}

// A 200 x 100 screen; the camera at z -10 looking along +z; orthographic size 5 (10 units
// high, 20 wide); perspective with a 90 degree view (at distance d, d units up).
INSTANTIATE_TEST_SUITE_P(Table, CameraConversionTest,
                         ::testing::Values(ConversionCase{"OrthoCentre", true, {0, 0, 1, 1}, {0, 0, 0}, {100, 50, 10}},
                                           ConversionCase{"OrthoCorner", true, {0, 0, 1, 1}, {10, 5, 0}, {200, 100, 10}},
                                           ConversionCase{"OrthoHalfViewport", true, {0.5f, 0, 0.5f, 1}, {0, 0, 0}, {150, 50, 10}},
                                           ConversionCase{"PerspCentre", false, {0, 0, 1, 1}, {0, 0, 0}, {100, 50, 10}},
                                           ConversionCase{"PerspTopEdge", false, {0, 0, 1, 1}, {0, 10, 0}, {100, 100, 10}},
                                           ConversionCase{"PerspFarther", false, {0, 0, 1, 1}, {10, 0, 10}, {125, 50, 20}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraTest, RaysLeaveTheCameraTowardsTheScreenPoint) {
  Camera* ortho = MakeCamera(true);
  // The top right pixel corner is viewport (1, 1), and half the orthographic width is 5 * 2 = 10,
  // hence an origin at x 10 with a direction parallel to the view axis.
  const Ray r = ortho->ScreenPointToRay({200, 100, 0});
  ExpectNear(r.direction, {0, 0, 1});
  EXPECT_NEAR(r.origin.x, 10, 1e-3f);
  ortho->setOrthographic(false);
  const Ray p = ortho->ScreenPointToRay({100, 100, 0});
  // Where the ray crosses the world plane z = 0, ten units in front of the camera.
  ExpectNear(p.GetPoint(-p.origin.z / p.direction.z), {0, 10, 0});
}

TEST_F(CameraTest, MainIsTheEnabledCameraTaggedMainCamera) {
  Camera* a = MakeCamera(true);
  // The camera is enabled but has no tag yet, so this shows that main() does not fall back to an
  // untagged camera.
  EXPECT_EQ(Camera::main(), nullptr);
  a->sceneObject()->setTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);
  a->setEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Counts every enabled camera, so it also needs none to be left over from an earlier test.
  EXPECT_EQ(Camera::allCamerasCount(), 0);
}

TEST_F(CameraTest, CullingMaskByLayer) {
  Camera* c = MakeCamera(true);
  c->setCullingMask(1 << 5);
  EXPECT_TRUE(c->SeesLayer(5));
  EXPECT_FALSE(c->SeesLayer(0));
}

// One row: the scaler's settings, a screen size and the factor they must give. The match mode and
// value matter only when scaling with the screen size.
struct ScalerCase {
  const char* name;
  CanvasScaler::ScaleMode mode;
  CanvasScaler::ScreenMatchMode match;
  float matchValue;
  Vector2 screen;
  float expected;
};

class ScalerTest : public Testing::EngineTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerTest, FactorForScreen) {
  const ScalerCase& c = GetParam();
  SceneObject* o = SceneObject::CreateUI("Canvas");
  auto* s = o->AddComponent<CanvasScaler>();
  s->setUiScaleMode(c.mode);
  // Set for all rows, though only the constant pixel mode returns it; the others must come out
  // unaffected by 1.5.
  s->setScaleFactor(1.5f);
  s->setReferenceResolution({1920, 1080});
  s->setScreenMatchMode(c.match);
  s->setMatchWidthOrHeight(c.matchValue);
  // A DPI of 0 stands for an unknown screen and sends the physical size row to the fallback DPI,
  // which has to be 96 for its 96 / 72.
  EXPECT_NEAR(s->ComputeScaleFactor(c.screen, 0), c.expected, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ScalerTest,
    ::testing::Values(
        ScalerCase{"ConstantPixel", CanvasScaler::ScaleMode::ConstantPixelSize, {}, 0, {1080, 2340}, 1.5f},
        ScalerCase{"ExpandWide", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, {1920, 1080}, 1.0f},
        ScalerCase{"ExpandTall", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, {1080, 2340}, 0.5625f},
        ScalerCase{"Expand4x3", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Expand, 0, {1440, 1080}, 0.75f},
        ScalerCase{"ShrinkTall", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::Shrink, 0, {1080, 2340}, 2.1666667f},
        ScalerCase{"MatchWidth", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0, {1440, 1080}, 0.75f},
        ScalerCase{"MatchHeight", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 1, {1440, 1080}, 1.0f},
        // Half way in log space: sqrt(0.5 * 2).
        ScalerCase{"MatchHalf", CanvasScaler::ScaleMode::ScaleWithScreenSize, CanvasScaler::ScreenMatchMode::MatchWidthOrHeight, 0.5f, {960, 2160}, 1.0f},
        ScalerCase{"PhysicalPoints", CanvasScaler::ScaleMode::ConstantPhysicalSize, {}, 0, {100, 100}, 96.0f / 72.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Engine
