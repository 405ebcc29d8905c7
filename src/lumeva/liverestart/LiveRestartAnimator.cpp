/*
 * Runs one timed fade and slide at a time: Play shows a state's first values, Update moves them
 * with the frame time, and Finish sets the last values and calls back.
 */
#include "lumeva/liverestart/LiveRestartAnimator.h"

#include <algorithm>

#include "engine/Time.h"

namespace Lumeva {

void LiveRestartAnimator::Play(int index, System::Action<> onComplete) {
  m_OnComplete = nullptr;
  if (index < 0 || index >= StateCount()) {
    m_Playing = false;
    return onComplete.Call();
  }
  // The resting height is read once, before the first Apply moves the panel; read later, it would
  // include the offset of an earlier play.
  if (m_Panel && !m_HasPlace) {
    m_HasPlace = true;
    m_PanelY = m_Panel->anchoredPosition().y;
  }
  m_Current = index;
  m_Time = 0.0f;
  m_Playing = true;
  m_OnComplete = std::move(onComplete);
  Apply(0.0f);
  // A state without length ends here, so Update does not divide by zero.
  if (m_States[static_cast<std::size_t>(index)].m_Length <= 0.0f) Finish();
}

void LiveRestartAnimator::Skip() {
  if (m_Playing) Finish();
}

void LiveRestartAnimator::Update() {
  if (!m_Playing) return;
  m_Time += Engine::Time::deltaTime();
  const float length = m_States[static_cast<std::size_t>(m_Current)].m_Length;
  if (m_Time >= length) return Finish();
  Apply(m_Time / length);
}

void LiveRestartAnimator::Apply(float t) {
  const State& s = m_States[static_cast<std::size_t>(m_Current)];
  // Eased out: quick at first, settling at the end.
  const float e = 1.0f - (1.0f - t) * (1.0f - t);
  // At half time, t = 0.5 gives e = 0.75, so a fade from 0 to 1 stands at 0.75.
  if (m_Group) m_Group->setAlpha(s.m_FromAlpha + (s.m_ToAlpha - s.m_FromAlpha) * e);
  if (m_Panel) {
    const Engine::Vector2 p = m_Panel->anchoredPosition();
    m_Panel->setAnchoredPosition({p.x, m_PanelY + s.m_FromY + (s.m_ToY - s.m_FromY) * e});
  }
}

void LiveRestartAnimator::Finish() {
  Apply(1.0f);
  m_Playing = false;
  // The callback is moved out before it runs, because it may call Play and store a new one.
  auto done = std::move(m_OnComplete);
  m_OnComplete = nullptr;
  done.Call();
}

LUMEVA_COMPONENT_DEFINE(LiveRestartAnimator, "Lumeva.LiveRestartAnimator", m_Group, m_Panel, m_States);

}  // namespace Lumeva
