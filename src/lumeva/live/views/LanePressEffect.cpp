/*
 * Moves one factor between 0 and 1 and writes the alpha derived from it to the listed graphics.
 * The starting calls set direction, duration and curve through Begin, and Step then advances the
 * factor by frame time until it reaches an end. Apply follows each of these changes, so the
 * graphics keep up with the state.
 */
#include "lumeva/live/views/LanePressEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumeva::Scenes::Live {

void LanePressEffect::Initialize() {
  m_Direction = Direction::Stopped;
  m_Curve = Curve::Normal;
  m_Factor = 0.0f;
  Apply();
}

void LanePressEffect::Begin(Direction direction, float duration, Curve curve) {
  m_Direction = direction;
  m_Duration = duration;
  m_Curve = curve;
  Apply();
}

void LanePressEffect::Trigger(bool value) {
  // An end counts only while stopped, so a fade that has just begun at 0 or 1 can still be turned
  // round.
  const bool atEnd = m_Direction == Direction::Stopped && m_Factor >= 1.0f;
  const bool atStart = m_Direction == Direction::Stopped && m_Factor <= 0.0f;
  if (value) {
    if (m_Direction == Direction::Forward || atEnd) return;
    return Begin(Direction::Forward, m_AppearDuration, Curve::Normal);
  }
  if (m_Direction == Direction::Backward || atStart) return;
  // From where it stands: fading in, shown or stopped between the ends.
  Begin(Direction::Backward, m_VanishDuration, Curve::Normal);
}

void LanePressEffect::Appear() {
  m_Factor = 0.0f;
  Begin(Direction::Forward, m_AppearDuration, Curve::Normal);
}

void LanePressEffect::Vanish() {
  m_Factor = 1.0f;
  Begin(Direction::Backward, m_VanishDuration, Curve::Normal);
}

void LanePressEffect::Blink() {
  m_Factor = 0.0f;
  Begin(Direction::Forward, m_BlinkDuration, Curve::Blink);
}

void LanePressEffect::Step(float deltaTime) {
  if (m_Direction == Direction::Stopped) return;
  // A duration of 0 or less finishes in one step. With 0.1 s to vanish, a frame of 0.025 s takes
  // 0.25 off the factor.
  const float step = m_Duration > 0.0f ? deltaTime / m_Duration : 1.0f;
  m_Factor = std::clamp(m_Factor + (m_Direction == Direction::Forward ? step : -step), 0.0f, 1.0f);
  // The end must match the direction, otherwise a fade in standing at 0 would stop before it
  // moved.
  if ((m_Direction == Direction::Forward && m_Factor >= 1.0f) || (m_Direction == Direction::Backward && m_Factor <= 0.0f)) {
    m_Direction = Direction::Stopped;
    // A finished blink is hidden again: it stands at the start, so a press fades in.
    if (m_Curve == Curve::Blink) {
      m_Curve = Curve::Normal;
      m_Factor = 0.0f;
    }
  }
  Apply();
}

float LanePressEffect::Alpha() const {
  // A blink rises and falls within its time.
  return m_Curve == Curve::Blink ? std::sin(m_Factor * std::numbers::pi_v<float>) : m_Factor;
}

void LanePressEffect::Apply() {
  const float a = std::clamp(Alpha(), 0.0f, 1.0f);
  for (auto& g : m_TweenList) {
    if (!g) continue;
    // Only the alpha is replaced, so each graphic keeps its own tint.
    Engine::Color c = g->color();
    c.a = a;
    g->setColor(c);
  }
}

LUMEVA_COMPONENT_DEFINE(LanePressEffect, "Lumeva.Scenes.Live.LanePressEffect", m_TweenList, m_AppearDuration, m_VanishDuration,
                        m_BlinkDuration);

}  // namespace Lumeva::Scenes::Live
