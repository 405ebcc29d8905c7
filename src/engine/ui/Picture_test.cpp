// Picture tests: small fixture screens drawn by the software rasterizer and compared with the
// stored pictures under testdata/. On a mismatch the drawn picture is written beside the
// build (actual/NAME.png); LUMEVA_UPDATE_PICTURES=1 stores the drawn pictures instead.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "EngineFixture.h"
#include "PictureTesting.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIFrame.h"

namespace Engine {
namespace {

// Compares `actual` with testdata/NAME.png: equal when no channel differs by more than 3
// on all but 0.1% of the pixels.
::testing::AssertionResult MatchesPicture(const std::string& name, Texture2D* actual) {
  return Testing::ExpectPictureMatches(*actual, {LUMEVA_UI_TESTDATA, LUMEVA_UI_ACTUAL}, name);
}

// A test calls MakeCanvas, adds content with Node and Box, then compares the result of Draw.
// Siblings are drawn in the order they are added, so the order of the calls decides what covers
// what.
class PictureTest : public Testing::EngineTest {
 protected:
  RectTransform* Node(Transform* parent, const char* name, Vector2 pos, Vector2 size, Vector2 anchor = {0.5f, 0.5f}) {
    SceneObject* o = SceneObject::CreateUI(name);
    o->transform()->SetParent(parent, false);
    // Relies on CreateUI giving the object a RectTransform.
    auto* rt = static_cast<RectTransform*>(o->transform());
    rt->setAnchorMin(anchor);
    rt->setAnchorMax(anchor);
    // The pivot equals the anchor, so a position of zero sets the box flush against that point of
    // the parent. With anchor {1, 1} its upper right corner lies on the parent's upper right
    // corner and the box extends inwards.
    rt->setPivot(anchor);
    rt->setAnchoredPosition(pos);
    rt->setSizeDelta(size);
    return rt;
  }
  Image* Box(Transform* parent, Vector2 pos, Vector2 size, Color color, Vector2 anchor = {0.5f, 0.5f}) {
    Image* image = Node(parent, "Box", pos, size, anchor)->sceneObject()->AddComponent<Image>();
    image->setColor(color);
    return image;
  }
  Canvas* MakeCanvas(int width, int height) {
    Screen::SetResolution(width, height);
    SceneObject* o = SceneObject::CreateUI("Canvas");
    Canvas* canvas = o->AddComponent<Canvas>();
    // An opaque backdrop, added first so that it lies under everything else, and larger than any
    // screen used here.
    Box(o->transform(), {0, 0}, {10000, 10000}, {0.94f, 0.94f, 0.96f, 1});
    return canvas;
  }
  Texture2D* Draw() {
    // The frame has to run before the draw list is read, so that the list holds the objects the
    // test has just set up.
    Frames(1);
    RenderTexture* rt = RenderTexture::Create(Screen::width(), Screen::height());
    SoftwareRasterizer::Render(UIFrame::drawList(), *rt);
    return rt->ToTexture2D();
  }
  // A 24 x 24 frame: dark 6-pixel border with rounded corners, pale centre, 8-pixel slices.
  static Sprite* FrameSprite() {
    Texture2D* t = Texture2D::Create(24, 24);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 24; ++x) {
        // Distance in pixels beyond the inner square 6..17, zero within it: x = 2 gives 4, x = 18
        // gives 1.
        const int dx = x < 6 ? 6 - x : (x > 17 ? x - 17 : 0), dy = y < 6 ? 6 - y : (y > 17 ? y - 17 : 0);
        // Rounds the corners with a radius of 6. Pixel (2, 1) gives 16 + 25 = 41 and is skipped,
        // (2, 2) gives 32 and is kept. On a straight side the sum is at most 36, so the sides stay
        // whole.
        if (dx * dx + dy * dy > 36) continue;
        // Rows and columns 0..3 and 20..23 are dark.
        const bool edge = x < 4 || x > 19 || y < 4 || y > 19;
        t->SetPixel32(x, y, edge ? Color32{40, 60, 140, 255} : Color32{190, 210, 250, 255});
      }
    t->Apply();
    // Borders of 8 leave a middle slice of 24 - 8 - 8 = 8 pixels, and the rounded corners fall
    // wholly inside the corner slices.
    return Sprite::Create(t, {0, 0, 24, 24}, {0.5f, 0.5f}, 100.0f, {8, 8, 8, 8});
  }
  // A 32 x 32 disc, opaque inside, clear outside.
  static Sprite* DiscSprite(Color32 color) {
    Texture2D* t = Texture2D::Create(32, 32);
    // The centre 15.5 lies between pixels 15 and 16. Column 0 stays clear even at its nearest row,
    // as 240.25 + 0.25 exceeds the limit of 240.25, so the disc covers columns 1 to 30.
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x)
        if ((x - 15.5f) * (x - 15.5f) + (y - 15.5f) * (y - 15.5f) <= 15.5f * 15.5f) t->SetPixel32(x, y, color);
    t->Apply();
    return Sprite::Create(t, {0, 0, 32, 32});
  }
  // Four coloured quarters: red lower left, green lower right, blue upper left, yellow upper right.
  static Sprite* QuarterSprite() {
    Texture2D* t = Texture2D::Create(16, 16);
    // Point filtering keeps the borders between the quarters hard when the sprite is enlarged.
    t->setFilterMode(FilterMode::Point);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        t->SetPixel32(x, y, y < 8 ? (x < 8 ? Color32{220, 40, 40, 255} : Color32{40, 180, 60, 255})
                                  : (x < 8 ? Color32{40, 80, 220, 255} : Color32{240, 200, 40, 255}));
    t->Apply();
    return Sprite::Create(t, {0, 0, 16, 16});
  }
};

