/*
 * Turns a life value into gauge fills and icons, and times the damage flash and the recovery
 * effect on the live clock. Initialize sets the base and the life to compare with, and Set passes
 * each changed life through LifeGauges::Of to the images. Step ends the two timed effects, so it
 * has to be called with the current live time even while life stays the same.
 */
#include "lumeva/live/views/LifeBoard.h"

#include <algorithm>

#include "engine/SceneObject.h"

namespace Lumeva::Scenes::Live {

namespace {
void Active(Engine::Image* image, bool on) {
  // Touches the object only when its state differs, so repeated calls cause no needless
  // activation.
  if (image && image->sceneObject()->activeSelf() != on) image->sceneObject()->SetActive(on);
}
void Fill(Engine::Image* image, float v) {
  if (image) image->setFillAmount(std::clamp(v, 0.0f, 1.0f));
}
}  // namespace

LifeGauges LifeGauges::Of(std::int32_t life, std::int32_t baseLife) {
  // A base of at least 1 keeps the divisions below valid, and a negative life reads as empty.
  const std::int32_t b = std::max(baseLife, 1);
  const std::int32_t l = std::max(life, 0);
  LifeGauges g;
  if (l > b) {
    g.base = 1.0f;
    // The excess is measured against the base and stops at full: 1500 on 1000 gives 0.5, and 2000
    // or more gives 1.
    g.over = g.crisis = g.damage = std::min(1.0f, static_cast<float>(l - b) / static_cast<float>(b));
    g.baseIcon = false;
    g.overIcon = true;
  } else {
    g.over = 0.0f;
    g.base = g.crisis = g.damage = static_cast<float>(l) / static_cast<float>(b);
  }
  // Integer division with a strict comparison: on a base of 1000 the glow shows at 249 but not at
  // 250.
  g.crisisShown = l < b / 4;
  return g;
}

void LifeBoard::Initialize(std::int32_t life, std::int32_t baseLife, float liveTime) {
  m_BaseLife = baseLife;
  // Set before ShowGauges, so the starting life is not counted as a drop from the previous one.
  m_BeforeLife = life;
  m_DamageCount = 0;
  m_DamageAt = -1.0f;
  if (m_Number) m_Number->SetText(static_cast<int>(life));
  ShowGauges(life, liveTime);
}

void LifeBoard::Set(std::int32_t life, float liveTime) {
  if (life == m_BeforeLife) return;
  ShowGauges(life, liveTime);
  if (m_Number) m_Number->SetText(static_cast<int>(life));
}

void LifeBoard::ShowGauges(std::int32_t life, float liveTime) {
  m_Shown = LifeGauges::Of(life, m_BaseLife);
  Fill(m_BaseGauge.gauge.Get(), m_Shown.base);
  Fill(m_OverGauge.gauge.Get(), m_Shown.over);
  Fill(m_CrisisGauge.gauge.Get(), m_Shown.crisis);
  Fill(m_DamageGauge.gauge.Get(), m_Shown.damage);
  Active(m_BaseGauge.icon.Get(), m_Shown.baseIcon);
  Active(m_OverGauge.icon.Get(), m_Shown.overIcon);
  Active(m_CrisisGauge.gauge.Get(), m_Shown.crisisShown);
  // Compared before m_BeforeLife is overwritten below. A further drop during a flash restarts its
  // time.
  if (life < m_BeforeLife) {
    ++m_DamageCount;
    m_DamageAt = liveTime;
    Active(m_DamageGauge.gauge.Get(), true);
  }
  m_BeforeLife = life;
  Step(liveTime);
}

void LifeBoard::SetAlert(bool on) { Active(m_Alert.Get(), on); }
void LifeBoard::SetPenalty(bool shown) { Active(m_EventPointPenaltyObj.Get(), shown); }
bool LifeBoard::IsAlertShown() const { return m_Alert && m_Alert->sceneObject()->activeSelf(); }
bool LifeBoard::IsPenaltyShown() const { return m_EventPointPenaltyObj && m_EventPointPenaltyObj->sceneObject()->activeSelf(); }

void LifeBoard::PlayRecover(float liveTime) {
  // Switched off first, since Active would do nothing to an effect that is still showing.
  Active(m_LifeRecoverEffect.Get(), false);
  Active(m_LifeRecoverEffect.Get(), true);
  m_RecoverAt = liveTime;
}

void LifeBoard::Step(float liveTime) {
  // A clock that stands before the start time, as after a jump back, also ends the effect instead
  // of leaving it on until the time is reached again.
  const auto over = [liveTime](float at, float seconds) { return liveTime - at >= seconds || liveTime < at; };
  if (m_RecoverAt >= 0.0f && over(m_RecoverAt, m_RecoverSeconds)) {
    m_RecoverAt = -1.0f;
    Active(m_LifeRecoverEffect.Get(), false);
  }
  if (m_DamageAt >= 0.0f && over(m_DamageAt, m_DamageSeconds)) {
    m_DamageAt = -1.0f;
    Active(m_DamageGauge.gauge.Get(), false);
  }
}

LUMEVA_COMPONENT_DEFINE(LifeBoard, "Lumeva.Scenes.Live.LifeBoard", m_BaseGauge, m_OverGauge, m_CrisisGauge, m_DamageGauge, m_Number,
                        m_DamageSeconds, m_Alert, m_LifeRecoverEffect, m_EventPointPenaltyObj, m_RecoverSeconds);

}  // namespace Lumeva::Scenes::Live
