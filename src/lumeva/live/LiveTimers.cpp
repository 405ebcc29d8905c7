/*
 * Both timers hold one completion handler and call it once, FreeTimer by counting frame time down
 * and MusicTimer by watching live time cross a target.
 */
#include "lumeva/live/LiveTimers.h"

#include <cmath>
#include <utility>

namespace Lumeva::Scenes::Live {

void FreeTimer::Begin(float duration, System::Action<> onComplete) {
  // Written as a negation so that NaN also completes at once.
  if (!(duration > 0.0f)) {
    m_RemainingTime = 0.0f;
    m_NotifyCompleteOnce = {};
    onComplete.Call();
    return;
  }
  m_NotifyCompleteOnce = std::move(onComplete);
  m_RemainingTime = duration;
}

void FreeTimer::Update(float deltaTime) {
  if (m_IsPaused || m_RemainingTime <= 0.0f) return;
  m_RemainingTime -= std::isfinite(deltaTime) ? deltaTime : 0.0f;
  if (m_RemainingTime > 0.0f) return;
  // Emptied before the call, so the handler can begin the timer again without its new handler
  // being wiped.
  auto done = std::move(m_NotifyCompleteOnce);
  m_NotifyCompleteOnce = {};
  done.Call();
}

void MusicTimer::Begin(float duration, System::Action<> onComplete) {
  if (!(duration > 0.0f)) {
    m_NotifyCompleteOnce = {};
    onComplete.Call();
    return;
  }
  m_NotifyCompleteOnce = std::move(onComplete);
  // Counts from the last Update: at 2 s, a duration of 3 gives target 5.
  m_TargetTime = m_ElapsedTime + duration;
}

void MusicTimer::Update(float elapsedTime) {
  const float previous = m_ElapsedTime;
  m_ElapsedTime = elapsedTime;
  if (!m_NotifyCompleteOnce || !(previous < m_TargetTime && elapsedTime >= m_TargetTime)) return;
  auto done = std::move(m_NotifyCompleteOnce);
  m_NotifyCompleteOnce = {};
  done.Call();
}

}  // namespace Lumeva::Scenes::Live
