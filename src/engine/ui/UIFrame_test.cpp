/*
 * Drives the UI step end to end: the tests build canvases and images on a small screen, run
 * frames, then check pixels, the order of drawn graphics, or the picture behind a graphic. Pixels
 * come from rasterizing the step's draw list on the CPU, so a mistake in mesh building, sorting,
 * tinting or list reuse shows up as a wrong colour. A scene change becomes visible to these checks
 * only once another frame has run.
 */
#include "engine/ui/UIFrame.h"

#include <gtest/gtest.h>

#include <functional>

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

// Image positions are offsets from the screen's centre with y upwards, so {-60, 30} is centred on
// pixel (40, 80).
class UIFrameTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Set after the base set-up; the pixel coordinates in the tests are worked out for this size.
    Screen::SetResolution(200, 100);
  }
  Canvas* MakeCanvas(const char* name = "Canvas") {
    SceneObject* o = SceneObject::CreateUI(name);
    return o->AddComponent<Canvas>();
  }
  Image* MakeImage(Transform* parent, Vector2 pos, Vector2 size, Color color) {
    SceneObject* o = SceneObject::CreateUI("Image");
    o->transform()->SetParent(parent, false);
    // The cast is unchecked and relies on CreateUI giving the object a RectTransform.
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    Image* image = o->AddComponent<Image>();
    image->setColor(color);
    return image;
  }
  // Advances the scene by one frame on every call, so two calls in a test look at two different
  // frames. Each call draws into a new texture, so no pixels carry over from an earlier one.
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
  // The left and bottom edges belong to the image and the right edge does not: 40 units of width
  // fill pixels 80 to 119.
  EXPECT_EQ(PixelAfterFrame(79, 50), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(PixelAfterFrame(80, 40), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(PixelAfterFrame(120, 50), (Color32{0, 0, 0, 255}));
  ASSERT_EQ(UIFrame::drawnGraphics().size(), 1u);
}

// What was drawn behind a graphic: the commands before it, the one it shares cut short (two
// images of one colour merge into one command), on the overlay road and on a camera's road.
TEST_F(UIFrameTest, RenderBehindDrawsWhatCameBeforeTheGraphic) {
  Canvas* canvas = MakeCanvas();
  Image* back = MakeImage(canvas->transform(), {-50, 0}, {40, 40}, Color(1, 0, 0, 1));
  Image* same = MakeImage(canvas->transform(), {0, 0}, {40, 40}, Color(1, 0, 0, 1));
  Image* front = MakeImage(canvas->transform(), {50, 0}, {40, 40}, Color(0, 0, 1, 1));
  EXPECT_EQ(UIFrame::RenderBehind(front), nullptr);  // nothing drawn yet
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass);
    Frames(1);
    RenderTexture* behind = UIFrame::RenderBehind(same);
    ASSERT_NE(behind, nullptr);
    EXPECT_EQ(behind->width(), 200);
    EXPECT_EQ(behind->GetPixel32(50, 50), (Color32{255, 0, 0, 255}));
    // `same` shares a merged command with `back`; were that command drawn whole, this pixel would
    // be red.
    EXPECT_EQ(behind->GetPixel32(100, 50), (Color32{0, 0, 0, 255}));
    behind = UIFrame::RenderBehind(front);
    ASSERT_NE(behind, nullptr);
    EXPECT_EQ(behind->GetPixel32(100, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(behind->GetPixel32(150, 50), (Color32{0, 0, 0, 255}));
    behind = UIFrame::RenderBehind(back);
    ASSERT_NE(behind, nullptr);
    EXPECT_EQ(behind->GetPixel32(50, 50), (Color32{0, 0, 0, 255}));  // the clear alone
  }
  // A disabled graphic is absent from the next step's list, so there is no longer a picture behind
  // it.
  front->setEnabled(false);
  Frames(1);
  EXPECT_EQ(UIFrame::RenderBehind(front), nullptr);
}

TEST_F(UIFrameTest, SortOrderThenHierarchyOrder) {
  Canvas* top = MakeCanvas("Top");
  // Top is created first, so creation order alone would draw it underneath; the sorting order has
  // to win.
  top->setSortingOrder(5);
  Canvas* bottom = MakeCanvas("Bottom");
  Image* a = MakeImage(top->transform(), {0, 0}, {40, 40}, Color(0, 0, 1, 1));
  Image* b = MakeImage(bottom->transform(), {0, 0}, {40, 40}, Color(0, 1, 0, 1));
  Image* c = MakeImage(bottom->transform(), {0, 0}, {20, 20}, Color(1, 1, 1, 1));
  // All three images cover this pixel: green, then white, then the blue of the higher canvas.
  EXPECT_EQ(PixelAfterFrame(100, 50), (Color32{0, 0, 255, 255}));
  auto drawn = UIFrame::drawnGraphics();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].graphic.Get(), b);
  EXPECT_EQ(drawn[1].graphic.Get(), c);
  EXPECT_EQ(drawn[2].graphic.Get(), a);
  // Depth keeps counting from one canvas to the next: `a` is alone in its canvas but follows `b`
  // and `c`.
  EXPECT_EQ(a->depth(), 2);
}

