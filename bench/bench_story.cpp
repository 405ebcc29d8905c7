// A story stage frame: a background, five talking characters (each swapping its mouth picture
// every frame) and the talk window drawn by the frame's UI step and the software rasterizer
// at 1920 x 1080, then blurred by the stage's bokeh at its second level (two halvings, four
// pooled textures); beside the rasterizer's plain fill of the same targets (the same quads
// untextured) and a plain separable three-tap blur at the bokeh's working sizes.
// The bokeh alone at each level (its one-direction box blurs and down-samplings as
// whole-picture work) is measured beside its old path: the same passes drawn as quads by the
// rasterizer, each blur a 3 x 3 box of bilinear taps.
// The story characters through their blocks' render textures, drawn only when they changed,
// beside the same characters drawn directly.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/Player.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/SoftwareRasterizer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFrame.h"
#include "lumeva/adventure/AdventureEffects.h"
#include "lumeva/adventure/CharacterRenderTexture.h"
#include "support/FrameLoop.h"
#include "system/Statics.h"

namespace {

using Tarsk::Scenes::Adventure::AdventureBokehEffect;
using Tarsk::Scenes::Adventure::BOKEH_LEVEL;

constexpr int kCharacters = 5;

Engine::Sprite* Picture(int w, int h, std::uint8_t tone) {
  Engine::Texture2D* t = Engine::Texture2D::Create(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      t->SetPixel32(x, y, {static_cast<std::uint8_t>(tone + x % 64), static_cast<std::uint8_t>(y % 200), tone, 255});
  t->Apply();
  return Engine::Sprite::Create(t, {0, 0, static_cast<float>(w), static_cast<float>(h)});
}

Engine::Image* Place(Engine::Transform* parent, Engine::Vector2 pos, Engine::Vector2 size, Engine::Sprite* sprite) {
  Engine::SceneObject* o = Engine::SceneObject::CreateUI("n");
  o->transform()->SetParent(parent, false);
  auto* rt = static_cast<Engine::RectTransform*>(o->transform());
  rt->setAnchoredPosition(pos);
  rt->setSizeDelta(size);
  auto* image = o->AddComponent<Engine::Image>();
  image->setSprite(sprite);
  return image;
}

// A fresh engine on `clock` with a 1920 x 1080 screen canvas and its background picture.
Engine::SceneObject* StageRoot(const std::shared_ptr<Engine::ManualClock>& clock) {
  System::Statics::ResetAll();
  Engine::Time::SetClock(clock);
  Engine::Screen::SetResolution(1920, 1080);
  Engine::SceneObject* root = Engine::SceneObject::CreateUI("Stage");
  root->AddComponent<Engine::Canvas>();
  auto* scaler = root->AddComponent<Engine::CanvasScaler>();
  scaler->setUiScaleMode(Engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->setReferenceResolution({1920, 1080});
  Place(root->transform(), {0, 0}, {1920, 1080}, Picture(480, 270, 90));
  return root;
}

struct Stage {
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::vector<Engine::Image*> mouths;
  std::array<Engine::Sprite*, 2> mouthPictures{};
  Engine::RenderTexture* frame = nullptr;
  Engine::RenderTexture* blurred = nullptr;
  AdventureBokehEffect bokeh;
  Stage() {
    Engine::SceneObject* root = StageRoot(clock);
    Engine::Sprite* body = Picture(180, 270, 160);
    mouthPictures = {Picture(24, 12, 200), Picture(24, 18, 220)};
    for (int i = 0; i < kCharacters; ++i) {
      Engine::Image* character = Place(root->transform(), {-760.0f + 380.0f * static_cast<float>(i), -60}, {360, 900}, body);
      mouths.push_back(Place(character->transform(), {0, 260}, {48, 28}, mouthPictures[0]));
    }
    Place(root->transform(), {0, -400}, {1600, 240}, Picture(320, 48, 240));
    frame = Engine::RenderTexture::Create(1920, 1080);
    blurred = Engine::RenderTexture::Create(1920, 1080);
    bokeh.SetStageMaterials();
    bokeh.Init();
    bokeh.ChangeLevel(BOKEH_LEVEL::LEVEL_2);
    bokeh.SetBlurRadius(2.5f);
    for (int i = 0; i < 10; ++i) Engine::Player::Frames(1, 1.0 / 60.0);
  }
  ~Stage() {
    bokeh.Dispose();
    System::Statics::ResetAll();
  }
  // Frame n of the talk: every mouth flips, the engine steps a 60th of a second and the stage
  // is drawn into `frame`.
  void DrawFrame(int n) {
    for (std::size_t i = 0; i < mouths.size(); ++i) mouths[i]->setSprite(mouthPictures[(n + i) % 2]);
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *frame);
  }
};

void BM_StageFrameFiveTalkingWithBokeh(benchmark::State& state) {
  Stage s;
  int n = 0;
  for (auto _ : state) {
    s.DrawFrame(++n);
    s.bokeh.Apply(*s.frame, *s.blurred);
    benchmark::DoNotOptimize(s.blurred->pixels().data());
  }
}
BENCHMARK(BM_StageFrameFiveTalkingWithBokeh)->Unit(benchmark::kMillisecond);

// The two halves of that frame: the drawn stage alone and the bokeh alone.
void BM_StageFrameFiveTalkingNoBokeh(benchmark::State& state) {
  Stage s;
  int n = 0;
  for (auto _ : state) {
    s.DrawFrame(++n);
    benchmark::DoNotOptimize(s.frame->pixels().data());
  }
}
BENCHMARK(BM_StageFrameFiveTalkingNoBokeh)->Unit(benchmark::kMillisecond);

void BM_Bokeh(benchmark::State& state) {
  Stage s;
  s.bokeh.ChangeLevel(static_cast<BOKEH_LEVEL>(state.range(0)));
  Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *s.frame);
  for (auto _ : state) {
    s.bokeh.Apply(*s.frame, *s.blurred);
    benchmark::DoNotOptimize(s.blurred->pixels().data());
  }
}
BENCHMARK(BM_Bokeh)->ArgName("level")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Baseline, the old path: the same plan with every pass drawn as one full-target quad by the
// rasterizer (the down-sampling a bilinear copy, each blur the engine's 3 x 3 blur).
void BM_BokehOldPath(benchmark::State& state) {
  Stage s;
  Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *s.frame);
  Engine::Material* down = Engine::Material::Create("down");
  Engine::Material* blur = Engine::Material::CreateWithShader("Hidden/StaticBlur");
  blur->SetFloat("_Blur", 2.5f);
  const auto& plan = AdventureBokehEffect::PlanOf(static_cast<BOKEH_LEVEL>(state.range(0)));
  for (auto _ : state) {
    std::array<Engine::RenderTexture*, 6> borrowed{};
    for (std::size_t i = 0; i < plan.Divisions.size(); ++i) borrowed[i] = AdventureBokehEffect::GetTemporaryTexture(plan.Divisions[i]);
    for (const auto& step : plan.Steps) {
      const Engine::Texture& from = step.From == AdventureBokehEffect::SOURCE ? *s.frame : *borrowed[static_cast<std::size_t>(step.From)];
      Engine::RenderTexture& to = step.To == AdventureBokehEffect::DESTINATION ? *s.blurred : *borrowed[static_cast<std::size_t>(step.To)];
      Engine::DrawBlit(from, to, step.With == AdventureBokehEffect::Pass::DownSampling ? down : blur);
    }
    for (std::size_t i = 0; i < plan.Divisions.size(); ++i) Engine::RenderTexture::ReleaseTemporary(borrowed[i]);
    benchmark::DoNotOptimize(s.blurred->pixels().data());
  }
}
BENCHMARK(BM_BokehOldPath)->ArgName("level")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Baseline: the rasterizer filling the same quads without textures, and the bokeh's targets
// (four quarter-size and smaller blits) as plain fills.
void BM_RasterizerFillSameTargets(benchmark::State& state) {
  Stage s;
  Engine::DrawList list;
  list.Reset(1920, 1080);
  Engine::DrawState fill;
  fill.opaque = true;
  const Engine::Color32 c{200, 180, 160, 255};
  auto quad = [&](float x, float y, float w, float h) {
    const Engine::DrawVertex v[4] = {{{x, y}, {0, 0}, c}, {{x, y + h}, {0, 1}, c}, {{x + w, y + h}, {1, 1}, c}, {{x + w, y}, {1, 0}, c}};
    const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    list.AddMesh(fill, v, idx);
  };
  quad(0, 0, 1920, 1080);
  for (int i = 0; i < kCharacters; ++i) {
    quad(20.0f + 380.0f * static_cast<float>(i), 30, 360, 900);
    quad(176.0f + 380.0f * static_cast<float>(i), 740, 48, 28);
  }
  quad(160, 20, 1600, 240);
  std::vector<Engine::RenderTexture*> targets;
  for (int division : {2, 2, 2, 4, 4, 4}) targets.push_back(Engine::RenderTexture::Create(1920 / division, 1080 / division));
  Engine::DrawList small;
  for (auto _ : state) {
    Engine::SoftwareRasterizer::Render(list, *s.frame);
    for (Engine::RenderTexture* t : targets) {
      small.Reset(t->width(), t->height());
      const float w = static_cast<float>(t->width()), h = static_cast<float>(t->height());
      const Engine::DrawVertex v[4] = {{{0, 0}, {0, 0}, c}, {{0, h}, {0, 1}, c}, {{w, h}, {1, 1}, c}, {{w, 0}, {1, 0}, c}};
      const std::uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
      small.AddMesh(fill, v, idx);
      Engine::SoftwareRasterizer::Render(small, *t);
    }
    benchmark::DoNotOptimize(s.frame->pixels().data());
  }
}
BENCHMARK(BM_RasterizerFillSameTargets)->Unit(benchmark::kMillisecond);

