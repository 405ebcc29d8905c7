#include "engine/gl/GlRenderer.h"

#include <gtest/gtest.h>

#include <string>

#include "EngineFixture.h"
#include "GlParity.h"
#include "PictureTesting.h"
#include "engine/gl/GlOffscreen.h"
#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

constexpr int kWidth = 320, kHeight = 240;

Texture2D* Pattern(int w, int h, FilterMode filter) {
  Texture2D* t = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel32(x, y, {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h),
                           static_cast<std::uint8_t>((x / 4 + y / 4) % 2 * 200 + 30), static_cast<std::uint8_t>(160 + (x + y) % 96)});
  t->setFilterMode(filter);
  t->Apply();
  return t;
}

void Quad(DrawList& list, const DrawState& s, float x0, float y0, float x1, float y1, Color32 c = {255, 255, 255, 255},
          Vector2 uv0 = {0, 0}, Vector2 uv1 = {1, 1}) {
  const DrawVertex v[4] = {{{x0, y0}, uv0, c}, {{x0, y1}, {uv0.x, uv1.y}, c}, {{x1, y1}, uv1, c}, {{x1, y0}, {uv1.x, uv0.y}, c}};
  const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
  list.AddMesh(s, v, idx);
}

// What a scene drops or moves, to show that the comparison catches it.
struct Fault {
  bool dropLayer = false;  // the last layer is left out
  float maskShift = 0;     // the mask is drawn this far to the right
  bool noEffect = false;   // the scene's effects (blurs, grey-out) draw as plain graphics
  bool noBlurBehind = false;  // only the blurs of what lies behind draw as plain graphics
};

// A screen behind the scenes: a backdrop, panels, sprites and glyph-like point-sampled quads.
void Screen(DrawList& list, Texture* sprite, Texture* glyphs) {
  list.Reset(kWidth, kHeight);
  list.AddClear({0.92f, 0.88f, 0.95f, 1}, list.fullRect());
  for (int i = 0; i < 6; ++i) Quad(list, {}, 10.0f + 52 * i, 150, 55.0f + 52 * i, 230, {60, 70, 140, 220});
  DrawState s;
  s.texture = sprite->WeakId();
  for (int i = 0; i < 8; ++i) Quad(list, s, 12.3f + 38.1f * i, 20.6f, 44.8f + 38.1f * i, 70.2f, i % 3 == 0 ? Color32{255, 190, 150, 255} : Color32{255, 255, 255, 255});
  DrawState g;
  g.texture = glyphs->WeakId();
  for (int i = 0; i < 20; ++i) {
    const float u = static_cast<float>(i % 8) / 8.0f;
    Quad(list, g, 20.0f + 14 * i, 100, 32.0f + 14 * i, 114, {20, 20, 20, 255}, {u, 0.25f}, {u + 0.125f, 0.375f});
  }
}

