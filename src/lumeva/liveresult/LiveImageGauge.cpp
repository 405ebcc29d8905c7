/*
 * Turns a live's total score into the fill of a gauge image and sets marker lines along that
 * gauge. Initialize picks the score borders for the live type, and SetGauge then maps each score
 * through them, so Initialize has to come first for the fill to match the live.
 */
#include "lumeva/liveresult/LiveImageGauge.h"

#include <algorithm>

#include "engine/Transform.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LiveTypeExtensions.h"

namespace Lumeva {

float LiveImageGauge::Fill(const Borders& borders, std::int32_t totalScore, const Rates& rates) {
  for (std::size_t i = 0; i < kRanks; ++i) {
    // A score equal to a border belongs to the segment above it.
    if (totalScore >= borders[i + 1]) continue;
    // Widened to 64 bits so the subtraction cannot overflow.
    const std::int64_t range = static_cast<std::int64_t>(borders[i + 1]) - borders[i];
    // Below a segment without width (its borders meet or run backwards): its lower end.
    if (range <= 0) return std::clamp(rates[i], 0.0f, 1.0f);
    const double share = static_cast<double>(static_cast<std::int64_t>(totalScore) - borders[i]) / static_cast<double>(range);
    // With borders 1000 and 3000 and rates 0.2 and 0.4, a score of 1500 gives share 0.25 and fill
    // 0.25.
    const double fill = rates[i] + (rates[i + 1] - rates[i]) * share;
    return static_cast<float>(std::clamp(fill, 0.0, 1.0));
  }
  // Reached when the score is at or past every upper border.
  return 1.0f;
}

LiveImageGauge::Borders LiveImageGauge::BordersOf(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData) {
  const auto& live = liveData.LiveMst();
  if (Tarsk::LiveTypeExtensions::IsCooperation(liveType))
    return {0, live.MultiScoreC(), live.MultiScoreB(), live.MultiScoreA(), live.MultiScoreS(), liveData.MaxMultiScore()};
  return {0, live.ScoreC(), live.ScoreB(), live.ScoreA(), live.ScoreS(), liveData.MaxScore()};
}

void LiveImageGauge::Start() { PlaceLines(); }

void LiveImageGauge::Initialize(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData) {
  m_ScoreBaseList = BordersOf(liveType, liveData);
  PlaceLines();
}

void LiveImageGauge::PlaceLines() {
  if (!m_Gauge) return;
  const float width = m_Gauge->rectTransform()->rect().width;
  for (std::size_t i = 0; i < m_GaugeLineObject.size() && i + 1 < kGaugeRateBase.size(); ++i) {
    Engine::RectTransform* line = m_GaugeLineObject[i].Get();
    if (!line) continue;
    const Engine::Vector2 p = line->anchoredPosition();
    // x is measured from the middle: width 400 and rate 0.25 give -100.
    line->setAnchoredPosition({width * kGaugeRateBase[i + 1] - width * 0.5f, p.y});
  }
}

void LiveImageGauge::SetGauge(std::int32_t totalScore) {
  if (m_Gauge) m_Gauge->setFillAmount(Fill(m_ScoreBaseList, totalScore));
}

LUMEVA_COMPONENT_DEFINE(LiveImageGauge, "Lumeva.LiveImageGauge", m_GaugeLineObject, m_Gauge);

}  // namespace Lumeva