TEST_F(UIFrameTest, CanvasGroupAlphaMultipliesDownTheTree) {
  Canvas* canvas = MakeCanvas();
  canvas->sceneObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  Image* img = MakeImage(canvas->transform(), {0, 0}, {40, 40}, Color(1, 1, 1, 1));
  img->sceneObject()->AddComponent<CanvasGroup>()->setAlpha(0.5f);
  // White at 0.5 * 0.5 = 0.25 over black gives about 64; once the parent group is ignored, 0.5
  // gives about 128. The tolerance of 1 absorbs rounding.
  const Color32 p = PixelAfterFrame(100, 50);
  EXPECT_NEAR(p.r, 64, 1);
  img->sceneObject()->GetComponent<CanvasGroup>()->setIgnoreParentGroups(true);
  EXPECT_NEAR(PixelAfterFrame(100, 50).r, 128, 1);
}

// A screen that stands still keeps its list and writes again only what changed: each change
// below, made after steady frames, shows in the next frame, and the rest stays as drawn.
TEST_F(UIFrameTest, ChangesOnAStillScreenShowInTheNextFrame) {
  Canvas* canvas = MakeCanvas();
  Image* left = MakeImage(canvas->transform(), {-60, 0}, {20, 20}, Color(1, 0, 0, 1));
  Image* right = MakeImage(canvas->transform(), {60, 0}, {20, 20}, Color(0, 1, 0, 1));
  Material* tint = Material::CreateWithShader("UI/Tint");
  tint->setColor({0, 1, 1, 1});
  bool edit = false;
  // Runs after dirty graphics are rebuilt and before the list is written, so the edit reaches the
  // screen although nothing marks `right` as dirty.
  Canvas::willRenderCanvases() += System::Action<>([&] {
    if (edit)
      for (UIVertex& v : right->mesh().vertices()) v.color = {0, 0, 255, 255};
  });
  struct Case {
    const char* name;
    std::function<void()> change;
    int x, y;
    Color32 expected;
  };
  // The cases run in order on one scene and build on each other, so moving one changes what later
  // ones expect. `right` stays yellow from "recoloured" on, which is why the {0, 1, 1} tint yields
  // green: {1, 1, 0} * {0, 1, 1} = {0, 1, 0}. Cases with an empty change check that an earlier
  // result persists.
  const Case cases[] = {
      {"moved", [&] { left->rectTransform()->setAnchoredPosition({-60, 30}); }, 40, 80, {255, 0, 0, 255}},
      {"left its old place", [] {}, 40, 50, {0, 0, 0, 255}},
      {"recoloured", [&] { right->setColor({1, 1, 0, 1}); }, 160, 50, {255, 255, 0, 255}},
      {"tinted by its renderer", [&] { right->canvasRenderer()->SetColor({1, 0, 0, 1}); }, 160, 50, {255, 0, 0, 255}},
      {"renderer white again", [&] { right->canvasRenderer()->SetColor(Color::white()); }, 160, 50, {255, 255, 0, 255}},
      {"mesh edited before drawing", [&] { edit = true; }, 160, 50, {0, 0, 255, 255}},
      {"edit stopped: the built mesh", [&] {
         edit = false;
         // Clearing the flag alone would leave the blue vertices in the mesh; the rebuild brings
         // the image's own colour back.
         right->SetVerticesDirty();
       }, 160, 50, {255, 255, 0, 255}},
      {"filled to nothing", [&] {
         right->setType(Image::Type::Filled);
         right->setFillAmount(0);
       }, 160, 50, {0, 0, 0, 255}},
      {"the other one kept", [] {}, 40, 80, {255, 0, 0, 255}},
      {"filled again", [&] { right->setFillAmount(1); }, 160, 50, {255, 255, 0, 255}},
      {"under a tint material", [&] { right->setMaterial(tint); }, 160, 50, {0, 255, 0, 255}},
      {"the material's colour changed", [&] { tint->setColor({1, 0, 0, 1}); }, 160, 50, {255, 0, 0, 255}},
      {"the material's colour kept", [] {}, 160, 50, {255, 0, 0, 255}},
      {"the material taken off", [&] { right->setMaterial(nullptr); }, 160, 50, {255, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Lets the screen settle first, so that the change meets an unchanged list and must show in
    // the single frame that PixelAfterFrame runs.
    Frames(2);
    c.change();
    EXPECT_EQ(PixelAfterFrame(c.x, c.y), c.expected);
  }
}

}  // namespace
}  // namespace Engine