class GlParityTest : public Testing::EngineTest, public ::testing::WithParamInterface<GlApi> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    std::string error;
    gl = GlOffscreen::Create(GetParam(), error);
    // CI installs Mesa: no context is a failure, not a reason to skip.
    ASSERT_NE(gl, nullptr) << error;
    sprite = Pattern(32, 32, FilterMode::Bilinear);
    glyphs = Pattern(64, 64, FilterMode::Point);
  }
  void TearDown() override {
    gl.reset();
    EngineTest::TearDown();
  }

  // The list drawn by the rasterizer against the same list drawn by GL.
  ::testing::AssertionResult Matches(const DrawList& expected, const DrawList& drawn) {
    RenderTexture* raster = RenderTexture::Create(expected.width(), expected.height());
    SoftwareRasterizer::Render(expected, *raster);
    RenderTexture* out = RenderTexture::Create(drawn.width(), drawn.height());
    gl->Render(drawn, *out);
    return Testing::PicturesMatch(*out, *raster, Testing::kBackendTolerance);
  }
  ::testing::AssertionResult Matches(const DrawList& list) { return Matches(list, list); }

 public:

  // A scroll list: rows clipped by a stencil mask (pushed, then popped), a nested mask, and a
  // graphic after the pop that the mask must not clip.
  void MaskedList(DrawList& list, Fault f) {
    Screen(list, sprite, glyphs);
    DrawState mask;
    mask.stencilOp = StencilOp::Increment;
    mask.colorWrite = false;
    Quad(list, mask, 60 + f.maskShift, 40, 260 + f.maskShift, 200);
    DrawState row;
    row.stencilRef = 1;
    row.texture = sprite->WeakId();
    for (int i = 0; i < 7; ++i) Quad(list, row, 30, 10.0f + 33.5f * i, 290, 40.0f + 33.5f * i, {255, 255, 255, 240});
    // A round-ish inner mask: a texture's alpha decides where it writes the stencil.
    DrawState inner = mask;
    inner.stencilRef = 1;
    inner.texture = glyphs->WeakId();
    Quad(list, inner, 100 + f.maskShift, 80, 220 + f.maskShift, 160);
    DrawState deep;
    deep.stencilRef = 2;
    Quad(list, deep, 0, 0, kWidth, kHeight, {250, 40, 40, 200});
    DrawState popInner = inner;
    popInner.stencilRef = 2;
    popInner.stencilOp = StencilOp::Decrement;
    Quad(list, popInner, 100 + f.maskShift, 80, 220 + f.maskShift, 160);
    DrawState pop = mask;
    pop.stencilRef = 1;
    pop.stencilOp = StencilOp::Decrement;
    Quad(list, pop, 60 + f.maskShift, 40, 260 + f.maskShift, 200);
    if (!f.dropLayer) Quad(list, {}, 0, 0, 120, 24, {30, 160, 60, 255});
  }

  // Buttons greyed out fully and by half, beside a tinted one, an additive glow and an
  // opaque copy of a repeating texture.
  void GreyedButtons(DrawList& list, Fault f) {
    Screen(list, sprite, glyphs);
    DrawState grey;
    grey.texture = sprite->WeakId();
    grey.effect = f.noEffect ? ShaderEffect::Normal : ShaderEffect::GreyOut;
    grey.params.amount = 1;
    Quad(list, grey, 20, 130, 150, 200);
    grey.params.amount = 0.5f;
    Quad(list, grey, 170, 130, 300, 200);
    DrawState tint;
    tint.texture = sprite->WeakId();
    tint.effect = ShaderEffect::Tint;
    tint.params.tint = {1, 0.5f, 0.25f, 0.8f};
    Quad(list, tint, 20, 80, 150, 120);
    DrawState glow;
    glow.effect = ShaderEffect::Additive;
    Quad(list, glow, 100, 60, 220, 140, {90, 60, 20, 160});
    DrawState copy;
    copy.texture = glyphs->WeakId();
    copy.opaque = true;
    glyphs->setWrapMode(TextureWrapMode::Repeat);
    Quad(list, copy, 170, 10, 300, 60, {255, 255, 255, 255}, {-0.437f, 0.213f}, {1.561f, 1.109f});
    if (!f.dropLayer) Quad(list, {}, 230, 205, 310, 235, {200, 40, 90, 255});
  }

  // A dialog over a blurred screen: the still of the screen under the static blur, a dimming
  // layer, the dialog smearing what lies behind its top band, and the dialog's contents.
  void DialogOverBlur(DrawList& list, Fault f) {
    DrawList screen;
    Screen(screen, sprite, glyphs);
    still = RenderTexture::Create(kWidth, kHeight);
    SoftwareRasterizer::Render(screen, *still);
    list.Reset(kWidth, kHeight);
    list.AddClear({0, 0, 0, 1}, list.fullRect());
    DrawState blur;
    blur.texture = still->WeakId();
    blur.opaque = true;
    blur.effect = f.noEffect ? ShaderEffect::Normal : ShaderEffect::Blur;
    blur.params.amount = 3;
    Quad(list, blur, 0, 0, kWidth, kHeight);
    Quad(list, {}, 0, 0, kWidth, kHeight, {0, 0, 0, 110});
    Quad(list, {}, 50, 40, 270, 200, {250, 250, 250, 235});
    DrawState behind;
    behind.effect = f.noEffect || f.noBlurBehind ? ShaderEffect::Normal : ShaderEffect::DirectionalBlur;
    behind.params.amount = 6.5f;
    behind.params.direction = {0.2f, 1.0f};
    Quad(list, behind, 0, 150, kWidth, 200, {255, 255, 255, 255});
    behind.params.direction = {1, 0};
    behind.params.amount = 4;
    Quad(list, behind, 0, 0, 60, kHeight, {255, 230, 230, 255});
    DrawState textured;
    textured.texture = sprite->WeakId();
    textured.effect = ShaderEffect::DirectionalBlur;
    textured.params.amount = 2.5f;
    textured.params.direction = {0.6f, 0.8f};
    Quad(list, textured, 80, 60, 240, 140);
    if (!f.dropLayer) Quad(list, {}, 90, 45, 230, 70, {240, 120, 160, 255});
  }

  // A stage graded in place: levels over what is drawn behind (warm shadows, a lifted gamma,
  // pulled-in highlights), over half the screen, and a picture graded as it is drawn.
  void GradedStage(DrawList& list, Fault f) {
    Screen(list, sprite, glyphs);
    DrawState grade;
    grade.effect = f.noEffect ? ShaderEffect::Normal : ShaderEffect::Levels;
    grade.params.levelsIn[0] = {0.05f, 1.3f, 0.9f, 0};
    grade.params.levelsIn[1] = {0.0f, 0.8f, 1.0f, 0};
    grade.params.levelsIn[2] = {0.1f, 1.0f, 0.75f, 0};
    grade.params.levelsOut[0] = {0.1f, 1, 1.0f, 0};
    grade.params.levelsOut[1] = {0.0f, 1, 0.85f, 0};
    grade.params.levelsOut[2] = {0.05f, 1, 0.95f, 0};
    Quad(list, grade, 0, 0, 200, kHeight);
    DrawState picture = grade;
    picture.texture = sprite->WeakId();
    Quad(list, picture, 210, 40, 310, 200, {255, 255, 255, 230});
    if (!f.dropLayer) Quad(list, {}, 20, 10, 90, 30, {240, 200, 60, 255});
  }

  std::unique_ptr<GlOffscreen> gl;
  Texture2D* sprite = nullptr;
  Texture2D* glyphs = nullptr;
  RenderTexture* still = nullptr;
};

