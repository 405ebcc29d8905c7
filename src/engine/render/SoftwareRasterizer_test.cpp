/*
 * Checks the software rasterizer by recording small draw lists, rendering them and reading pixels
 * back. RasterTest supplies a black 16 x 16 target for tests of coverage, clipping, the stencil,
 * effects and textures, with the expected colours worked out by hand. RasterPathTest instead
 * renders one list through both raster paths and demands identical bytes, so it needs no expected
 * colours. Recording and drawing are separate steps: a draw state holds its texture by weak id and
 * the texture is looked up at render time, so changes made to it after recording still show.
 */
#include "engine/render/SoftwareRasterizer.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "EngineFixture.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace Engine {
namespace {

// Dividing by 255 lets the clear turn the colour back into the same bytes, which the exact
// comparison of untouched pixels in the levels test relies on.
Color Color32ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

class RasterTest : public Testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    target = RenderTexture::Create(16, 16);
    list.Reset(16, 16);
    // The clear also zeroes the stencil, so each rendering of the list starts from the same state.
    list.AddClear({0, 0, 0, 1}, list.fullRect());
  }
  void Quad(const DrawState& s, float x0, float y0, float x1, float y1, Color32 c) {
    // The corners run clockwise with y up. The rasterizer swaps two vertices of a triangle with
    // negative area, so the winding does not matter here. Texture coordinates go from (0, 0) at
    // (x0, y0) to (1, 1) at (x1, y1).
    const DrawVertex v[4] = {{{x0, y0}, {0, 0}, c}, {{x0, y1}, {0, 1}, c}, {{x1, y1}, {1, 1}, c}, {{x1, y0}, {1, 0}, c}};
    const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    list.AddMesh(s, v, idx);
  }
  // Renders the whole list again on each call. Reading several pixels in a row is sound because
  // the list begins with a full clear; without it, blended quads would pile up from one call to
  // the next.
  Color32 Px(int x, int y) {
    SoftwareRasterizer::Render(list, *target);
    return target->GetPixel32(x, y);
  }
  RenderTexture* target = nullptr;
  DrawList list;
};

TEST_F(RasterTest, QuadCoversPixelCentresInsideOnlyAndSharedEdgesOnce) {
  // Half-transparent white: a pixel drawn twice along the diagonal would be brighter.
  Quad({}, 2, 2, 10, 6, {255, 255, 255, 128});
  SoftwareRasterizer::Render(list, *target);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      // Pixel centres lie at x + 0.5, so the edges at 2 and 10 take in the centres 2.5 to 9.5,
      // which are columns 2 to 9. One layer of alpha 128 over black gives 128; two layers would
      // give 192.
      const bool inside = x >= 2 && x < 10 && y >= 2 && y < 6;
      EXPECT_EQ(target->GetPixel32(x, y).r, inside ? 128 : 0) << x << "," << y;
    }
}

TEST_F(RasterTest, StateChangesStartCommandsAndEqualStatesMerge) {
  Quad({}, 0, 0, 4, 4, {255, 0, 0, 255});
  Quad({}, 4, 0, 8, 4, {255, 0, 0, 255});
  DrawState clipped;
  clipped.clip = {0, 0, 2, 2};
  Quad(clipped, 0, 0, 4, 4, {0, 255, 0, 255});
  ASSERT_EQ(list.commands().size(), 3u);  // clear, two merged quads, clipped quad
  // Two quads of six indices each share one command because their states are equal.
  EXPECT_EQ(list.commands()[1].indexCount, 12u);
  EXPECT_EQ(Px(1, 1), (Color32{0, 255, 0, 255}));
  // Pixel (3, 3) lies inside the green quad but outside its clip, whose upper bounds of 2 are
  // exclusive, so the red beneath stays.
  EXPECT_EQ(Px(3, 3), (Color32{255, 0, 0, 255}));
}

