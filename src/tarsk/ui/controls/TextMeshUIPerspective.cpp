#include "tarsk/ui/controls/TextMeshUIPerspective.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"
#include "engine/ui/Canvas.h"

namespace Tarsk {

void TextMeshUIPerspective::RegisterWillRenderCanvases() {
  if (m_isReady) return;
  m_isReady = true;
  m_Handler = System::Action<>::Bind(this, &TextMeshUIPerspective::OnWillRender);
  Engine::Canvas::willRenderCanvases() += m_Handler;
}

void TextMeshUIPerspective::RemoveWillRenderCanvases() {
  if (m_Handler) Engine::Canvas::willRenderCanvases() -= m_Handler;
  m_Handler = nullptr;
  m_isReady = false;
}

void TextMeshUIPerspective::Start() {
  if (m_playOnStart) RegisterWillRenderCanvases();
}

void TextMeshUIPerspective::OnDestroy() { RemoveWillRenderCanvases(); }

Engine::Text* TextMeshUIPerspective::Source() const {
  return m_sourceText ? m_sourceText.Get() : GetComponent<Engine::Text>();
}

void TextMeshUIPerspective::Bend(std::vector<Engine::UIVertex>& vertices, float width, float minRange) {
  // A label narrower than two units has no half height to measure against: left as it is.
  const float h = std::trunc(width * 0.5f);
  if (!(h > 0)) return;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Quads run lower-left, upper-left, upper-right, lower-right: 0 and 3 are the bottom.
    if (i % 4 != 0 && i % 4 != 3) continue;
    float& x = vertices[i].position.x;
    const float f = std::clamp(1.0f - std::fabs(x) * (1.0f - minRange) / h, std::min(minRange, 1.0f), 1.0f);
    x *= f;
  }
}

void TextMeshUIPerspective::OnWillRender() {
  Engine::Text* text = Source();
  if (text == nullptr || !text->isActiveAndEnabled()) return;
  auto& vertices = text->mesh().vertices();
  // The mesh keeps the bent positions until the label builds it anew.
  const bool unchanged = vertices.size() == m_Bent.size() &&
                         std::equal(vertices.begin(), vertices.end(), m_Bent.begin(),
                                    [](const Engine::UIVertex& v, const Engine::Vector3& p) {
                                      return v.position.x == p.x && v.position.y == p.y && v.position.z == p.z;
                                    });
  if (!unchanged) {
    Bend(vertices, text->rectTransform()->rect().width, m_minRange);
    m_Bent.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) m_Bent[i] = vertices[i].position;
  }
  // The label's own renderer draws the bent mesh with the label's vertex colours; another
  // renderer takes the label's colour.
  Engine::CanvasRenderer* target = m_canvasRenderer ? m_canvasRenderer.Get() : GetComponent<Engine::CanvasRenderer>();
  if (target != nullptr && target != text->canvasRenderer()) target->SetColor(text->color());
}

namespace TextExtensions {

namespace {
void Fit(Engine::Text* text, bool width, bool height) {
  if (text == nullptr) return;
  Engine::RectTransform* rt = text->rectTransform();
  if (rt == nullptr) return;
  Engine::Vector2 size = rt->sizeDelta();
  if (width) size.x = text->preferredWidth();
  if (height) size.y = text->preferredHeight();
  rt->setSizeDelta(size);
}
}  // namespace

void FitSize(Engine::Text* text) { Fit(text, true, true); }
void FitSizeWidth(Engine::Text* text) { Fit(text, true, false); }
void FitSizeHight(Engine::Text* text) { Fit(text, false, true); }

}  // namespace TextExtensions

LUMEVA_COMPONENT_DEFINE(TextMeshUIPerspective, "Tarsk.TextMeshUIPerspective", m_sourceText, m_canvasRenderer,
                        m_minRange, m_playOnStart);

}  // namespace Tarsk
