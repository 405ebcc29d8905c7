#pragma once
// A song that plays exactly at the rate it is advanced, optionally after an output delay.

#include <algorithm>

#include "lumeva/live/SongClock.h"

namespace Lumeva::Testing {

class FakeSongClock final : public Scenes::Live::ISongClock {
 public:
  explicit FakeSongClock(float length, float outputDelay = 0.0f) : m_Length(length), m_Delay(outputDelay) {}
  void Play() { m_Playing = true; }
  void Advance(float dt) {
    if (!m_Playing) return;
    m_Played += dt;
  }
  // Forces the reported position (to script jumps and stalls).
  void Force(float position) { m_Forced = position, m_HasForced = true; }
  float PositionSeconds() const override {
    if (m_HasForced) return m_Forced;
    return std::clamp(m_Played - m_Delay, 0.0f, m_Length);
  }
  bool IsEnded() const override { return m_Played - m_Delay >= m_Length; }
  float LengthSeconds() const override { return m_Length; }

 private:
  float m_Length;
  float m_Delay;
  float m_Played = 0.0f;
  bool m_Playing = false;
  float m_Forced = 0.0f;
  bool m_HasForced = false;
};

}  // namespace Lumeva::Testing
