// Fifty UI texts (a label and a number each, Latin and Japanese, the installed fonts) made
// ready to draw every frame: when nothing changed, when one number changes per frame and
// when every number changes, beside a plain loop writing the same glyph quads into the same
// kind of mesh. Reports heap allocations per frame after warm-up ("allocs_per_frame").
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/text/Font.h"
#include "engine/text/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/VertexHelper.h"
#include "support/CountingNew.h"
#include "system/Statics.h"

namespace {

constexpr int kTexts = 50;

struct Scene {
  std::vector<Engine::Text*> texts;
  std::vector<Engine::VertexHelper> copies;  // the quads of each text, for the plain loop
};

Scene& GetScene() {
  static Scene* scene = [] {
    auto* s = new Scene;
    Engine::Screen::SetResolution(1920, 1080);
    auto* canvas = Engine::SceneObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
    for (int i = 0; i < kTexts; ++i) {
      Engine::SceneObject* o = Engine::SceneObject::CreateUI("Text");
      o->transform()->SetParent(canvas->transform(), false);
      static_cast<Engine::RectTransform*>(o->transform())->setSizeDelta({300, 40});
      Engine::Text* text = o->AddComponent<Engine::Text>();
      text->setFontSize(24);
      text->setAlignment(Engine::TextAlignmentOptions::Right);
      text->SetText(i % 2 == 0 ? "\xE6\x89\x80\xE6\x8C\x81\xE3\x82\xB3\xE3\x82\xA4\xE3\x83\xB3 {0}" : "Score {0}",
                    static_cast<long long>(100000 + i));
      text->Rebuild();
      s->texts.push_back(text);
      s->copies.push_back(text->mesh());
    }
    return s;
  }();
  return *scene;
}

template <class Body>
void MeasureAllocations(benchmark::State& state, Body body) {
  body(0);  // warm-up: glyphs drawn, buffers grown
  body(1);
  long long allocations = 0;
  long long frame = 2;
  for (auto _ : state) {
    const long long before = Bench::AllocationCount();
    body(frame++);
    allocations += Bench::AllocationCount() - before;
  }
  state.counters["allocs_per_frame"] =
      benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * kTexts);
}

void RebuildAll(Scene& s) {
  for (Engine::Text* t : s.texts) t->Rebuild();
}

// Writes every text's number as the frame's (same digit count as the start).
void SetNumber(Engine::Text* t, long long frame, int i) {
  t->SetText(i % 2 == 0 ? "\xE6\x89\x80\xE6\x8C\x81\xE3\x82\xB3\xE3\x82\xA4\xE3\x83\xB3 {0}" : "Score {0}",
             static_cast<long long>(100000 + (frame * 7 + i) % 900000));
}

void BM_Texts_Unchanged(benchmark::State& state) {
  Scene& s = GetScene();
  MeasureAllocations(state, [&](long long) {
    for (Engine::Text* t : s.texts) t->ForceMeshUpdate();
    RebuildAll(s);
    benchmark::DoNotOptimize(s.texts.front()->mesh().vertices().data());
  });
}
BENCHMARK(BM_Texts_Unchanged);

void BM_Texts_OneNumberChanges(benchmark::State& state) {
  Scene& s = GetScene();
  MeasureAllocations(state, [&](long long frame) {
    const int i = static_cast<int>(frame % kTexts);
    SetNumber(s.texts[static_cast<std::size_t>(i)], frame, i);
    RebuildAll(s);
    benchmark::DoNotOptimize(s.texts.front()->mesh().vertices().data());
  });
}
BENCHMARK(BM_Texts_OneNumberChanges);

void BM_Texts_EveryNumberChanges(benchmark::State& state) {
  Scene& s = GetScene();
  MeasureAllocations(state, [&](long long frame) {
    for (int i = 0; i < kTexts; ++i) SetNumber(s.texts[static_cast<std::size_t>(i)], frame, i);
    RebuildAll(s);
    benchmark::DoNotOptimize(s.texts.front()->mesh().vertices().data());
  });
}
BENCHMARK(BM_Texts_EveryNumberChanges);

// Baseline: the same quads copied vertex by vertex into meshes that keep their capacity.
void BM_PlainQuadLoop(benchmark::State& state) {
  Scene& s = GetScene();
  std::vector<Engine::VertexHelper> out(s.copies.size());
  MeasureAllocations(state, [&](long long) {
    for (std::size_t t = 0; t < s.copies.size(); ++t) {
      Engine::VertexHelper& mesh = out[t];
      mesh.Clear();
      const auto& v = s.copies[t].vertices();
      for (std::size_t q = 0; q + 3 < v.size(); q += 4) {
        const Engine::UIVertex quad[4] = {v[q], v[q + 1], v[q + 2], v[q + 3]};
        mesh.AddUIVertexQuad(quad);
      }
    }
    benchmark::DoNotOptimize(out.front().vertices().data());
  });
}
BENCHMARK(BM_PlainQuadLoop);

}  // namespace

BENCHMARK_MAIN();
