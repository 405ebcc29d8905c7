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

TEST_F(BlurredScreenTest, IterationsAreCountedAndBlurIsClamped) {
  screen->setEffectMaterial(Engine::Material::Create("Blur"));
  screen->setIterations(3);
  screen->Capture();
  EXPECT_EQ(screen->capturedIterations(), 3);
  screen->setBlur(7);
  EXPECT_EQ(screen->blur(), 4.0f);
  Frames();
}

TEST(BlurredScreen, PowersOfTwoOfTheDividedSize) {
  struct Case {
    int in, out;
  } cases[] = {{480, 512}, {270, 256}, {1, 1}, {0, 1}, {3, 4}, {96, 128}};
  for (const auto& c : cases) EXPECT_EQ(StaticBluredScreen::ClosestPowerOfTwo(c.in), c.out) << c.in;
}

}  // namespace