TEST_F(PictureTest, NinePatchKeepsItsCornersAtEverySize) {
  Canvas* c = MakeCanvas(240, 120);
  Sprite* frame = FrameSprite();
  // The last box is 24 high, the same as the sprite's pixel height; the others exceed the sprite
  // in both directions.
  const struct { Vector2 pos, size; } boxes[] = {{{-80, 0}, {40, 40}}, {{-10, 20}, {80, 50}}, {{70, -10}, {70, 90}},
                                                 {{-10, -35}, {100, 24}}};
  for (const auto& b : boxes) {
    Image* img = Box(c->transform(), b.pos, b.size, Color::white());
    img->setSprite(frame);
    img->setType(Image::Type::Sliced);
  }
  EXPECT_TRUE(MatchesPicture("nine_patch", Draw()));
}

TEST_F(PictureTest, FilledImagesByMethodOriginAndDirection) {
  Canvas* c = MakeCanvas(320, 160);
  Sprite* quarters = QuarterSprite();
  const struct {
    Image::FillMethod method;
    // A plain int, because its meaning depends on the method: 0 is Left for Horizontal but
    // BottomLeft for Radial90.
    int origin;
    bool clockwise;
    float amount;
  } fills[] = {
      {Image::FillMethod::Radial360, Image::Bottom360, true, 0.3f},   {Image::FillMethod::Radial360, Image::Top360, false, 0.7f},
      {Image::FillMethod::Radial90, Image::BottomLeft, true, 0.5f},   {Image::FillMethod::Radial180, Image::Bottom180, true, 0.75f},
      {Image::FillMethod::Horizontal, Image::Right, true, 0.4f},      {Image::FillMethod::Vertical, Image::Bottom, true, 0.6f},
      {Image::FillMethod::Radial90, Image::TopRight, false, 0.25f},   {Image::FillMethod::Radial360, Image::Left360, true, 1.0f},
  };
  for (int i = 0; i < 8; ++i) {
    // Two rows of four: i = 0 lands at (-120, 38) and i = 7 at (120, -38). The 64-unit boxes stand
    // 80 apart across and 76 apart in height, so they never touch.
    Image* img = Box(c->transform(), {-120.0f + 80.0f * (i % 4), i < 4 ? 38.0f : -38.0f}, {64, 64}, Color::white());
    img->setSprite(quarters);
    img->setType(Image::Type::Filled);
    img->setFillMethod(fills[i].method);
    img->setFillOrigin(fills[i].origin);
    img->setFillClockwise(fills[i].clockwise);
    img->setFillAmount(fills[i].amount);
  }
  EXPECT_TRUE(MatchesPicture("filled", Draw()));
}

