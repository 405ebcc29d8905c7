#pragma once
// CountDownTimer: a count-down in whole seconds driven by its owner once a frame, ticking every
// `UpdateInterval` seconds with the seconds left (rounded up) and telling its end once. The
// dialogs of a multiplayer room follow the room's time with MultiDialogCountDown.

#include <cstdint>

#include "system/Delegate.h"

namespace Lumeva {

class CountDownTimer {
 public:
  CountDownTimer(std::int32_t count, float updateInterval);

  // Advances by the frame's time; true when a tick happened in this call.
  bool OnUpdate();
  bool OnUpdate(float deltaTime);
  // Moves the count while the timer runs, within 0 to the start count; the NoCheck form always.
  void SetRemainTime(std::int32_t time);
  void SetRemainTimeNoCheck(std::int32_t time);
  // Reads the room's time, hands it to `show` and follows it (dialogs never publish it).
  void MultiDialogCountDown(const System::Action<std::int32_t>& show);

  std::int32_t TimeRemaining() const { return m_TimeRemaining; }
  std::int32_t TimeInitialized() const { return m_TimeInitialized; }
  float UpdateInterval() const { return m_UpdateInterval; }
  std::int32_t ExecuteCount() const { return m_ExecuteCount; }
  float SumDeltaTime() const { return m_SumDeltaTime; }

  System::Action<std::int32_t> OnIntervalAction;
  System::Action<> OnCountStopAction;
  bool Pause = false;

 private:
  std::int32_t m_TimeRemaining = 0;
  std::int32_t m_TimeInitialized = 0;
  float m_UpdateInterval = 1.0f;
  std::int32_t m_ExecuteCount = 0;
  float m_SumDeltaTime = 0;
};

}  // namespace Lumeva
