#include "lumeva/live/views/LiveGauge.h"

#include <algorithm>
#include <cmath>

namespace Lumeva::Scenes::Live {

namespace {
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

float LiveGauge::Fraction(std::int64_t current, std::int64_t max) {
  if (max <= 0) return 0.0f;
  return Clamp01(static_cast<float>(static_cast<double>(current) / static_cast<double>(max)));
}

void LiveGauge::SetFillAmount(float fraction) {
  m_FillAmount = Clamp01(fraction);
  if (m_SpriteRenderer) m_SpriteRenderer->setFillAmount(m_FillAmount);
}

void LiveGaugeTween::SetFrom(float v) { m_From = Clamp01(v); }
void LiveGaugeTween::SetTo(float v) { m_To = Clamp01(v); }
float LiveGaugeTween::Value() const { return m_LiveGauge ? Clamp01(m_LiveGauge->FillAmount()) : 0.0f; }
void LiveGaugeTween::SetValue(float v) {
  if (m_LiveGauge) m_LiveGauge->SetFillAmount(Clamp01(v));
}
void LiveGaugeTween::UpdateValue(float progress) { SetValue(m_From + Clamp01(progress) * (m_To - m_From)); }

LUMEVA_COMPONENT_DEFINE(LiveGauge, "Lumeva.Scenes.Live.LiveGauge", m_SpriteRenderer, m_FillAmount);

}  // namespace Lumeva::Scenes::Live
