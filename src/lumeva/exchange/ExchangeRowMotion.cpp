/*
 * Turns the time of the row's animator into a height and an alpha. Awake samples once itself, so
 * the object is already placed before the first LateUpdate takes over.
 */
#include "lumeva/exchange/ExchangeRowMotion.h"

#include <algorithm>
#include <utility>

#include "engine/Animator.h"
#include "engine/Renderers.h"
#include "engine/SceneObject.h"

namespace Lumeva {

void ExchangeRowMotion::Awake() {
  CardScreenTimeline::Install(sceneObject(), m_States);
  Sample();
}

void ExchangeRowMotion::Sample() {
  float progress = 1.0f;
  const Engine::Animator* animator = GetComponent<Engine::Animator>();
  const bool running = animator != nullptr && animator->isActiveAndEnabled();
  // Switched off, the object is put at its place once and then left where others put it.
  if (!running && std::exchange(m_Still, true)) return;
  if (running) {
    m_Still = false;
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    if (!m_States.empty() && state.name == m_States.front().m_Name) progress = std::clamp(state.normalizedTime, 0.0f, 1.0f);
  }
  const float rest = 1.0f - progress;
  // Cubic ease-out: at progress 0.5, rest is 0.5 and eased is 0.875, so with a rise of 48 the
  // object stands 6 units below its place at alpha 0.875.
  const float eased = 1.0f - rest * rest * rest;
  Engine::Vector2 position = anchoredPosition();
  position.y = -m_Rise * (1.0f - eased);
  setAnchoredPosition(position);
  if (auto* group = GetComponent<Engine::CanvasGroup>()) group->setAlpha(eased);
}

LUMEVA_COMPONENT_DEFINE(ExchangeRowMotion, "Lumeva.ExchangeRowMotion", m_States, m_Rise);

}  // namespace Lumeva
