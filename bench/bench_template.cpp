// Building a 200-object tree from a template (parsed once) beside SceneObject::Instantiate
// of the same tree built in code; each copy is destroyed again in the loop. Also the cost
// of parsing the template.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/Object.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/templates/ComponentFields.h"
#include "engine/templates/SceneTemplate.h"
#include "system/Statics.h"

namespace {

using namespace Engine;

// Carries one object reference and one number per item, so both trees hold links between objects
// as well as plain values. The template text must use the same type string and field names as the
// macro line.
class Link final : public Component {
 public:
  Ref<SceneObject> m_Target;
  float m_Weight = 0.0f;
  LUMEVA_COMPONENT_FIELDS(Link, "Bench.Link", m_Target, m_Weight);
};

// Both builders loop over these two counts, which keeps the parsed and the coded tree the same
// size. The object outside the panels is the Header.
constexpr int kPanels = 9;
constexpr int kItems = 21;  // 1 + 9 × (1 + 21) = 199 objects, plus one more below

// Writes the item list once with ".." as a placeholder link target, then gives each panel its own
// copy with the placeholder replaced by that panel's name.
std::string TemplateText() {
  std::string items;
  for (int i = 0; i < kItems; ++i) {
    if (i) items += ",";
    // Item 3 lands at [0, -120]. Position, size, colour and weight must match BuildInCode, or the
    // two benchmarks copy different trees.
    items += R"({"name": "Item)" + std::to_string(i) + R"(", "rect": {"anchoredPosition": [0, )" + std::to_string(-40 * i) +
             R"(], "sizeDelta": [200, 40]}, "components": [{"type": "CanvasRenderer", "m_Color": "#FF8000FF"},
              {"type": "Bench.Link", "m_Target": "..", "m_Weight": 0.5}]})";
  }
  std::string panels;
  for (int p = 0; p < kPanels; ++p) {
    if (p) panels += ",";
    // A fresh copy for each panel: replacing inside items itself would leave no placeholder for
    // the next panel.
    std::string withParent = items;
    const std::string from = "\"..\"";
    const std::string to = "\"Panel" + std::to_string(p) + "\"";
    // The quotes are part of the search, so only a whole ".." string matches. The search resumes
    // behind the inserted name: for Panel0, 4 characters become 8 and the next find starts 8
    // further on.
    for (std::size_t at = withParent.find(from); at != std::string::npos; at = withParent.find(from, at + to.size()))
      withParent.replace(at, from.size(), to);
    panels += R"({"name": "Panel)" + std::to_string(p) + R"(", "rect": {}, "components": [{"type": "CanvasGroup", "m_Alpha": 0.5}],
                 "children": [)" + withParent + "]}";
  }
  // The comma after the Header needs at least one panel behind it to stay valid JSON.
  return R"({"name": "Screen", "rect": {}, "children": [{"name": "Header", "rect": {}}, )" + panels + "]}";
}

SceneObject* BuildInCode() {
  SceneObject* root = SceneObject::CreateUI("Screen");
  SceneObject::CreateUI("Header")->transform()->SetParent(root->transform(), false);
  for (int p = 0; p < kPanels; ++p) {
    SceneObject* panel = SceneObject::CreateUI("Panel" + std::to_string(p));
    panel->transform()->SetParent(root->transform(), false);
    panel->AddComponent<CanvasGroup>()->setAlpha(0.5f);
    for (int i = 0; i < kItems; ++i) {
      SceneObject* item = SceneObject::CreateUI("Item" + std::to_string(i));
      auto* rect = static_cast<RectTransform*>(item->transform());
      rect->SetParent(panel->transform(), false);
      rect->setAnchoredPosition({0, -40.0f * static_cast<float>(i)});
      rect->setSizeDelta({200, 40});
      // The same colour as #FF8000FF in the template, where hex 80 is 128.
      item->AddComponent<CanvasRenderer>()->SetColor({1, 128 / 255.0f, 0, 1});
      auto* link = item->AddComponent<Link>();
      link->m_Target = panel;
      link->m_Weight = 0.5f;
    }
  }
  return root;
}

// Counts the object itself plus its descendants by recursion, so a leaf gives 1 and the full tree
// 1 + 1 + 9 × 22 = 200. The argument must not be null.
std::size_t CountObjects(const SceneObject* o) {
  std::size_t n = 1;
  for (const Transform* c : o->transform()->children()) n += CountObjects(c->sceneObject());
  return n;
}

void BM_TemplateInstantiate(benchmark::State& state) {
  System::Statics::ResetAll();
  SceneTemplate* t = SceneTemplate::Parse(TemplateText(), "bench");
  state.counters["objects"] = static_cast<double>(t->objectCount());
  for (auto _ : state) {
    SceneObject* copy = t->Instantiate();
    benchmark::DoNotOptimize(copy);
    // Keeps copies from piling up over the iterations; its cost is part of the measured time.
    Object::DestroyImmediate(copy);
  }
  System::Statics::ResetAll();
}
BENCHMARK(BM_TemplateInstantiate);

void BM_SceneObjectInstantiate(benchmark::State& state) {
  System::Statics::ResetAll();
  SceneObject* original = BuildInCode();
  state.counters["objects"] = static_cast<double>(CountObjects(original));
  for (auto _ : state) {
    SceneObject* copy = SceneObject::Instantiate(original);
    benchmark::DoNotOptimize(copy);
    Object::DestroyImmediate(copy);
  }
  System::Statics::ResetAll();
}
BENCHMARK(BM_SceneObjectInstantiate);

void BM_TemplateParse(benchmark::State& state) {
  System::Statics::ResetAll();
  // Built before the loop, so joining the strings is not timed as parsing.
  const std::string text = TemplateText();
  for (auto _ : state) {
    SceneTemplate* t = SceneTemplate::Parse(text, "bench");
    benchmark::DoNotOptimize(t);
    Object::DestroyImmediate(t);
  }
  System::Statics::ResetAll();
}
BENCHMARK(BM_TemplateParse);

}  // namespace

BENCHMARK_MAIN();
