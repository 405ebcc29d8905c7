#pragma once
// FakeProgressCalclator: the bar the now-loading indicator shows while a download runs, in
// place of the download's real progress. It climbs at a speed drawn anew from
// [intervalMin, intervalMax] per second every 'speed' seconds, holds at stopProgress while
// downloading, then runs towards full while it stays visible for PROGRESS_DISP_VALUE seconds.

#include <cstdint>
#include <random>

#include "tarsk/ui/progress/LoadingProgress.h"

namespace Lumeva {

class FakeProgressCalclator final : public Loading::IFakeProgress {
 public:
  static constexpr float PROGRESS_DISP_VALUE = 0.3f;
  enum class State { Wait = 0, Begin = 1, Running = 2, End = 3 };

  FakeProgressCalclator(float intervalMin, float intervalMax, float stopProgress, std::uint32_t seed = std::random_device{}());

  void Update(bool isNowDownloading, float dt);
  bool IsVisible() const override { return m_isVisible; }
  float Progress() const { return m_Progress; }
  void Progress(float value) { m_Progress = value; }
  State CurrentState() const { return m_state; }

  void DoUpdate(bool isDownloading, float dt) override { Update(isDownloading, dt); }
  float Value() const override { return m_Progress; }

 private:
  float DrawInterval();

  float m_intervalMin;
  float m_intervalMax;
  float m_stopProgress = 1.0f;
  State m_state = State::Begin;
  bool m_isVisible = false;
  float m_interval = 0;
  float m_intervalCount = 0;
  float m_hideInterval = 0;
  float m_Progress = 0;
  std::mt19937 m_random;
};

}  // namespace Lumeva
