/*
 * Turns the downloading flag and the frame time into a bar value and a visibility flag through a
 * four-state machine. A call to Update handles one state and any change takes effect on the next
 * call, so a start passes through Wait and Begin before the bar moves.
 */
#include "tarsk/ui/progress/FakeProgressCalclator.h"

#include <algorithm>

namespace Lumeva {

FakeProgressCalclator::FakeProgressCalclator(float intervalMin, float intervalMax, float stopProgress, std::uint32_t seed)
    : m_intervalMin(intervalMin), m_intervalMax(intervalMax), m_stopProgress(stopProgress), m_random(seed) {}

float FakeProgressCalclator::DrawInterval() {
  // Equal, reversed or NaN bounds give the minimum, because the distribution needs ordered bounds.
  if (!(m_intervalMax > m_intervalMin)) return m_intervalMin;
  return std::uniform_real_distribution<float>(m_intervalMin, m_intervalMax)(m_random);
}

void FakeProgressCalclator::Update(bool isNowDownloading, float dt) {
  switch (m_state) {
    case State::Wait:
      m_isVisible = false;
      m_intervalCount = 0;
      m_hideInterval = 0;
      if (isNowDownloading) m_state = State::Begin;
      break;
    case State::Begin:
      m_isVisible = true;
      m_hideInterval = 0;
      m_Progress = 0;
      m_interval = DrawInterval();
      m_state = State::Running;
      break;
    case State::Running:
      m_intervalCount += dt;
      m_Progress = std::min(m_stopProgress, m_Progress + m_interval * dt);
      if (m_intervalCount > m_interval) {
        m_interval = DrawInterval();
        m_intervalCount = 0;
      }
      if (!isNowDownloading) m_state = State::End;
      break;
    case State::End: {
      // The time before this frame decides visibility, so the first End frame shows however long
      // it is.
      const float before = m_hideInterval;
      m_isVisible = before < PROGRESS_DISP_VALUE;
      m_hideInterval += dt;
      // Closes a share of the remaining gap: from 0.9 with dt 0.1 the share is 0.93, giving 0.993.
      // A share of at most 1 cannot overshoot full.
      m_Progress += (1 - m_Progress) * std::clamp(m_Progress + PROGRESS_DISP_VALUE * dt, 0.0f, 1.0f);
      if (before >= PROGRESS_DISP_VALUE) m_state = State::Wait;
      break;
    }
  }
}

}  // namespace Lumeva
