/*
 * Shows a live's total score as a number and as a gauge fill. ScoreBoard::Initialize sets the
 * thresholds, places the lines and forces a first draw at 0. After that, Set takes each new total,
 * moves the gauge at once and hands the number to the counter. The number moves on only when Step
 * is called, with the same clock that was passed to Set.
 */
#include "lumeva/live/views/ScoreBoard.h"

#include <algorithm>
#include <cmath>

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tarsk/data/model/LiveData.h"
#include "tarsk/enums/LiveTypeExtensions.h"
#include "tarsk/mst/music/LiveMstTable.h"
#include "tarsk/ui/controls/ImageUtilities.h"

namespace Lumeva::Scenes::Live {

// --- the counting number --------------------------------------------------------------------

void ScoreNumberCounterUI::Init() {
  if (m_ScoreNumber) m_ScoreNumber->Init();
  m_NumberFrom = m_NumberTo = 0;
  m_isPlaying = false;
  // No value passed to Show can equal -1 after its clamp, so the next one is drawn, even 0.
  m_Shown = -1;
}

void ScoreNumberCounterUI::Show(std::int32_t value) {
  value = std::max(value, 0);
  if (value == m_Shown) return;
  m_Shown = value;
  if (m_ScoreNumber) {
    m_ScoreNumber->SetVisible(true);
    m_ScoreNumber->SetValue(value);
  }
}

void ScoreNumberCounterUI::Complete() {
  Show(m_NumberTo);
  m_NumberFrom = m_NumberTo;
  m_isPlaying = false;
}

void ScoreNumberCounterUI::Skip() {
  if (m_isPlaying) Complete();
}

void ScoreNumberCounterUI::SetScore(std::int32_t score, float liveTime) {
  // Finishing the running count first makes m_NumberFrom the previous target, so the new count
  // starts there and not at a half-counted value.
  Skip();
  m_NumberTo = score;
  // A score of 0 or less is shown at once. So is any score when the duration is not positive,
  // which also keeps Step from dividing by zero; the negated test catches NaN too.
  if (score < 1 || !(m_Duration > 0.0f)) return Complete();
  m_StartedAt = liveTime;
  m_isPlaying = true;
  Show(m_NumberFrom);
}

void ScoreNumberCounterUI::Step(float liveTime) {
  if (!m_isPlaying) return;
  // A clock that is still before the start gives 0 and holds the start number.
  const float k = std::clamp((liveTime - m_StartedAt) / m_Duration, 0.0f, 1.0f);
  if (k >= 1.0f) return Complete();
  const double span = static_cast<double>(m_NumberTo) - static_cast<double>(m_NumberFrom);
  // Computed in double, since the difference of two 32-bit scores can exceed the int range and
  // float would lose digits. From 1000 to 3000 with k at 0.25 this shows 1500; fractions are cut
  // off, and Complete sets the exact target.
  Show(static_cast<std::int32_t>(static_cast<double>(m_NumberFrom) + span * static_cast<double>(k)));
}

// --- the gauge ------------------------------------------------------------------------------

void ScoreGaugeSegments::Initialize(const std::array<std::int32_t, 4>& thresholds) {
  m_ScoreBaseList[0] = 0;
  for (std::size_t i = 0; i < thresholds.size(); ++i) m_ScoreBaseList[i + 1] = thresholds[i];
  // Widened to 64 bits because the product can overflow before the division: a threshold of
  // 1000000000 gives 5000000000 and then 1250000000. With thresholds 1000, 2000, 3000 and 4000 the
  // bases become 0, 1000, 2000, 3000, 4000, 5000.
  m_ScoreBaseList[kSegments] = static_cast<std::int32_t>(static_cast<std::int64_t>(thresholds[3]) * 5 / 4);
  for (std::size_t i = 0; i < m_ScoreRangeList.size(); ++i) m_ScoreRangeList[i] = m_ScoreBaseList[i + 1] - m_ScoreBaseList[i];
}

// A total equal to a threshold already belongs to the segment that starts there: with a base of
// 2000 at index 2 and 3000 at index 3, a total of 2000 gives 2.
int ScoreGaugeSegments::Segment(std::int32_t total) const {
  for (int i = 0; i < kSegments; ++i)
    if (total < m_ScoreBaseList[static_cast<std::size_t>(i) + 1]) return i;
  return kSegments;
}

// Linear inside each segment, though segments differ in width. With bases 2000 and 3000 around
// segment 2, a total of 2500 is halfway from 0.6 to 0.75, so the fill is 0.675. A negative total
// is clamped to 0.
float ScoreGaugeSegments::Fill(std::int32_t total) const {
  const int i = Segment(total);
  if (i >= kSegments) return 1.0f;
  const auto s = static_cast<std::size_t>(i);
  const float width = kGaugeRateBase[s + 1] - kGaugeRateBase[s];
  // A segment of no width (thresholds out of order or equal) starts its rate.
  const float within = m_ScoreRangeList[s] > 0 ? static_cast<float>(static_cast<double>(total - m_ScoreBaseList[s]) /
                                                                    static_cast<double>(m_ScoreRangeList[s]))
                                               : 0.0f;
  return std::clamp(kGaugeRateBase[s] + width * within, 0.0f, 1.0f);
}

void ScoreBoard::Initialize(Tarsk::LIVE_TYPE liveType, const Tarsk::LiveData& liveData, float liveTime) {
  const Tarsk::LiveMst& m = liveData.LiveMst();
  if (Tarsk::LiveTypeExtensions::IsCooperation(liveType))
    Initialize({m.MultiScoreC(), m.MultiScoreB(), m.MultiScoreA(), m.MultiScoreS()}, liveTime);
  else
    Initialize({m.ScoreC(), m.ScoreB(), m.ScoreA(), m.ScoreS()}, liveTime);
}

void ScoreBoard::Initialize(const std::array<std::int32_t, 4>& thresholds, float liveTime) {
  m_Segments.Initialize(thresholds);
  if (m_Gauge) {
    const float w = static_cast<Engine::RectTransform*>(m_Gauge->transform())->rect().width;
    // The second bound keeps i + 1 inside kGaugeRateBase when the list holds more lines than there
    // are segments.
    for (std::size_t i = 0; i < m_GaugeLineObject.size() && i < ScoreGaugeSegments::kSegments; ++i) {
      Engine::Image* line = m_GaugeLineObject[i].Get();
      if (!line) continue;
      auto* rect = static_cast<Engine::RectTransform*>(line->transform());
      Engine::Vector2 p = rect->anchoredPosition();
      // Half the width is subtracted to measure from the gauge's middle: at width 400 the first
      // line, at rate 0.4, lands on 160 - 200 = -40.
      p.x = w * ScoreGaugeSegments::kGaugeRateBase[i + 1] - w / 2.0f;
      rect->setAnchoredPosition(p);
    }
  }
  if (m_ScoreNumber) m_ScoreNumber->Init();
  // Both values are set to -1 before Set, or its check for an unchanged total could skip the first
  // draw and an old glow could stay lit.
  m_CurrentTotalScore = -1;
  m_GaugeRateIndex = -1;
  Set(0, 0, liveTime);
}

void ScoreBoard::Set(std::int32_t totalScore, std::int32_t, float liveTime) {
  if (totalScore == m_CurrentTotalScore) return;
  m_CurrentTotalScore = totalScore;
  m_Fill = m_Segments.Fill(totalScore);
  Tarsk::ImageExtensions::TrySetFillAmount(m_Gauge, m_Fill);
  const int segment = m_Segments.Segment(totalScore);
  // At or above the maximum the segment is 5, which has no glow of its own, so the glow chosen
  // last stays on.
  if (segment < ScoreGaugeSegments::kSegments && segment != m_GaugeRateIndex) {
    m_GaugeRateIndex = segment;
    for (std::size_t i = 0; i < m_GaugeRateLevels.size(); ++i)
      if (Engine::Image* level = m_GaugeRateLevels[i].Get()) level->sceneObject()->SetActive(static_cast<int>(i) == segment);
  }
  if (m_ScoreNumber) m_ScoreNumber->SetScore(totalScore, liveTime);
}

void ScoreBoard::Step(float liveTime) {
  if (m_ScoreNumber) m_ScoreNumber->Step(liveTime);
}

LUMEVA_COMPONENT_DEFINE(ScoreNumberCounterUI, "Lumeva.Scenes.Live.ScoreNumberCounterUI", m_ScoreNumber, m_Duration);
LUMEVA_COMPONENT_DEFINE(ScoreBoard, "Lumeva.Scenes.Live.ScoreBoard", m_Gauge, m_ScoreNumber, m_GaugeLineObject, m_GaugeRateLevels);

}  // namespace Lumeva::Scenes::Live