TEST_F(RasterTest, BuffersOnlyGrowAcrossFrames) {
  for (int i = 0; i < 50; ++i) Quad({}, 0, 0, 1, 1, {1, 1, 1, 255});
  const std::size_t bytes = list.capacityBytes();
  list.Reset(16, 16);
  for (int i = 0; i < 50; ++i) Quad({}, 0, 0, 1, 1, {1, 1, 1, 255});
  EXPECT_EQ(list.capacityBytes(), bytes);
  // 50 quads of six indices make 300. A Reset that kept the old contents would leave 600 here,
  // while the capacity check above shows that the storage itself is reused.
  EXPECT_EQ(list.indices().size(), 300u);
}

// Vertices and texture coordinates far outside, infinite or not numbers draw what lies in
// the target and nothing else (no crash, no undefined conversion).
TEST_F(RasterTest, WildCoordinatesAreHandled) {
  Texture2D* t = Texture2D::Create(2, 2);
  // All four texels are red, so the expected colour holds wherever the folded coordinates land.
  t->SetPixel32(0, 0, {255, 0, 0, 255});
  t->SetPixel32(1, 0, {255, 0, 0, 255});
  t->SetPixel32(0, 1, {255, 0, 0, 255});
  t->SetPixel32(1, 1, {255, 0, 0, 255});
  DrawState s;
  s.texture = t->WeakId();
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  const Color32 white{255, 255, 255, 255};
  // The edge products overflow to infinity and the interpolated coordinates can become NaN, which
  // Fold reads as 0. The four vertex colours are equal, so the colour is taken from a vertex
  // directly and stays clear of those values.
  const DrawVertex v[4] = {{{-1e30f, -1e30f}, {nan, 1e30f}, white}, {{-1e30f, 1e30f}, {-inf, 0}, white},
                           {{1e30f, 1e30f}, {inf, -1e30f}, white}, {{1e30f, -1e30f}, {0.5f, nan}, white}};
  const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
  list.AddMesh(s, v, idx);
  // This triangle's area is NaN and fails the minimum-area test, so it is dropped. It is white and
  // recorded last, so any pixel it did draw would cover the red.
  const DrawVertex far[3] = {{{inf, 0}, {}, white}, {{0, inf}, {}, white}, {{nan, nan}, {}, white}};
  const std::uint32_t tri[3] = {0, 1, 2};
  list.AddMesh({}, far, tri);
  // The wrap mode is read at render time, so one recorded list covers both routes: Repeat sends
  // the quad through the general Shade, Clamp through a fast kernel.
  t->setWrapMode(TextureWrapMode::Repeat);
  EXPECT_EQ(Px(8, 8), (Color32{255, 0, 0, 255}));
  t->setWrapMode(TextureWrapMode::Clamp);
  EXPECT_EQ(Px(0, 15), (Color32{255, 0, 0, 255}));
}

TEST_F(RasterTest, BadIndicesAreRefused) {
  const DrawVertex v[1] = {};
  // Index 5 points past the single vertex and is refused while recording. Render has a check of
  // its own, which skips such a triangle without an error.
  const std::uint32_t idx[3] = {0, 0, 5};
  EXPECT_THROW(list.AddMesh({}, v, idx), System::ArgumentOutOfRangeException);
}