TEST_F(PictureTest, MaskClipsChildrenToItsShapeAndRectMaskToItsRect) {
  Canvas* c = MakeCanvas(200, 100);
  // A disc mask (its graphic hidden) over stripes wider than it.
  Image* disc = Box(c->transform(), {-50, 0}, {80, 80}, Color::white());
  disc->setSprite(DiscSprite({255, 255, 255, 255}));
  disc->sceneObject()->AddComponent<Mask>()->setShowMaskGraphic(false);
  // The stripes are centred at -50 to 50 and the disc's rect reaches only 40 to each side. The
  // first stripe (-55..-45) and the last (45..55) must therefore vanish entirely, and the rest
  // lose their ends.
  for (int i = 0; i < 6; ++i)
    Box(disc->transform(), {-50.0f + 20.0f * i, 0}, {10, 120}, i % 2 ? Color(0.9f, 0.3f, 0.2f, 1) : Color(0.2f, 0.3f, 0.9f, 1));
  // A rect mask holding a larger box that sits half outside.
  RectTransform* clip = Node(c->transform(), "Clip", {50, 0}, {70, 70});
  // This object has no graphic; unlike Mask, RectMask2D clips without one.
  clip->sceneObject()->AddComponent<RectMask2D>();
  // Spans -15..55 on both axes against a clip of -35..35, which leaves a 50 x 50 square in the
  // upper right.
  Box(clip, {20, 20}, {70, 70}, Color(0.2f, 0.7f, 0.3f, 1));
  // A child of the canvas and not of the clip, so this line must show at its full width of 70.
  Box(c->transform(), {50, 0}, {70, 2}, Color(0, 0, 0, 1));
  EXPECT_TRUE(MatchesPicture("mask", Draw()));
}

TEST_F(PictureTest, NestedCanvasesSortByOverrideThenHierarchy) {
  Canvas* c = MakeCanvas(200, 100);
  // A nested canvas that sorts above the root canvas draws over the root's later siblings.
  RectTransform* nested = Node(c->transform(), "Nested", {-20, 0}, {80, 60});
  Canvas* inner = nested->sceneObject()->AddComponent<Canvas>();
  inner->setOverrideSorting(true);
  inner->setSortingOrder(1);
  Box(nested, {0, 0}, {80, 60}, Color(0.9f, 0.4f, 0.1f, 1));
  // Overlaps the nested box from x = -20 to 20. Added later, it would cover that strip if the
  // nested canvas did not override its sorting.
  Box(c->transform(), {20, 0}, {80, 60}, Color(0.1f, 0.4f, 0.9f, 1));
  // A nested canvas without override draws in hierarchy order: under the box after it.
  RectTransform* plain = Node(c->transform(), "Plain", {40, 25}, {40, 30});
  plain->sceneObject()->AddComponent<Canvas>();
  Box(plain, {0, 0}, {40, 30}, Color(0.2f, 0.8f, 0.3f, 1));
  // Overlaps the plain canvas at x 40..60 and y 15..40, where this box must win.
  Box(c->transform(), {55, 30}, {30, 30}, Color(0.5f, 0.2f, 0.6f, 1));
  EXPECT_TRUE(MatchesPicture("nested_canvases", Draw()));
}

