/*
 * Clamps fills to 0..1 and pushes them to a picture. The tween blends between its two ends and
 * goes through the same SetFillAmount as direct callers. The picture has to be set before the
 * fill: without one the fraction is only remembered, and setting a picture later does not apply
 * it.
 */
#include "lumeva/live/views/LiveGauge.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"

namespace Lumeva::Scenes::Live {

namespace {
// std::clamp would hand NaN straight back, since every comparison with NaN is false, so it is
// caught first.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

float LiveGauge::Fraction(std::int64_t current, std::int64_t max) {
  if (max <= 0) return 0.0f;
  // Dividing in double keeps large 64-bit values that a float would round before the division.
  return Clamp01(static_cast<float>(static_cast<double>(current) / static_cast<double>(max)));
}

void LiveGauge::SetFillAmount(float fraction) {
  m_FillAmount = Clamp01(fraction);
  Engine::Image* picture = m_SpriteRenderer.Get();
  if (picture == nullptr) return;
  if (!m_MaterialInstance) {
    Engine::Material* shared = picture->material();
    m_MaterialInstance = shared != nullptr ? Engine::Material::Copy(shared) : Engine::Material::Create("LiveGauge");
    picture->setMaterial(m_MaterialInstance.Get());
  }
  m_MaterialInstance->SetFloat(m_ShaderProperty_FillAmount, m_FillAmount);
  picture->setFillAmount(m_FillAmount);
}

void LiveGauge::OnDestroy() {
  if (Engine::Material* own = m_MaterialInstance.Get()) {
    // The picture is cleared only while it still shows this copy; a material set by someone else
    // since then stays.
    if (Engine::Image* picture = m_SpriteRenderer.Get(); picture != nullptr && picture->material() == own) picture->setMaterial(nullptr);
    Engine::Object::Destroy(own);
  }
  m_MaterialInstance = nullptr;
}

LiveGauge* LiveGaugeTween::Gauge() {
  // An empty reference is looked up again, so a gauge added later is still found.
  if (!m_LiveGauge) m_LiveGauge = GetComponent<LiveGauge>();
  return m_LiveGauge.Get();
}

void LiveGaugeTween::SetFrom(float v) { m_From = Clamp01(v); }
void LiveGaugeTween::SetTo(float v) { m_To = Clamp01(v); }
float LiveGaugeTween::Value() {
  LiveGauge* gauge = Gauge();
  return gauge ? Clamp01(gauge->FillAmount()) : 0.0f;
}
void LiveGaugeTween::SetValue(float v) {
  if (LiveGauge* gauge = Gauge()) gauge->SetFillAmount(Clamp01(v));
}
void LiveGaugeTween::UpdateValue(float progress) { SetValue(m_From + Clamp01(progress) * (m_To - m_From)); }

LUMEVA_COMPONENT_DEFINE(LiveGauge, "Lumeva.Scenes.Live.LiveGauge", m_SpriteRenderer, m_ShaderProperty_FillAmount, m_FillAmount);
LUMEVA_COMPONENT_DEFINE(LiveGaugeTween, "Lumeva.Scenes.Live.LiveGaugeTween", m_From, m_To);

}  // namespace Lumeva::Scenes::Live
