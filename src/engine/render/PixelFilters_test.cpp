/*
 * Tests the box blur kernel, the blur's exact values, and the agreement of the fast blits with the
 * rasterizer. Noise and Directional make the inputs: a repeatable random picture and a blur
 * material. The parameterized test sends one source through both TryBlit and DrawBlit and compares
 * the targets, while another test lists blits that TryBlit must turn down. The last one renders a
 * draw list to check the blur of what is already in the target.
 */
#include "engine/render/PixelFilters.h"

#include <gtest/gtest.h>

#include <random>

#include "EngineFixture.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

class PixelFiltersTest : public Testing::EngineTest {
 protected:
  // The fixed seed gives the same picture on every run, and alpha is random too, so all four
  // channels are compared.
  static Texture2D* Noise(int w, int h, unsigned seed) {
    Texture2D* t = Texture2D::Create(w, h);
    std::mt19937 rng(seed);
    std::vector<Color32> px(static_cast<std::size_t>(w) * h);
    for (auto& p : px)
      p = {static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng()), static_cast<std::uint8_t>(rng()),
           static_cast<std::uint8_t>(rng())};
    t->SetPixels32(px);
    return t;
  }
  static Material* Directional(float radius, Vector4 direction) {
    Material* m = Material::CreateWithShader("Hidden/DirectionalBlur");
    m->SetFloat("_Blur", radius);
    m->SetVector("_Direction", direction);
    return m;
  }
};

TEST_F(PixelFiltersTest, KernelWeighsTheRadiusFractionAtItsEdge) {
  // Offsets -1 to 1 weigh 1 and offsets -2 and 2 weigh 0.5, so the norm is 3 + 2 * 0.5 = 4.
  const BoxBlurKernel k = BoxBlurKernel::Of(1.5f);
  EXPECT_EQ(k.inner, 1);
  EXPECT_EQ(k.reach(), 2);
  EXPECT_FLOAT_EQ(k.norm, 4.0f);
  EXPECT_FLOAT_EQ(k.Weight(-1), 1.0f);
  EXPECT_FLOAT_EQ(k.Weight(2), 0.5f);
  EXPECT_FLOAT_EQ(k.Weight(3), 0.0f);
  for (float bad : {0.0f, -3.0f, std::numeric_limits<float>::quiet_NaN()}) {
    const BoxBlurKernel none = BoxBlurKernel::Of(bad);
    EXPECT_EQ(none.reach(), 0);
    EXPECT_FLOAT_EQ(none.norm, 1.0f);
  }
}

TEST_F(PixelFiltersTest, OneDirectionBlurSpreadsAlongItsAxisOnly) {
  // One white column on black: a blur along x spreads it, one along y leaves it as it is.
  Texture2D* line = Texture2D::Create(9, 5);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 9; ++x) line->SetPixel32(x, y, x == 4 ? Color32{255, 255, 255, 255} : Color32{0, 0, 0, 255});
  RenderTexture* out = RenderTexture::Create(9, 5);
  BlitTexture(*line, *out, Directional(1.5f, {1, 0, 0, 0}));
  // The weights sum to 4, so the column and its neighbours get 255 / 4, rounded to 64. Two texels
  // away the weight is 0.5, giving 32, and three away is out of reach. Alpha is 255 throughout and
  // stays so.
  EXPECT_EQ(out->GetPixel32(4, 2).r, 64);
  EXPECT_EQ(out->GetPixel32(3, 2).r, 64);
  EXPECT_EQ(out->GetPixel32(6, 2).r, 32);
  EXPECT_EQ(out->GetPixel32(7, 2).r, 0);
  EXPECT_EQ(out->GetPixel32(4, 2).a, 255);
  // The sign and length of the direction do not matter, just which axis is larger. Each column is
  // uniform along y, so the picture stays the same.
  BlitTexture(*line, *out, Directional(3.0f, {0, -2, 0, 0}));
  EXPECT_EQ(out->GetPixel32(4, 0).r, 255);
  EXPECT_EQ(out->GetPixel32(3, 4).r, 0);
}

struct BlitCase {
  const char* name;
  int sw, sh, dw, dh;
  float radius;  // 0: a plain copy
  Vector4 direction;
};

class FastBlitTest : public PixelFiltersTest, public ::testing::WithParamInterface<BlitCase> {};