using Scene = void (GlParityTest::*)(DrawList&, Fault);

TEST_P(GlParityTest, EachSceneDrawsAsTheRasterizerAndEachFaultIsSeen) {
  struct Case {
    const char* name;
    Scene scene;
    Fault fault;  // breaks the scene's match
  };
  const Case cases[] = {
      {"masked list, layer dropped", &GlParityTest::MaskedList, {.dropLayer = true}},
      {"masked list, mask moved", &GlParityTest::MaskedList, {.maskShift = 3}},
      {"masked list, mask one pixel off", &GlParityTest::MaskedList, {.maskShift = 1}},
      {"greyed buttons, layer dropped", &GlParityTest::GreyedButtons, {.dropLayer = true}},
      {"greyed buttons, not greyed", &GlParityTest::GreyedButtons, {.noEffect = true}},
      {"dialog, layer dropped", &GlParityTest::DialogOverBlur, {.dropLayer = true}},
      {"dialog, no blur", &GlParityTest::DialogOverBlur, {.noEffect = true}},
      {"dialog, no blur behind", &GlParityTest::DialogOverBlur, {.noBlurBehind = true}},
      {"graded stage, layer dropped", &GlParityTest::GradedStage, {.dropLayer = true}},
      {"graded stage, not graded", &GlParityTest::GradedStage, {.noEffect = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list, faulty;
    (this->*c.scene)(list, {});
    EXPECT_TRUE(Matches(list));
    (this->*c.scene)(faulty, c.fault);
    EXPECT_FALSE(Matches(list, faulty));
  }
}

TEST_P(GlParityTest, ARenderTextureIsDrawnWithItsLatestPixels) {
  RenderTexture* target = RenderTexture::Create(64, 48);
  DrawList inner;
  inner.Reset(64, 48);
  inner.AddClear({0.2f, 0.5f, 0.9f, 1}, inner.fullRect());
  Quad(inner, {}, 8, 8, 40, 30, {250, 220, 40, 255});
  SoftwareRasterizer::Render(inner, *target);

  DrawList list;
  Screen(list, sprite, glyphs);
  DrawState s;
  s.texture = target->WeakId();
  Quad(list, s, 40.5f, 30.5f, 280.5f, 210.5f, {255, 255, 255, 230});
  EXPECT_TRUE(Matches(list));
  // The next frame shows what was drawn into it since (a movie frame does the same).
  inner.Reset(64, 48);
  inner.AddClear({0.9f, 0.2f, 0.3f, 1}, inner.fullRect());
  SoftwareRasterizer::Render(inner, *target);
  EXPECT_TRUE(Matches(list));
}

TEST_P(GlParityTest, TrianglesNamingMissingVerticesAreLeftOut) {
  DrawList list;
  Screen(list, sprite, glyphs);
  DrawState s;
  std::uint32_t* indices = nullptr;
  std::uint32_t base = 0;
  DrawVertex* v = list.Reserve(s, 3, 6, indices, base);
  v[0] = {{10, 10}, {0, 0}, {255, 0, 0, 255}};
  v[1] = {{300, 10}, {0, 0}, {255, 0, 0, 255}};
  v[2] = {{150, 220}, {0, 0}, {255, 0, 0, 255}};
  const std::uint32_t idx[6] = {base, base + 1, base + 2, base, base + 1, base + 1000};
  std::copy(std::begin(idx), std::end(idx), indices);
  EXPECT_TRUE(Matches(list));
}

INSTANTIATE_TEST_SUITE_P(Apis, GlParityTest, ::testing::Values(GlApi::Desktop, GlApi::Es),
                         [](const auto& info) { return std::string(info.param == GlApi::Desktop ? "Desktop" : "Es"); });

}  // namespace
}  // namespace Engine