TEST_F(PictureTest, ShaderEffectsFromTheirMaterials) {
  Canvas* c = MakeCanvas(300, 80);
  Box(c->transform(), {0, 0}, {300, 80}, {0.35f, 0.35f, 0.4f, 1});
  Sprite* quarters = QuarterSprite();
  // Blends the quarters at their borders. QuarterSprite makes a new texture on each call, so the
  // other tests keep Point.
  quarters->texture()->setFilterMode(FilterMode::Bilinear);
  const char* shaders[5] = {"UI/Default", "UI/Additive", "UI/Grayout", "UI/Tint", "Hidden/StaticBlur"};
  for (int i = 0; i < 5; ++i) {
    Image* img = Box(c->transform(), {-120.0f + 60.0f * i, 0}, {50, 50}, Color::white());
    img->setSprite(quarters);
    Material* m = Material::CreateWithShader(shaders[i]);
    // All five materials get the same values, so the differences between the boxes come from their
    // shaders.
    m->SetColor("_Color", {0.4f, 0.8f, 1.0f, 1});
    m->SetFloat("_Blur", 2.0f);
    img->setMaterial(m);
  }
  EXPECT_TRUE(MatchesPicture("effects", Draw()));
}

// A 1920 x 1080 design: four corner boxes, a centred panel and a full-width band, drawn at
// three screen shapes with the scaler expanding so the whole design stays visible.
struct ScreenCase {
  // Becomes part of the stored picture's file name, and its first four characters choose the
  // test's name below.
  const char* name;
  int width, height;
};
class ScalerPictureTest : public PictureTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScalerPictureTest, DesignStaysVisible) {
  const ScreenCase& sc = GetParam();
  Canvas* c = MakeCanvas(sc.width, sc.height);
  auto* scaler = c->sceneObject()->AddComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1920, 1080});
  // To keep the whole design visible the scale has to be the smaller of the two ratios. At 1440 x
  // 1080 that is min(0.75, 1) = 0.75, which makes the canvas 1920 x 1440 units.
  scaler->setScreenMatchMode(CanvasScaler::ScreenMatchMode::Expand);
  RectTransform* band = Node(c->transform(), "Band", {0, 0}, {0, 200});
  // With the anchors spread from 0 to 1, the size delta of 0 means the parent's full width; the
  // height stays 200.
  band->setAnchorMin({0, 0.5f});
  band->setAnchorMax({1, 0.5f});
  band->sceneObject()->AddComponent<Image>()->setColor({0.95f, 0.6f, 0.75f, 1});
  const Vector2 corners[4] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
  const Color colours[4] = {{0.8f, 0.2f, 0.2f, 1}, {0.2f, 0.6f, 0.2f, 1}, {0.2f, 0.3f, 0.8f, 1}, {0.9f, 0.7f, 0.1f, 1}};
  // These follow the canvas corners, not those of the design, so they move outwards where the
  // canvas is larger than 1920 x 1080.
  for (int i = 0; i < 4; ++i) Box(c->transform(), {0, 0}, {240, 240}, colours[i], corners[i]);
  // Translucent, to mark the extent of the design over what is drawn before it. On the 2340-wide
  // screen it leaves 210 units free at each side.
  Image* panel = Box(c->transform(), {0, 0}, {1920, 1080}, {0.3f, 0.3f, 0.4f, 0.35f});
  (void)panel;
  Box(c->transform(), {0, 0}, {600, 400}, {0.25f, 0.2f, 0.45f, 1});
  EXPECT_TRUE(MatchesPicture(std::string("scaler_") + sc.name, Draw()));
}

// Any prefix other than "1920" or "tall" becomes FourThree, so a further screen needs its own
// branch: GoogleTest requires unique names within a suite.
INSTANTIATE_TEST_SUITE_P(Screens, ScalerPictureTest,
                         ::testing::Values(ScreenCase{"1920x1080", 1920, 1080}, ScreenCase{"tall_2340x1080", 2340, 1080},
                                           ScreenCase{"4x3_1440x1080", 1440, 1080}),
                         [](const auto& info) { return std::string(info.param.name).substr(0, 4) == "1920" ? std::string("Wide") : std::string(info.param.name).substr(0, 4) == "tall" ? std::string("Tall") : std::string("FourThree"); });

}  // namespace
}  // namespace Engine
