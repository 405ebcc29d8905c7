#include "tarsk/ui/controls/StaticBluredScreen.h"

#include <gtest/gtest.h>

#include "engine/render/Texture.h"
#include "tarsk/ui/controls/testing/ControlsTest.h"

namespace {

class BlurredScreenTest : public Testing::ControlsTest {
 protected:
  // A camera drawing a red frame into a 64 x 32 target.
  void SetUp() override {
    ControlsTest::SetUp();
    auto* o = Engine::SceneObject::Create("Camera");
    o->setTag("MainCamera");
    camera = o->AddComponent<Engine::Camera>();
    camera->setClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->setBackgroundColor(Engine::Color(1, 0, 0, 1));
    camera->setTargetTexture(Engine::RenderTexture::Create(64, 32));
    screen = Place("Blur", canvas->transform(), {0, 0, 100, 100})->AddComponent<StaticBluredScreen>();
  }
  Engine::Camera* camera = nullptr;
  StaticBluredScreen* screen = nullptr;
};

TEST_F(BlurredScreenTest, CaptureWithoutMaterialShowsASharpStillCopyAtTheEndOfTheFrame) {
  screen->Capture();
  EXPECT_EQ(screen->texture(), nullptr);
  Frames();
  ASSERT_NE(screen->capturedTexture(), nullptr);
  EXPECT_EQ(screen->texture(), screen->capturedTexture());
  EXPECT_EQ(screen->capturedTexture()->width(), 64);
  EXPECT_EQ(screen->capturedTexture()->GetPixel32(10, 10).r, 255);
  EXPECT_EQ(screen->commandBuffer(), nullptr) << "the list is removed once the frame is taken";
  screen->Release();
  EXPECT_EQ(screen->capturedTexture(), nullptr);
}

// Drawn only with a texture while both the colour and the canvas renderer are visible.
TEST_F(BlurredScreenTest, NothingIsDrawnWhileTheColourOrTheCanvasRendererIsClear) {
  screen->Capture();
  Frames();
  auto vertices = [&] {
    screen->Rebuild();
    return screen->mesh().currentVertCount();
  };
  EXPECT_EQ(vertices(), 4);
  screen->canvasRenderer()->SetAlpha(0.5f / 255.0f);
  EXPECT_EQ(vertices(), 0);
  screen->canvasRenderer()->SetAlpha(1.0f);
  EXPECT_EQ(vertices(), 4);
  screen->setColor(Engine::Color(1, 1, 1, 0));
  EXPECT_EQ(vertices(), 0);
  screen->setColor(Engine::Color(1, 1, 1, 1));
  screen->Release();
  EXPECT_EQ(vertices(), 0);
}

TEST_F(BlurredScreenTest, IterationsAreCountedAndBlurIsClamped) {
  screen->setEffectMaterial(Engine::Material::Create("Blur"));
  screen->setIterations(3);
  screen->Capture();
  EXPECT_EQ(screen->capturedIterations(), 3);
  screen->setBlur(7);
  EXPECT_EQ(screen->blur(), 4.0f);
  Frames();
}

// The result texture takes the filter mode and the result size; keep-size fits the component
// to the root canvas only when set; the blur mode is kept as set.
TEST_F(BlurredScreenTest, FilterSizeAndKeepSizeSettingsShapeTheCapture) {
  using Rate = StaticBluredScreen::DesamplingRate;
  struct Case {
    Engine::FilterMode filter;
    Rate rate;
    bool keepCanvasSize;
    bool stretched;  // anchored to the parent's corners, as the screens place their backdrops
    int width, height;
  };
  const Case cases[] = {{Engine::FilterMode::Point, Rate::x1, false, false, 64, 32},
                        {Engine::FilterMode::Bilinear, Rate::x2, true, false, 32, 16},
                        {Engine::FilterMode::Bilinear, Rate::x1, true, true, 64, 32},
                        {Engine::FilterMode::Trilinear, Rate::x4, false, false, 16, 8}};
  const Engine::Vector2 canvasSize = Rt(canvas->transform())->rect().size();
  ASSERT_NE(canvasSize.x, 100.0f);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.rate));
    Engine::RectTransform* rect = Rt(screen->transform());
    rect->setAnchorMin(c.stretched ? Engine::Vector2{0, 0} : Engine::Vector2{0.5f, 0.5f});
    rect->setAnchorMax(c.stretched ? Engine::Vector2{1, 1} : Engine::Vector2{0.5f, 0.5f});
    rect->setSizeDelta({100, 100});
    screen->setFilterMode(c.filter);
    screen->setDesamplingRate(c.rate);
    screen->setKeepCanvasSize(c.keepCanvasSize);
    EXPECT_EQ(screen->filterMode(), c.filter);
    EXPECT_EQ(screen->desamplingRate(), c.rate);
    EXPECT_EQ(screen->keepCanvasSize(), c.keepCanvasSize);
    screen->Capture();
    Frames();
    ASSERT_NE(screen->capturedTexture(), nullptr);
    EXPECT_EQ(screen->capturedTexture()->filterMode(), c.filter);
    EXPECT_EQ(screen->capturedTexture()->width(), c.width);
    EXPECT_EQ(screen->capturedTexture()->height(), c.height);
    const Engine::Vector2 size = rect->rect().size();
    const Engine::Vector2 expected = c.keepCanvasSize ? canvasSize : Engine::Vector2{100, 100};
    EXPECT_EQ(size.x, expected.x);
    EXPECT_EQ(size.y, expected.y);
    screen->Release();
  }
  screen->setReductionRate(Rate::x8);
  EXPECT_EQ(screen->reductionRate(), Rate::x8);
  EXPECT_EQ(screen->blurMode(), StaticBluredScreen::BlurMode::Medium);
  screen->setBlurMode(StaticBluredScreen::BlurMode::Detail);
  EXPECT_EQ(screen->blurMode(), StaticBluredScreen::BlurMode::Detail);
}

