#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"

namespace Engine {
namespace {

// A 200 x 100 screen seen by an orthographic camera 10 units high, so one world unit is
// 10 pixels and the world origin is the screen's centre (100, 50).
class SpriteRendererDrawTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(200, 100);
    SceneObject* o = SceneObject::Create("Camera");
    o->transform()->setPosition({0, 0, -10});
    camera = o->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(5);
    camera->setClearFlags(CameraClearFlags::SolidColor);
    camera->setBackgroundColor(Color(0, 0, 0, 1));
  }
  // A 20 x 10 pixel texture, left half red and right half blue, at 10 pixels per unit.
  static Sprite* TwoColourSprite(Vector2 pivot = {0.5f, 0.5f}) {
    Texture2D* tex = Texture2D::Create(20, 10);
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 20; ++x) tex->SetPixel32(x, y, x < 10 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    tex->Apply();
    return Sprite::Create(tex, {0, 0, 20, 10}, pivot, 10.0f);
  }
  SpriteRenderer* MakeRenderer(Sprite* sprite, Vector3 position) {
    SceneObject* o = SceneObject::Create("Sprite");
    o->transform()->setPosition(position);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->setSprite(sprite);
    return r;
  }
  Color32 Pixel(int x, int y) {
    Frames(1);
    RenderTexture* rt = RenderTexture::Create(Screen::width(), Screen::height());
    SoftwareRasterizer::Render(UIFrame::drawList(), *rt);
    return rt->GetPixel32(x, y);
  }
  Camera* camera = nullptr;
  static constexpr Color32 kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};
};

TEST_F(SpriteRendererDrawTest, SpriteIsDrawnAroundItsPivotAtItsPixelsPerUnit) {
  MakeRenderer(TwoColourSprite(), {0, 0, 0});
  // 2 x 1 units centred: pixels 90..110 by 45..55 on screen, red then blue.
  EXPECT_EQ(Pixel(95, 50), kRed);
  EXPECT_EQ(Pixel(105, 50), kBlue);
  EXPECT_EQ(Pixel(88, 50), kBlack);
  EXPECT_EQ(Pixel(100, 57), kBlack);
}

TEST_F(SpriteRendererDrawTest, PivotPositionScaleAndTintApply) {
  SpriteRenderer* r = MakeRenderer(TwoColourSprite({0, 0}), {2, 1, 0});
  r->transform()->setLocalScale({2, 2, 1});
  r->setColor(Color(1, 1, 1, 0.5f));
  // Lower-left corner at (2, 1) units: pixel (120, 60); 4 x 2 units wide: to (160, 80).
  const Color32 p = Pixel(125, 65);
  EXPECT_NEAR(p.r, 128, 1);
  EXPECT_EQ(p.b, 0);
  EXPECT_NEAR(Pixel(155, 75).b, 128, 1);
  EXPECT_EQ(Pixel(118, 65), kBlack);
}

TEST_F(SpriteRendererDrawTest, NothingWithoutSpriteInactiveOrOutsideTheCullingMask) {
  SpriteRenderer* r = MakeRenderer(nullptr, {0, 0, 0});
  EXPECT_EQ(Pixel(100, 50), kBlack);
  r->setSprite(TwoColourSprite());
  r->sceneObject()->SetActive(false);
  EXPECT_EQ(Pixel(95, 50), kBlack);
  r->sceneObject()->SetActive(true);
  r->sceneObject()->setLayer(3);
  camera->setCullingMask(~(1 << 3));
  EXPECT_EQ(Pixel(95, 50), kBlack);
  camera->setCullingMask(-1);
  EXPECT_EQ(Pixel(95, 50), kRed);
}

TEST_F(SpriteRendererDrawTest, SortingOrderThenCreationOrderAmongSpritesAndCameraCanvases) {
  Sprite* sprite = TwoColourSprite();
  SpriteRenderer* front = MakeRenderer(sprite, {0, 0, 0});
  front->setSortingOrder(2);
  SpriteRenderer* back = MakeRenderer(sprite, {-1, 0, 0});  // red half over the blue half of `front` otherwise
  EXPECT_EQ(Pixel(95, 50), kRed);                            // front's red, drawn last
  front->setSortingOrder(0);
  EXPECT_EQ(Pixel(95, 50), kBlue);  // same order: created later draws later
  back->setSortingOrder(-1);
  EXPECT_EQ(Pixel(95, 50), kRed);

  // A camera canvas of sorting order 1 covers sprites of order 0 and below, not those above.
  SceneObject* c = SceneObject::CreateUI("Canvas");
  auto* canvas = c->AddComponent<Canvas>();
  canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->setWorldCamera(camera);
  canvas->setSortingOrder(1);
  SceneObject* cover = SceneObject::CreateUI("Cover");
  cover->transform()->SetParent(c->transform(), false);
  static_cast<RectTransform*>(cover->transform())->setSizeDelta({400, 400});
  cover->AddComponent<Image>()->setColor(Color(0, 1, 0, 1));
  EXPECT_EQ(Pixel(95, 50), (Color32{0, 255, 0, 255}));
  front->setSortingOrder(2);
  EXPECT_EQ(Pixel(95, 50), kRed);
}

TEST_F(SpriteRendererDrawTest, CopiesAreRegisteredAndDestroyedOnesForgotten) {
  SpriteRenderer* r = MakeRenderer(TwoColourSprite(), {0, 0, 0});
  SceneObject* copy = SceneObject::Instantiate(r->sceneObject());
  auto* cr = copy->GetComponent<SpriteRenderer>();
  ASSERT_NE(cr, nullptr);
  EXPECT_EQ(cr->sprite(), r->sprite());
  const auto count = SpriteRenderer::all().size();
  Object::DestroyImmediate(copy);
  EXPECT_EQ(SpriteRenderer::all().size(), count - 1);
  EXPECT_EQ(Pixel(95, 50), kRed);
  Object::DestroyImmediate(r->sceneObject());
  EXPECT_EQ(Pixel(95, 50), kBlack);
}

}  // namespace
}  // namespace Engine
