#include "lumeva/live/LiveStatusSystem.h"

namespace Lumeva::Scenes::Live {

float LiveStatusSystem::MarkerBonusRate(const MarkerData& m) {
  if ((m.IsLongMarker() && !m.IsSliderMarker()) || m.IsSliderLongMarker()) return 1.25f;
  if (m.IsSliderMarker()) return 0.5f;
  return 1.0f;
}

void LiveStatusSystem::PushInputResult(const MarkerData& m, Tarsk::INPUT_RESULT_TYPE t, float skillScoreUpValue,
                                       std::int32_t skillRaisedParam) {
  m_ScoreControl.SetBaseUpScore(skillRaisedParam);
  m_LifeControl.CheckLife(m, t);
  if ((m.IsRootLongMarker() && !m.IsSliderMarker()) || m.IsSliderLongMarker()) {
    if (!m_ComboControl.EnablesCombo(t)) m_ComboControl.ForceResetCombo();
  } else {
    m_ComboControl.AddCombo(t);
  }
  m_LastSameTiming = m.GroupId == m_lastInputResultGroupID && t == m_lastInputResultType;
  LaneCard card;
  if (m.LaneNumber >= 0 && m.LaneNumber < LiveConst::LaneCount) card = m_LaneCards[static_cast<std::size_t>(m.LaneNumber)];
  const float sameType = card.present && card.sameAttribute ? 0.1f : 0.0f;
  const float sameGroup = card.present && card.sameGroup ? 0.1f : 0.0f;
  m_ScoreControl.AddScore(t, m_ComboControl.ScoreUpRate(), skillScoreUpValue, sameType, sameGroup, MarkerBonusRate(m),
                          m_LastSameTiming);
  m_lastInputResultGroupID = m.GroupId;
  m_lastInputResultType = t;
}

}  // namespace Lumeva::Scenes::Live