// Canvases drawn onto the screen with no camera at all (as the desktop client draws): the
// still is the screen's last frame, sized from the screen, shown at the end of the frame.
TEST_F(BlurredScreenTest, WithoutACameraTheStillIsTheScreenAsLastDrawn) {
  Engine::Object::DestroyImmediate(camera->sceneObject());
  ASSERT_EQ(Engine::Camera::main(), nullptr);
  MakeImage("Left", canvas->transform(), {0, 0, 400, 600})->setColor(Engine::Color(0, 1, 0, 1));
  Frames();
  screen->Capture();
  Frames();
  ASSERT_NE(screen->capturedTexture(), nullptr);
  EXPECT_EQ(screen->texture(), screen->capturedTexture());
  // 800 x 600 to the closest powers of two: the left half of the still is the green panel.
  EXPECT_EQ(screen->capturedTexture()->width(), 1024);
  EXPECT_EQ(screen->capturedTexture()->height(), 512);
  EXPECT_EQ(screen->capturedTexture()->GetPixel32(128, 256).g, 255);
  EXPECT_EQ(screen->capturedTexture()->GetPixel32(900, 256).g, 0);
  EXPECT_EQ(screen->commandBuffer(), nullptr);
  // Through a blur material the same way.
  screen->Release();
  screen->setEffectMaterial(Engine::Material::Create("Blur"));
  screen->setIterations(2);
  screen->setDesamplingRate(StaticBluredScreen::DesamplingRate::x4);
  screen->Capture();
  Frames();
  ASSERT_NE(screen->capturedTexture(), nullptr);
  EXPECT_EQ(screen->capturedTexture()->width(), 256);
  EXPECT_EQ(screen->capturedIterations(), 2);
}

TEST(BlurredScreen, PowersOfTwoOfTheDividedSize) {
  struct Case {
    int in, out;
  } cases[] = {{480, 512}, {270, 256}, {1, 1}, {0, 1}, {3, 4}, {96, 128}};
  for (const auto& c : cases) EXPECT_EQ(StaticBluredScreen::ClosestPowerOfTwo(c.in), c.out) << c.in;
}

}  // namespace
