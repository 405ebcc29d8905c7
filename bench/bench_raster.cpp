// The software rasterizer on a 1920 x 1080 UI-like list: 600 sprites (bilinear, sub-pixel
// positions and sizes, some tinted by their vertex colours), 1,500 glyph-sized point-sampled
// quads, 40 untextured panels and 100 additive glows. Each benchmark runs the general path
// (every pixel through the routine that handles every state) beside the fast path (the
// common states through routines made for them); both draw the same pixels.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Texture.h"
#include "system/Statics.h"

namespace {

using namespace Engine;

// Colour ramps along x and y, while alpha runs from 128 to 255, so no texel is fully transparent
// and most of them need real blending.
Texture2D* Pattern(int w, int h, FilterMode filter) {
  Texture2D* t = Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel32(x, y, {static_cast<std::uint8_t>(x * 255 / w), static_cast<std::uint8_t>(y * 255 / h), 128,
                           static_cast<std::uint8_t>(128 + (x + y) % 128)});
  t->setFilterMode(filter);
  return t;
}

// Corners run (x0,y0), (x0,y1), (x1,y1), (x1,y0), and the two triangles share the diagonal from
// corner 0 to corner 2. Colour a sits on the y0 edge and b on the y1 edge, so differing colours
// give a gradient along y, and equal ones a flat tint.
void Quad(DrawList& list, const DrawState& s, float x0, float y0, float x1, float y1, Vector2 uv0, Vector2 uv1, Color32 a, Color32 b) {
  const DrawVertex v[4] = {{{x0, y0}, uv0, a}, {{x0, y1}, {uv0.x, uv1.y}, b}, {{x1, y1}, uv1, b}, {{x1, y0}, {uv1.x, uv0.y}, a}};
  const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
  list.AddMesh(s, v, idx);
}

struct Scene {
  DrawList list;
  Scene() {
    System::Statics::ResetAll();
    const Color32 white{255, 255, 255, 255};
    list.Reset(1920, 1080);
    // The clear must stay first in the list: the same target is drawn again on each iteration, and
    // the translucent quads would otherwise blend over the previous frame.
    list.AddClear({0.1f, 0.1f, 0.15f, 1}, list.fullRect());
    DrawState panel;
    for (int i = 0; i < 40; ++i) {
      // Integer division gives the row: i = 39 is column 3, row 9, so the last panel ends at 1880
      // x 1055, inside the target.
      const float x = 20.0f + 470.0f * static_cast<float>(i % 4), y = 15.0f + 105.0f * static_cast<float>(i / 4);
      Quad(list, panel, x, y, x + 450, y + 95, {0, 0}, {1, 1}, {40, 40, 60, 230}, {40, 40, 60, 230});
    }
    DrawState sprite;
    sprite.texture = Pattern(64, 64, FilterMode::Bilinear)->WeakId();
    for (int i = 0; i < 600; ++i) {
      const float x = 10.3f + 63.7f * static_cast<float>(i % 30), y = 8.6f + 53.2f * static_cast<float>(i / 30);
      const Color32 tint = i % 4 == 0 ? Color32{255, 200, 150, 255} : white;
      // Multiples of 8 are also multiples of 4, so 75 sprites get a gradient, 75 a flat tint and
      // 450 stay white.
      Quad(list, sprite, x, y, x + 58.5f, y + 47.25f, {0.1f, 0.9f}, {0.6f, 0.4f}, tint, i % 8 == 0 ? Color32{150, 200, 255, 200} : tint);
    }
    DrawState glyph;
    glyph.texture = Pattern(256, 256, FilterMode::Point)->WeakId();
    for (int i = 0; i < 1500; ++i) {
      const float x = 30.0f + 25.0f * static_cast<float>(i % 75), y = 40.0f + 50.0f * static_cast<float>(i / 75);
      // One of 16 x 16 atlas cells, wrapping after 256 glyphs: i = 20 gives u = 4/16, v = 1/16. A
      // cell is 16 texels wide and the quad 16 pixels, so texels map one to one.
      const float u = static_cast<float>(i % 16) / 16.0f, v = static_cast<float>(i / 16 % 16) / 16.0f;
      Quad(list, glyph, x, y, x + 16, y + 16, {u, v}, {u + 1.0f / 16, v + 1.0f / 16}, white, white);
    }
    DrawState glow;
    glow.texture = sprite.texture;
    glow.effect = ShaderEffect::Additive;
    for (int i = 0; i < 100; ++i) {
      const float x = 40.0f + 180.0f * static_cast<float>(i % 10), y = 30.0f + 100.0f * static_cast<float>(i / 10);
      Quad(list, glow, x, y, x + 120, y + 60, {0, 0}, {1, 1}, {255, 255, 255, 90}, {255, 255, 255, 90});
    }
  }
  ~Scene() { System::Statics::ResetAll(); }
};

// Receives one time per repetition and needs at least one, since the iterator is dereferenced
// unchecked.
double Min(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

void BM_RasterUI(benchmark::State& state) {
  // Built before the target because its constructor resets the statics.
  Scene scene;
  RenderTexture* target = RenderTexture::Create(1920, 1080);
  const auto path = static_cast<RasterPath>(state.range(0));
  for (auto _ : state) {
    SoftwareRasterizer::Render(scene.list, *target, path);
    benchmark::DoNotOptimize(target->pixels().data());
  }
  state.SetLabel(path == RasterPath::General ? "general" : "fast");
}
BENCHMARK(BM_RasterUI)
    ->Arg(static_cast<int>(RasterPath::General))
    ->Arg(static_cast<int>(RasterPath::Fast))
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", Min);

}  // namespace

BENCHMARK_MAIN();
