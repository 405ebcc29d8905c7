/*
 * Derives the indicator's visibility and bar value from polled counts or from set targets. The
 * automatic model reads the counts once per update, steps its two helpers and then caches their
 * answers, so its getters agree with each other until the next update.
 */
#include "tarsk/ui/progress/LoadingProgress.h"

#include <algorithm>

namespace Lumeva::Loading {

void VisibleCalclator::SetMode(VisibleMode mode) {
  // Keeps the timer running while the mode holds; a reset on every update would keep it from
  // reaching either border.
  if (mode == m_mode) return;
  m_mode = mode;
  m_timer = 0;
}

void VisibleCalclator::_UpdateOnMode() {
  if (m_timer >= m_dispBorderTime) m_IsEnable = true;
}

void VisibleCalclator::_UpdateOffMode() {
  if (m_timer >= m_hideBorderTime) m_IsEnable = false;
}

void VisibleCalclator::DoUpdate(bool isNowLoading, float dt) {
  SetMode(isNowLoading ? VisibleMode::On : VisibleMode::Off);
  if (m_mode == VisibleMode::On) _UpdateOnMode();
  else _UpdateOffMode();
  // Time is added after the test, so the first update in a mode tests 0.
  m_timer += dt;
}

AutoLoadingProgress::AutoLoadingProgress(System::Func<Counters> counters, std::unique_ptr<IFakeProgress> progress)
    : m_Counters(std::move(counters)), m_progressCalclator(std::move(progress)) {}

void AutoLoadingProgress::DoUpdate(float dt) {
  const Counters counters = m_Counters ? m_Counters() : Counters{};
  const bool downloading = counters.Downloading > 0;
  const bool loading = counters.Loading > 0;
  m_visibleCalclator.DoUpdate(downloading || loading, dt);
  if (m_progressCalclator) m_progressCalclator->DoUpdate(downloading, dt);
  m_IsLoadingEnable = m_visibleCalclator.IsEnable();
  m_IsProgressEnable = m_progressCalclator && m_progressCalclator->IsVisible();
  m_Progress = m_progressCalclator ? m_progressCalclator->Value() : 0.0f;
}

void ManualLoadingProgress::DoUpdate(float dt) {
  // The clamp stops a long frame from overshooting the target and a negative one from moving away
  // from it.
  m_Progress += std::clamp(dt, 0.0f, 1.0f) * (m_targetProgress - m_Progress);
}

}  // namespace Lumeva::Loading