TEST_F(RasterTest, StencilLimitsLaterDrawsToTheMaskShape) {
  DrawState mask;
  mask.stencilOp = StencilOp::Increment;
  // The mask changes the stencil alone; with colour written, its white quad would show in the
  // target.
  mask.colorWrite = false;
  Quad(mask, 4, 4, 8, 8, {255, 255, 255, 255});
  DrawState inside;
  // A draw touches the pixels whose stencil equals its reference. The mask raised its square from
  // 0 to 1, so this full-size blue quad lands there and nowhere else.
  inside.stencilRef = 1;
  Quad(inside, 0, 0, 16, 16, {0, 0, 255, 255});
  DrawState pop = mask;
  // The decrement must test against 1, the value the mask left, to bring the square back to 0.
  // With reference 0 it would miss the square and lower the pixels around it instead.
  pop.stencilRef = 1;
  pop.stencilOp = StencilOp::Decrement;
  Quad(pop, 4, 4, 8, 8, {255, 255, 255, 255});
  Quad({}, 0, 0, 2, 2, {0, 255, 0, 255});  // after the pop: unmasked again
  EXPECT_EQ(Px(5, 5), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(Px(1, 5), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(Px(1, 1), (Color32{0, 255, 0, 255}));
}

struct EffectCase {
  const char* shader;
  Color32 expected;
};
class EffectTest : public RasterTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(EffectTest, ShaderEffectOnAGreyBackground) {
  // This second clear covers the fixture's black with grey of about 128, so that additive blending
  // and replacement give different results.
  list.AddClear({0.5f, 0.5f, 0.5f, 1}, list.fullRect());
  Material* m = Material::CreateWithShader(GetParam().shader);
  // Tint is the one effect here that reads this colour: red 255 times 0.5 gives about 128. The
  // other cases show that it is otherwise ignored.
  m->SetColor("_Color", {0.5f, 1, 1, 1});
  DrawState s;
  s.material = m->WeakId();
  // The parameters are copied into the state at this point, so the material's properties have to
  // be set beforehand.
  s.effect = ShaderEffects::Of(m, s.params);
  Quad(s, 0, 0, 16, 16, {255, 0, 0, 255});
  const Color32 p = Px(8, 8);
  EXPECT_NEAR(p.r, GetParam().expected.r, 1);
  EXPECT_NEAR(p.g, GetParam().expected.g, 1);
  EXPECT_NEAR(p.b, GetParam().expected.b, 1);
}

// Additive adds red to the grey and keeps 128 in green and blue. Grey-out at full strength gives
// 255 * 0.299, about 76, in each channel. The unknown name falls back to Normal and matches the
// first case.
INSTANTIATE_TEST_SUITE_P(Table, EffectTest,
                         ::testing::Values(EffectCase{"UI/Default", {255, 0, 0, 255}}, EffectCase{"UI/Additive", {255, 128, 128, 255}},
                                           EffectCase{"UI/Grayout", {76, 76, 76, 255}}, EffectCase{"UI/Tint", {128, 0, 0, 255}},
                                           EffectCase{"Unknown/Shader", {255, 0, 0, 255}}));

// The fast path against the general one, pixel for pixel: a quad drawn over a varied
// background (and, when masked, inside a stencil mask) by both must give the same target.
struct PathCase {
  const char* name;
  Vector2 lo, hi;      // the quad's corners before turning
  Vector2 uvLo, uvHi;  // texture coordinates at `lo` and `hi`
  std::array<Color32, 4> colours;
  enum { Untextured, Point, Bilinear } texture = Bilinear;
  ShaderEffect effect = ShaderEffect::Normal;
  bool opaque = false;
  PixelRect clip = kNoClip;
  float turn = 0.0f;  // radians about the quad's centre
  bool masked = false;
};
// GoogleTest finds this function by its name and argument types, and uses it to print a case by
// name instead of dumping its bytes.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr std::array<Color32, 4> kPlain{kWhite, kWhite, kWhite, kWhite};
// Four different colours make the rasterizer interpolate across the quad; the other two palettes
// use a single colour and take its flat-colour shortcut.
constexpr std::array<Color32, 4> kTinted{Color32{255, 40, 90, 200}, Color32{30, 220, 120, 255}, Color32{90, 60, 250, 90},
                                         Color32{200, 200, 10, 160}};
constexpr std::array<Color32, 4> kHalf{Color32{250, 120, 30, 128}, Color32{250, 120, 30, 128}, Color32{250, 120, 30, 128},
                                       Color32{250, 120, 30, 128}};

class RasterPathTest : public Testing::EngineTest, public ::testing::WithParamInterface<PathCase> {
 protected:
  static constexpr int kW = 24, kH = 20;

  // Odd sizes and every alpha, so filtering between texels and blending both show.
  static Texture2D* Pattern(int w, int h, unsigned seed) {
    Texture2D* t = Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Unsigned arithmetic wraps on overflow, so a given seed repeats the same pattern on each
        // run.
        seed = seed * 1103515245u + 12345u;
        // Setting bit 0x10 keeps alpha at 16 or more, so no texel is fully transparent.
        t->SetPixel32(x, y, {static_cast<std::uint8_t>(seed >> 24), static_cast<std::uint8_t>(seed >> 16),
                             static_cast<std::uint8_t>(seed >> 8), static_cast<std::uint8_t>((seed >> 3) | 0x10)});
      }
    return t;
  }

  // Uses just the corners, coordinates, colours and turn of the case. Texture, effect, clip and
  // masking have to be put into the state by the caller.
  void AddQuad(const DrawState& s, const PathCase& c) {
    const Vector2 mid{(c.lo.x + c.hi.x) / 2, (c.lo.y + c.hi.y) / 2};
    auto at = [&](float x, float y) {
      const float dx = x - mid.x, dy = y - mid.y, cs = std::cos(c.turn), sn = std::sin(c.turn);
      // For a quarter turn about (10.5, 10.5), the corner (2.5, 4.5) has offset (-8, -6) and moves
      // to about (16.5, 2.5), so the turned edges again run close to pixel centres.
      return Vector2{mid.x + dx * cs - dy * sn, mid.y + dx * sn + dy * cs};
    };
    const DrawVertex v[4] = {{at(c.lo.x, c.lo.y), {c.uvLo.x, c.uvLo.y}, c.colours[0]},
                             {at(c.lo.x, c.hi.y), {c.uvLo.x, c.uvHi.y}, c.colours[1]},
                             {at(c.hi.x, c.hi.y), {c.uvHi.x, c.uvHi.y}, c.colours[2]},
                             {at(c.hi.x, c.lo.y), {c.uvHi.x, c.uvLo.y}, c.colours[3]}};
    const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    list.AddMesh(s, v, idx);
  }

  std::vector<Color32> Draw(RasterPath path) {
    RenderTexture* target = RenderTexture::Create(kW, kH);
    SoftwareRasterizer::Render(list, *target, path);
    // The pixels are copied out first, because the target that owns them is destroyed on the next
    // line.
    std::vector<Color32> out(target->pixels().begin(), target->pixels().end());
    Object::DestroyImmediate(target);
    return out;
  }

  DrawList list;
};

TEST_P(RasterPathTest, FastPathDrawsWhatTheGeneralPathDraws) {
  const PathCase& c = GetParam();
  list.Reset(kW, kH);
  list.AddClear({0.1f, 0.2f, 0.3f, 1}, list.fullRect());
  Texture2D* background = Pattern(kW, kH, 7);
  // The pattern has the target's size, so point filtering puts one texel on each pixel and the
  // background can later be compared with the texture itself.
  background->setFilterMode(FilterMode::Point);
  DrawState back;
  back.texture = background->WeakId();
  // Opaque writes the pattern's varied alpha as it is; blending would mix the clear colour into
  // the background.
  back.opaque = true;
  AddQuad(back, {"", {0, 0}, {kW, kH}, {0, 0}, {1, 1}, kPlain});
  DrawState s;
  if (c.masked) {
    DrawState mask;
    // Writing the stencil rules out the fast kernels, so the mask takes the general route in both
    // runs. The quad that follows is where the two paths' stencil tests are compared.
    mask.stencilOp = StencilOp::Increment;
    mask.colorWrite = false;
    AddQuad(mask, {"", {5.5f, 3.25f}, {17, 15.5f}, {0, 0}, {1, 1}, kPlain});
    s.stencilRef = 1;
  }
  if (c.texture != PathCase::Untextured) {
    // A 5 x 3 texture stretched over the quad gives many different filter weights between
    // neighbouring texels.
    Texture2D* t = Pattern(5, 3, 11);
    t->setFilterMode(c.texture == PathCase::Point ? FilterMode::Point : FilterMode::Bilinear);
    s.texture = t->WeakId();
  }
  // Cases should keep to Normal, Additive or Tint. Any other effect goes through Shade on both
  // paths, and the comparison would then set the general path against itself.
  s.effect = c.effect;
  s.params.tint = {0.8f, 0.5f, 1.0f, 0.7f};
  s.opaque = c.opaque;
  s.clip = c.clip;
  AddQuad(s, c);

  const std::vector<Color32> general = Draw(RasterPath::General), fast = Draw(RasterPath::Fast);
  std::size_t drawn = 0;
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kW + x;
      // No tolerance is allowed: the vector kernels take the same steps in the same order as the
      // scalar code, so even a last-bit rounding difference that reaches a byte counts as a
      // failure.
      EXPECT_EQ(fast[i], general[i]) << x << "," << y;
      // Counts pixels that differ from the background, since two runs that both drew nothing would
      // also agree.
      drawn += general[i] == background->GetPixel32(x, y) ? 0 : 1;
    }
  EXPECT_GT(drawn, 0u);  // the quad showed
}