// The whole-picture blit gives the pixels the rasterizer draws (inside a border where the two
// clamp differently at the edges).
TEST_P(FastBlitTest, MatchesTheDrawnBlit) {
  const BlitCase& c = GetParam();
  Texture2D* source = Noise(c.sw, c.sh, 7);
  // No material means a plain copy.
  Material* material = c.radius > 0 ? Directional(c.radius, c.direction) : nullptr;
  RenderTexture* fast = RenderTexture::Create(c.dw, c.dh);
  RenderTexture* drawn = RenderTexture::Create(c.dw, c.dh);
  ASSERT_TRUE(PixelFilters::TryBlit(*source, *fast, material));
  DrawBlit(*source, *drawn, material);
  // Grows with the radius and with the enlargement. HorizontalIntoHalf gets 2 * (1 + 2) * 1 = 6,
  // leaving 20 x 12 of its 32 x 24 pixels; VerticalIntoDouble gets 2 * (2 + 2) * 2 = 16, leaving
  // 48 x 16 of 80 x 48.
  const int border = 2 * (static_cast<int>(c.radius) + 2) * std::max(1, c.dw / c.sw);
  int checked = 0;
  for (int y = border; y < c.dh - border; ++y)
    for (int x = border; x < c.dw - border; ++x) {
      const Color32 a = fast->GetPixel32(x, y), b = drawn->GetPixel32(x, y);
      ASSERT_NEAR(a.r, b.r, 1) << x << "," << y;
      ASSERT_NEAR(a.g, b.g, 1) << x << "," << y;
      ASSERT_NEAR(a.b, b.b, 1) << x << "," << y;
      ASSERT_NEAR(a.a, b.a, 1) << x << "," << y;
      ++checked;
    }
  // Guards against a new case whose border swallows the whole target, which would otherwise pass
  // without comparing anything.
  EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, FastBlitTest,
                         ::testing::Values(BlitCase{"Copy", 24, 16, 24, 16, 0, {}}, BlitCase{"Half", 48, 32, 24, 16, 0, {}},
                                           BlitCase{"Double", 24, 16, 48, 32, 0, {}},
                                           BlitCase{"HorizontalSameSize", 32, 24, 32, 24, 2.5f, {1, 0, 0, 0}},
                                           BlitCase{"VerticalSameSize", 32, 24, 32, 24, 3.0f, {0, 1, 0, 0}},
                                           BlitCase{"HorizontalIntoHalf", 64, 48, 32, 24, 1.5f, {-1, 0, 0, 0}},
                                           BlitCase{"VerticalIntoDouble", 40, 24, 80, 48, 2.0f, {0, 1, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PixelFiltersTest, BlitsTheFastFormCannotServeAreDrawn) {
  Texture2D* source = Noise(8, 8, 3);
  // Half the source's size, so the point-sampling case below really has to resize.
  RenderTexture* out = RenderTexture::Create(4, 4);
  EXPECT_FALSE(PixelFilters::TryBlit(*source, *out, Directional(2, {1, 1, 0, 0})));  // a slanted blur
  EXPECT_FALSE(PixelFilters::TryBlit(*source, *out, Material::CreateWithShader("UI/Grayout")));
  source->setWrapMode(TextureWrapMode::Repeat);
  EXPECT_FALSE(PixelFilters::TryBlit(*source, *out, nullptr));
  // Put back so that the filter mode is the one remaining reason to refuse.
  source->setWrapMode(TextureWrapMode::Clamp);
  source->setFilterMode(FilterMode::Point);
  EXPECT_FALSE(PixelFilters::TryBlit(*source, *out, nullptr));  // point sampling into another size
  RenderTexture* empty = RenderTexture::Create(8, 8);            // never drawn: no pixels
  EXPECT_FALSE(PixelFilters::TryBlit(*empty, *out, nullptr));
}

// A graphic without a texture blurs what is drawn behind it; its alpha blends that over.
TEST_F(PixelFiltersTest, UntexturedBlurBlursWhatLiesBehind) {
  RenderTexture* target = RenderTexture::Create(16, 8);
  // Each call clears the target first, so the draws do not build on one another.
  auto draw = [&](Vector4 direction, std::uint8_t alpha) {
    DrawList list;
    list.Reset(16, 8);
    list.AddClear({0, 0, 0, 1}, list.fullRect());
    list.AddClear({1, 1, 1, 1}, {0, 0, 8, 8});  // the left half white
    DrawState s;
    Material* m = Directional(2.0f, direction);
    s.material = m->WeakId();
    // The state gets its effect and parameters from the material, and its texture is left unset,
    // which is what selects the blur of the background.
    s.effect = ShaderEffects::Of(m, s.params);
    const Color32 c{255, 255, 255, alpha};
    const DrawVertex v[4] = {{{0, 0}, {0, 0}, c}, {{0, 8}, {0, 1}, c}, {{16, 8}, {1, 1}, c}, {{16, 0}, {1, 0}, c}};
    const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    list.AddMesh(s, v, idx);
    SoftwareRasterizer::Render(list, *target);
  };
  draw({1, 0, 0, 0}, 255);
  // Radius 2 averages five texels. At x = 7 they are 5 to 9, with 5, 6 and 7 white: 255 * 3 / 5 =
  // 153. At x = 8 two are white, giving 102.
  EXPECT_EQ(target->GetPixel32(7, 4).r, 153);  // three of five taps white
  EXPECT_EQ(target->GetPixel32(8, 4).r, 102);
  EXPECT_EQ(target->GetPixel32(2, 4).r, 255);
  EXPECT_EQ(target->GetPixel32(13, 4).r, 0);
  draw({1, 0, 0, 0}, 128);                     // half of the blur over the sharp picture
  // The blurred value 102 at alpha 128 over black gives about 102 * 128 / 255 = 51.
  EXPECT_NEAR(target->GetPixel32(8, 4).r, 51, 1);
  // Each column has one colour from top to bottom, so a vertical blur leaves the edge sharp.
  draw({0, 1, 0, 0}, 255);                     // along the edge: nothing changes
  EXPECT_EQ(target->GetPixel32(7, 4).r, 255);
  EXPECT_EQ(target->GetPixel32(8, 4).r, 0);
}

}  // namespace
}  // namespace Engine
