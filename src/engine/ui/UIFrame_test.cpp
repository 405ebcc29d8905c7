#include "engine/ui/UIFrame.h"

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Renderers.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

class UIFrameTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(200, 100);
  }
  Canvas* MakeCanvas(const char* name = "Canvas") {
    SceneObject* o = SceneObject::CreateUI(name);
    return o->AddComponent<Canvas>();
  }
  Image* MakeImage(Transform* parent, Vector2 pos, Vector2 size, Color color) {
    SceneObject* o = SceneObject::CreateUI("Image");
    o->transform()->SetParent(parent, false);
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    Image* image = o->AddComponent<Image>();
    image->setColor(color);
    return image;
  }
  Color32 PixelAfterFrame(int x, int y) {
    Frames(1);
    RenderTexture* rt = RenderTexture::Create(Screen::width(), Screen::height());
    SoftwareRasterizer::Render(UIFrame::drawList(), *rt);
    return rt->GetPixel32(x, y);
  }
};

TEST_F(UIFrameTest, OverlayImageCoversItsRectOnScreen) {
  Canvas* canvas = MakeCanvas();
  MakeImage(canvas->transform(), {0, 0}, {40, 20}, Color(1, 0, 0, 1));
  // Centre of a 200 x 100 screen: the image spans x 80..120, y 40..60.
  EXPECT_EQ(PixelAfterFrame(100, 50), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(PixelAfterFrame(79, 50), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(PixelAfterFrame(80, 40), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(PixelAfterFrame(120, 50), (Color32{0, 0, 0, 255}));
  ASSERT_EQ(UIFrame::drawnGraphics().size(), 1u);
}

TEST_F(UIFrameTest, SortOrderThenHierarchyOrder) {
  Canvas* top = MakeCanvas("Top");
  top->setSortingOrder(5);
  Canvas* bottom = MakeCanvas("Bottom");
  Image* a = MakeImage(top->transform(), {0, 0}, {40, 40}, Color(0, 0, 1, 1));
  Image* b = MakeImage(bottom->transform(), {0, 0}, {40, 40}, Color(0, 1, 0, 1));
  Image* c = MakeImage(bottom->transform(), {0, 0}, {20, 20}, Color(1, 1, 1, 1));
  EXPECT_EQ(PixelAfterFrame(100, 50), (Color32{0, 0, 255, 255}));
  auto drawn = UIFrame::drawnGraphics();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].graphic.Get(), b);
  EXPECT_EQ(drawn[1].graphic.Get(), c);
  EXPECT_EQ(drawn[2].graphic.Get(), a);
  EXPECT_EQ(a->depth(), 2);
}

TEST_F(UIFrameTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = MakeCanvas();
  canvas->sceneObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  Image* img = MakeImage(canvas->transform(), {0, 0}, {40, 40}, Color(1, 1, 1, 1));
  img->sceneObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  const Color32 p = PixelAfterFrame(100, 50);
  EXPECT_NEAR(p.r, 64, 1);
  img->sceneObject()->GetComponent<CanvasGroup>()->setIgnoreParentGroups(true);
  EXPECT_NEAR(PixelAfterFrame(100, 50).r, 128, 1);
}

}  // namespace
}  // namespace Engine