// Baseline: a plain separable three-tap blur (horizontal then vertical) after a 2 x 2
// down-sampling, at 960 x 540 and again at 480 x 270.
void BM_PlainSeparableBlur(benchmark::State& state) {
  std::vector<Engine::Color32> source(1920 * 1080, Engine::Color32{120, 60, 30, 255});
  std::vector<Engine::Color32> a(960 * 540), b(960 * 540);
  auto down = [](const std::vector<Engine::Color32>& in, int w, int h, std::vector<Engine::Color32>& out) {
    for (int y = 0; y < h / 2; ++y)
      for (int x = 0; x < w / 2; ++x) {
        const auto& p = in[static_cast<std::size_t>(2 * y) * w + 2 * x];
        const auto& q = in[static_cast<std::size_t>(2 * y + 1) * w + 2 * x + 1];
        out[static_cast<std::size_t>(y) * (w / 2) + x] = {static_cast<std::uint8_t>((p.r + q.r) / 2), static_cast<std::uint8_t>((p.g + q.g) / 2),
                                                          static_cast<std::uint8_t>((p.b + q.b) / 2), 255};
      }
  };
  auto pass = [](const std::vector<Engine::Color32>& in, int w, int h, int dx, int dy, std::vector<Engine::Color32>& out) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const int x0 = std::max(0, x - dx), x1 = std::min(w - 1, x + dx), y0 = std::max(0, y - dy), y1 = std::min(h - 1, y + dy);
        const auto& l = in[static_cast<std::size_t>(y0) * w + x0];
        const auto& m = in[static_cast<std::size_t>(y) * w + x];
        const auto& r = in[static_cast<std::size_t>(y1) * w + x1];
        out[static_cast<std::size_t>(y) * w + x] = {static_cast<std::uint8_t>((l.r + m.r + r.r) / 3), static_cast<std::uint8_t>((l.g + m.g + r.g) / 3),
                                                    static_cast<std::uint8_t>((l.b + m.b + r.b) / 3), 255};
      }
  };
  for (auto _ : state) {
    down(source, 1920, 1080, a);
    pass(a, 960, 540, 1, 0, b);
    pass(b, 960, 540, 0, 1, a);
    down(a, 960, 540, b);
    pass(b, 480, 270, 1, 0, a);
    pass(a, 480, 270, 0, 1, b);
    benchmark::DoNotOptimize(b.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_PlainSeparableBlur)->Unit(benchmark::kMillisecond);

// The five story characters through their blocks' render textures (each a model of twelve
// overlapping textured parts, about twice its block's area, on its block's world-space canvas, drawn by the block's camera into a 360 x 900
// texture shown by a raw image) beside the same models drawn directly in their
// blocks on the screen canvas; `moving` of the five move a part every frame (a breathing
// loop), the others stand still. A frame is the engine's frame and the screen's list drawn
// at 1920 x 1080.
struct CharacterStage {
  static constexpr int kParts = 12;
  std::shared_ptr<Engine::ManualClock> clock = std::make_shared<Engine::ManualClock>();
  std::vector<std::vector<Engine::Image*>> models;
  Engine::RenderTexture* frame = nullptr;
  explicit CharacterStage(bool throughTextures) {
    Engine::SceneObject* root = StageRoot(clock);
    Engine::Sprite* part = Picture(200, 300, 170);
    Engine::SceneObject* world = nullptr;
    Engine::Material* shown = Engine::Material::CreateWithShader("UI/Default");
    if (throughTextures) {
      world = Engine::SceneObject::CreateUI("Models");
      world->transform()->setPosition({0, -100000, 0});
    }
    for (int i = 0; i < kCharacters; ++i) {
      const Engine::Vector2 at{-760.0f + 380.0f * static_cast<float>(i), -60};
      Engine::Transform* holder = nullptr;
      if (throughTextures) {
        // The block's own canvas on its own layer, seen by its camera only.
        Engine::SceneObject* canvas = Engine::SceneObject::CreateUI("BlockModels");
        canvas->transform()->SetParent(world->transform(), false);
        canvas->setLayer(25 + i);
        canvas->AddComponent<Engine::Canvas>()->setRenderMode(Engine::RenderMode::WorldSpace);
        canvas->transform()->setLocalPosition({4000.0f * static_cast<float>(i), 0, 0});
        Engine::SceneObject* model = Engine::SceneObject::CreateUI("Model");
        model->transform()->SetParent(canvas->transform(), false);
        static_cast<Engine::RectTransform*>(model->transform())->setSizeDelta({360, 900});
        holder = model->transform();
        Engine::SceneObject* cam = Engine::SceneObject::Create("Camera");
        cam->transform()->SetParent(canvas->transform(), false);
        cam->transform()->setLocalPosition({0, 0, -10});
        cam->AddComponent<Engine::Camera>()->setCullingMask(1 << (25 + i));
        auto* renderer = cam->AddComponent<Lumeva::CharacterRenderTexture>();
        renderer->Initialize(360, 900);
        Engine::SceneObject* display = Engine::SceneObject::CreateUI("Display");
        display->transform()->SetParent(root->transform(), false);
        auto* rt = static_cast<Engine::RectTransform*>(display->transform());
        rt->setAnchoredPosition(at);
        rt->setSizeDelta({360, 900});
        auto* image = display->AddComponent<Engine::RawImage>();
        image->setMaterial(Engine::Material::Copy(shown));
        renderer->setRenderTarget(image);
      } else {
        Engine::SceneObject* block = Engine::SceneObject::CreateUI("Block");
        block->transform()->SetParent(root->transform(), false);
        static_cast<Engine::RectTransform*>(block->transform())->setAnchoredPosition(at);
        static_cast<Engine::RectTransform*>(block->transform())->setSizeDelta({360, 900});
        holder = block->transform();
      }
      models.emplace_back();
      for (int p = 0; p < kParts; ++p) {
        Engine::Image* image = Place(holder, {static_cast<float>((p % 3) * 70 - 70), static_cast<float>((p / 3) * 180 - 270)}, {200, 300}, part);
        models.back().push_back(image);
      }
    }
    frame = Engine::RenderTexture::Create(1920, 1080);
    for (int i = 0; i < 10; ++i) Engine::Player::Frames(1, 1.0 / 60.0);
  }
  ~CharacterStage() { System::Statics::ResetAll(); }
  void DrawFrame(int n, int moving) {
    for (int i = 0; i < moving; ++i) {
      Engine::Transform* t = models[static_cast<std::size_t>(i)][0]->transform();
      const float k = 1.0f + 0.004f * static_cast<float>(n % 120) / 120.0f;
      t->setLocalScale({k, k, 1});
    }
    clock->Advance(1.0 / 60.0);
    Engine::Player::Frame();
    Engine::SoftwareRasterizer::Render(Engine::UIFrame::drawList(), *frame);
  }
};

void CharacterFrames(benchmark::State& state, bool throughTextures) {
  CharacterStage s(throughTextures);
  int n = 0;
  for (auto _ : state) {
    s.DrawFrame(++n, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(s.frame->pixels().data());
  }
}
void BM_CharactersThroughRenderTextures(benchmark::State& state) { CharacterFrames(state, true); }
BENCHMARK(BM_CharactersThroughRenderTextures)->ArgName("moving")->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
// Baseline: the same models drawn directly in their blocks.
void BM_CharactersDrawnDirectly(benchmark::State& state) { CharacterFrames(state, false); }
BENCHMARK(BM_CharactersDrawnDirectly)->ArgName("moving")->Arg(0)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
