// The UI drawing path on a screen of 500 images (plain, sliced and filled, under 20 panels)
// and 50 texts, at 1920 x 1080: the frame's UI step (layout pass, graphics, draw list)
// beside a plain loop writing the same vertices (target: within 3 times); heap allocations per frame after warm-up
// (0 expected while nothing changes); and the software rasterization of the full frame (its general path
// beside its fast path) beside a plain loop blending one colour over every pixel.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"
#include "support/CountingNew.h"
#include "support/FrameLoop.h"
#include "system/Statics.h"

namespace {

// Gives 25 images per panel: the panel's own background and 24 children.
constexpr int kImages = 500;
constexpr int kPanels = 20;

// Creates a UI object under the parent and returns its rect. The cast relies on CreateUI giving
// the object a RectTransform.
Engine::RectTransform* Node(Engine::Transform* parent, Engine::Vector2 pos, Engine::Vector2 size) {
  Engine::SceneObject* o = Engine::SceneObject::CreateUI("n");
  o->transform()->SetParent(parent, false);
  auto* rt = static_cast<Engine::RectTransform*>(o->transform());
  rt->setAnchoredPosition(pos);
  rt->setSizeDelta(size);
  return rt;
}

// Spread round robin over 20 panels: the first ten get three texts, the others two.
constexpr int kTexts = 50;

// Returns the 500 images first and the texts after them. BM_UIFrameOneChange depends on this
// order, as it picks from the first kImages entries.
std::vector<Engine::Graphic*> BuildScreen() {
  using namespace Engine;
  Screen::SetResolution(1920, 1080);
  SceneObject* root = SceneObject::CreateUI("Canvas");
  root->AddComponent<Canvas>();
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->setUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // Equal to the resolution set above, so layout units and pixels coincide.
  scaler->setReferenceResolution({1920, 1080});
  Texture2D* t = Texture2D::Create(32, 32);
  // The largest channel value is 31 × 8 = 248, which still fits a byte.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) t->SetPixel32(x, y, {static_cast<std::uint8_t>(x * 8), 128, static_cast<std::uint8_t>(y * 8), 255});
  t->Apply();
  // Borders of 8 on each side leave a 16 × 16 centre for the sliced images.
  Sprite* sprite = Sprite::Create(t, {0, 0, 32, 32}, {0.5f, 0.5f}, 100, {8, 8, 8, 8});
  std::vector<Graphic*> images;
  std::vector<RectTransform*> panels;
  for (int p = 0; p < kPanels; ++p) {
    // Five columns by four rows, with gaps of 10 between panels. The integer division picks the
    // row: p = 7 is column 2, row 1, at (0, -135).
    RectTransform* panel = Node(root->transform(), {-760.0f + 380.0f * (p % 5), -405.0f + 270.0f * (p / 5)}, {370, 260});
    panel->sceneObject()->AddComponent<Image>()->setColor({0.2f, 0.2f, 0.3f, 1});
    for (int i = 0; i < kImages / kPanels - 1; ++i) {
      // The same scheme inside the panel: i = 23 is column 3, row 4, at (75, 100). The outer
      // columns end at 150 + 35 = 185, exactly the panel's half width.
      Image* img = Node(panel, {-150.0f + 75.0f * (i % 5), -100.0f + 50.0f * (i / 5)}, {70, 45})->sceneObject()->AddComponent<Image>();
      img->setSprite(sprite);
      // Eight children of each type per panel; the fill amount below is set on all of them but is
      // meant for the filled ones.
      img->setType(i % 3 == 0 ? Image::Type::Sliced : i % 3 == 1 ? Image::Type::Simple : Image::Type::Filled);
      img->setFillAmount(0.7f);
      images.push_back(img);
    }
    images.push_back(panel->sceneObject()->GetComponent<Image>());
    panels.push_back(panel);
  }
  for (int i = 0; i < kTexts; ++i) {
    // Rows sit at y = 110, 80 and 50, chosen by i / 20.
    Text* text = Node(panels[static_cast<std::size_t>(i % kPanels)], {0, 110.0f - 30.0f * static_cast<float>(i / kPanels)}, {360, 28})
                     ->sceneObject()
                     ->AddComponent<Text>();
    text->setFontSize(22);
    text->setText("Label " + std::to_string(1000 + i) + " \u30e9\u30a4\u30d6");
    images.push_back(text);
  }
  return images;
}

// Owns the screen for one benchmark. The image pointers are for use only while the fixture lives,
// as its destructor resets the statics.
struct Fixture {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::vector<Engine::Graphic*> images;
  Fixture() {
    System::Statics::ResetAll();
    Engine::Time::SetClock(clock);
    images = BuildScreen();
    // These frames also build the meshes and the draw list, which BM_PlainVertexLoop and
    // BM_Rasterize1080p read without running a frame of their own.
    for (int i = 0; i < 20; ++i) Engine::Player::Frames(1, 1.0 / 60.0);  // warm-up
  }
  ~Fixture() { System::Statics::ResetAll(); }
};

void BM_UIFrameSteady(benchmark::State& state) {
  Fixture f;
  Bench::MeasureFrames(state, *f.clock);
  state.counters["vertices"] = static_cast<double>(Engine::UIFrame::drawList().vertices().size());
}
BENCHMARK(BM_UIFrameSteady)->Unit(benchmark::kMicrosecond);

// One image changes colour every frame: one mesh rebuilt.
void BM_UIFrameOneChange(benchmark::State& state) {
  Fixture f;
  int n = 0;
  long long allocations = 0;
  for (auto _ : state) {
    f.clock->Advance(1.0 / 60.0);
    ++n;
    // An image comes round again after 500 frames, and 500 % 7 is 3, so its colour differs from
    // the last visit: image 1 gets green 1/7 at n = 1 and 4/7 at n = 501.
    f.images[static_cast<std::size_t>(n % kImages)]->setColor({1, static_cast<float>(n % 7) / 7.0f, 1, 1});
    // Read after setColor, so only allocations inside the frame are counted, while the time covers
    // the whole loop body.
    const long long before = Bench::AllocationCount();
    Engine::Player::Frame();
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_UIFrameOneChange)->Unit(benchmark::kMicrosecond);

// Baseline: the same vertices (the built meshes) transformed and written by a plain loop.
void BM_PlainVertexLoop(benchmark::State& state) {
  Fixture f;
  struct Quad {
    Engine::Vector2 offset;
    std::vector<Engine::UIVertex> verts;
  };
  std::vector<Quad> quads;
  for (Engine::Graphic* img : f.images) {
    const Engine::Vector3 p = img->transform()->position();
    // Position and vertices are copied out once before timing, so the loop below only adds an
    // offset and writes.
    quads.push_back({{p.x, p.y}, img->mesh().vertices()});
  }
  // The loop writes through k without a bounds check, so the meshes together must not hold more
  // vertices than this size. The 16 spare entries are taken off again in the counter.
  std::vector<Engine::DrawVertex> out(Engine::UIFrame::drawList().vertices().size() + 16);
  for (auto _ : state) {
    std::size_t k = 0;
    for (const Quad& q : quads)
      for (const Engine::UIVertex& v : q.verts) out[k++] = {{v.position.x + q.offset.x, v.position.y + q.offset.y}, v.uv0, v.color};
    benchmark::DoNotOptimize(out.data());
    benchmark::ClobberMemory();
  }
  state.counters["vertices"] = static_cast<double>(out.size() - 16);
}
BENCHMARK(BM_PlainVertexLoop)->Unit(benchmark::kMicrosecond);

// The rasterizer's general path (argument 1) beside its fast path (0).
void BM_Rasterize1080p(benchmark::State& state) {
  Fixture f;
  Engine::RenderTexture* target = Engine::RenderTexture::Create(1920, 1080);
  const auto path = static_cast<Engine::RasterPath>(state.range(0));
  for (auto _ : state) {
    // No frame runs in this loop, so each pass draws the same list into the same target.
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *target, path);
    benchmark::DoNotOptimize(target->pixels().data());
  }
  state.SetLabel(path == Engine::RasterPath::General ? "general" : "fast");
}
// The "min" statistic appears when the benchmark is run with repetitions; the fastest repetition
// is the one least disturbed by other load.
BENCHMARK(BM_Rasterize1080p)
    ->Arg(static_cast<int>(Engine::RasterPath::General))
    ->Arg(static_cast<int>(Engine::RasterPath::Fast))
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });

// Baseline: one colour alpha-blended over every pixel of a 1920 x 1080 frame.
void BM_PlainBlend1080p(benchmark::State& state) {
  std::vector<Engine::Color32> pixels(1920 * 1080, Engine::Color32{10, 20, 30, 255});
  for (auto _ : state) {
    for (auto& p : pixels) {
      // The weights 127 and 128 add up to 255, so the result stays within a byte. The first pass
      // turns red 10 into (1270 + 25600) / 255 = 105.
      p.r = static_cast<std::uint8_t>((p.r * 127 + 200 * 128) / 255);
      p.g = static_cast<std::uint8_t>((p.g * 127 + 100 * 128) / 255);
      p.b = static_cast<std::uint8_t>((p.b * 127 + 50 * 128) / 255);
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainBlend1080p)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