// The positions are chosen for their edge cases. With edges at x 2.5 and 20.5 and y 3.5 and 15.5,
// centres lie exactly on the outline, and the top-left rule keeps columns 2 to 19 and rows 4 to
// 15. The final function turns case names into test names, so they must be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Table, RasterPathTest,
    ::testing::Values(PathCase{"PixelAligned", {4, 3}, {20, 17}, {0, 0}, {1, 1}, kPlain},
                      PathCase{"EdgesThroughPixelCentres", {2.5f, 3.5f}, {20.5f, 15.5f}, {0, 0}, {1, 1}, kHalf, PathCase::Untextured},
                      PathCase{"SubPixelEdges", {3.3f, 2.7f}, {19.6f, 15.2f}, {0, 0}, {1, 1}, kPlain},
                      PathCase{"FlippedTextureCoordinates", {2.5f, 1.5f}, {21.5f, 18.5f}, {1, 1}, {0, 0}, kPlain},
                      PathCase{"AtlasPartAndPointFilter", {1.2f, 0.6f}, {22.7f, 19.1f}, {0.2f, 0.9f}, {0.7f, 0.1f}, kPlain, PathCase::Point},
                      PathCase{"ClippedAtTheTargetEdges", {-3.5f, -2.25f}, {27.75f, 23.5f}, {0, 0}, {1, 1}, kPlain},
                      PathCase{"ClipRectangle", {0, 0}, {24, 20}, {0, 0}, {1, 1}, kPlain, PathCase::Bilinear, ShaderEffect::Normal, false,
                               PixelRect{3, 4, 15, 11}},
                      PathCase{"HalfTransparentUntextured", {2.4f, 2.6f}, {18.1f, 16.9f}, {0, 0}, {1, 1}, kHalf, PathCase::Untextured},
                      PathCase{"VertexColoursBilinear", {1.5f, 1.25f}, {22.5f, 18.75f}, {0, 0}, {1, 1}, kTinted},
                      PathCase{"VertexColoursPoint", {1.5f, 1.25f}, {22.5f, 18.75f}, {1, 0}, {0, 1}, kTinted, PathCase::Point},
                      PathCase{"VertexColoursUntextured", {0.5f, 0.5f}, {23.5f, 19.5f}, {0, 0}, {1, 1}, kTinted, PathCase::Untextured},
                      PathCase{"Additive", {2.2f, 1.9f}, {20.8f, 17.3f}, {0, 0}, {1, 1}, kTinted, PathCase::Bilinear, ShaderEffect::Additive},
                      PathCase{"AdditiveUntextured", {2.2f, 1.9f}, {20.8f, 17.3f}, {0, 0}, {1, 1}, kHalf, PathCase::Untextured,
                               ShaderEffect::Additive},
                      PathCase{"TintEffect", {3, 2}, {21, 18}, {0, 1}, {1, 0}, kTinted, PathCase::Bilinear, ShaderEffect::Tint},
                      PathCase{"Opaque", {2.75f, 3.1f}, {19.3f, 16.6f}, {0, 0}, {1, 1}, kTinted, PathCase::Bilinear, ShaderEffect::Normal, true},
                      PathCase{"OpaquePoint", {2.75f, 3.1f}, {19.3f, 16.6f}, {0, 0}, {1, 1}, kHalf, PathCase::Point, ShaderEffect::Normal, true},
                      PathCase{"TurnedAQuarter", {2.5f, 4.5f}, {18.5f, 16.5f}, {0, 0}, {1, 1}, kHalf, PathCase::Point, ShaderEffect::Normal,
                               false, kNoClip, 1.5707964f},
                      PathCase{"Turned", {4, 3}, {20, 17}, {0, 0}, {1, 1}, kTinted, PathCase::Bilinear, ShaderEffect::Normal, false, kNoClip,
                               0.4f},
                      PathCase{"InsideAStencilMask", {1.5f, 1.5f}, {22.5f, 18.5f}, {0, 0}, {1, 1}, kTinted, PathCase::Bilinear,
                               ShaderEffect::Normal, false, kNoClip, 0.0f, true}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

TEST_F(RasterTest, EffectTableNamesEachEffectOnce) {
  // If two rows shared a shader name, Find would return the first row's effect for both and the
  // second would fail here.
  for (const auto& e : ShaderEffects::Table()) EXPECT_EQ(ShaderEffects::Find(e.shader), e.effect) << e.shader;
  EXPECT_EQ(ShaderEffects::Find(""), ShaderEffect::Normal);
}

// Levels from a material's "_RedIn" ... "_BlueOut" vectors, applied to what is drawn behind an
// untextured quad: each channel's input range, gamma and output range, with the ends of the
// input range on their thresholds.
TEST_F(RasterTest, LevelsGradeWhatIsBehindFromTheMaterialsVectors) {
  Material* m = Material::CreateWithShader("Hidden/PostColorGrading");
  m->SetVector("_RedIn", {0.2f, 1.0f, 0.6f, 0});   // 0.2 .. 0.6 stretched to all of it
  m->SetVector("_RedOut", {0.0f, 1.0f, 1.0f, 0});
  m->SetVector("_GreenIn", {0.0f, 2.0f, 1.0f, 0});  // gamma 2 lifts the middle
  m->SetVector("_GreenOut", {0.0f, 1.0f, 1.0f, 0});
  m->SetVector("_BlueIn", {0.0f, 1.0f, 1.0f, 0});   // output pulled into 0.25 .. 0.75
  m->SetVector("_BlueOut", {0.25f, 1.0f, 0.75f, 0});
  DrawState s;
  s.material = m->WeakId();
  s.effect = ShaderEffects::Of(m, s.params);
  ASSERT_EQ(s.effect, ShaderEffect::Levels);
  struct Case {
    Color32 behind;
    Color32 graded;
  };
  const Case cases[] = {
      {{51, 64, 0, 255}, {0, 128, 64, 255}},      // red on the input black, green 0.25 ^ 0.5
      {{153, 255, 255, 255}, {255, 255, 191, 255}},  // red on the input white
      {{102, 0, 128, 255}, {128, 0, 128, 255}},   // red half way
  };
  for (const Case& c : cases) {
    list.Reset(16, 16);
    list.AddClear(Color32ToColor(c.behind), list.fullRect());
    // White vertices leave the colour read from behind unscaled. The quad ends at x = 8, so pixel
    // 4 is graded and pixel 12 keeps the clear colour.
    Quad(s, 0, 0, 8, 16, {255, 255, 255, 255});
    const Color32 graded = Px(4, 8), untouched = Px(12, 8);
    EXPECT_NEAR(graded.r, c.graded.r, 1);
    EXPECT_NEAR(graded.g, c.graded.g, 1);
    EXPECT_NEAR(graded.b, c.graded.b, 1);
    EXPECT_EQ(untouched, c.behind);
  }
  // A neutral material leaves the picture as it is; a gamma that is not positive reads as 1.
  Material* neutral = Material::CreateWithShader("Hidden/PostColorGrading");
  // Gamma is the y component, here 0. Black 0 and white 1 are already neutral, so the replaced
  // gamma is what leaves green unchanged.
  neutral->SetVector("_GreenIn", {0, 0, 1, 0});
  s.material = neutral->WeakId();
  // Of resets the parameters first, so the red and blue levels of the earlier material do not
  // carry over into this state.
  s.effect = ShaderEffects::Of(neutral, s.params);
  EXPECT_FLOAT_EQ(s.params.levelsIn[1].y, 1.0f);
  list.Reset(16, 16);
  list.AddClear(Color32ToColor({37, 140, 222, 255}), list.fullRect());
  Quad(s, 0, 0, 16, 16, {255, 255, 255, 255});
  EXPECT_EQ(Px(8, 8), (Color32{37, 140, 222, 255}));
}

TEST_F(RasterTest, TexturedQuadSamplesWithPointFiltering) {
  Texture2D* t = Texture2D::Create(2, 2);
  t->setFilterMode(FilterMode::Point);
  t->SetPixel32(0, 0, {255, 0, 0, 255});
  t->SetPixel32(1, 1, {0, 0, 255, 255});
  DrawState s;
  s.texture = t->WeakId();
  Quad(s, 0, 0, 16, 16, {255, 255, 255, 255});
  // Each texel covers 8 pixels. Pixel 2 has u = 2.5 / 16, which times 2 is 0.31 and picks texel 0;
  // pixel 13 gives 1.69 and picks texel 1.
  EXPECT_EQ(Px(2, 2), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(Px(13, 13), (Color32{0, 0, 255, 255}));
  // The list is not recorded again: its weak id no longer resolves at the next render, which
  // leaves the white vertex colour.
  Object::DestroyImmediate(t);
  EXPECT_EQ(Px(2, 2), (Color32{255, 255, 255, 255}));  // a destroyed texture draws untextured
}

TEST_F(RasterTest, CommandBufferBlitsThroughTemporariesAndMaterials) {
  RenderTexture* frame = RenderTexture::Create(8, 8);
  frame->EnsureCreated();
  // A single colour throughout means that neither the blur nor the change of size can alter it, so
  // the result can be compared exactly.
  for (auto& p : frame->mutablePixels()) p = {200, 100, 50, 255};
  RenderTexture* result = RenderTexture::Create(4, 4);
  const int copy = Shader::PropertyToID("_Copy"), work = Shader::PropertyToID("_Work");
  EXPECT_EQ(Shader::PropertyToID("_Copy"), copy);
  EXPECT_EQ(Shader::IDToName(work), "_Work");
  CommandBuffer* cb = CommandBuffer::Create("blur");
  cb->GetTemporaryRT(copy, 8, 8);
  cb->Blit(RenderTargetIdentifier::CurrentFrame(), copy);
  // The blur material sets no _Blur of its own, so its radius comes from z of this vector, here 1.
  // The vector has to be set ahead of the blit that uses it.
  cb->SetGlobalVector("_EffectFactor", {0, 0, 1, 1});
  cb->GetTemporaryRT(work, 4, 4);
  cb->Blit(copy, work, Material::CreateWithShader("Hidden/StaticBlur"));
  cb->Blit(work, result);
  cb->ReleaseTemporaryRT(copy);
  cb->Blit(copy, result);  // released: skipped with a warning
  cb->ReleaseTemporaryRT(work);
  cb->Execute(*frame);
  EXPECT_EQ(result->GetPixel32(1, 1), (Color32{200, 100, 50, 255}));
  // The vector is global shader state and keeps its value after the buffer has run.
  EXPECT_EQ(Shader::GetGlobalVector("_EffectFactor"), (Vector4{0, 0, 1, 1}));
  EXPECT_EQ(CountLogs(LogType::Warning), 1u);
}

}  // namespace
}  // namespace Engine
