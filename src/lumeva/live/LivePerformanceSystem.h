#pragma once
// The stage production around the notes, headless: the background follows the live time,
// and the end production (normal or full combo) takes three seconds of frame time.

#include "lumeva/live/LiveTimers.h"
#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class LivePerformanceSystem {
 public:
  static constexpr float kEndProductionSeconds = 3.0f;
  enum class EndProduction { None, Normal, FullCombo };

  void UpdateTime(float elapsedTime) { m_ScreenTime = elapsedTime; }
  void Pause() { m_Timer.Pause(); }
  void Resume() { m_Timer.Resume(); }
  void ProcessLiveEnd(bool isFullCombo, System::Action<> onComplete);
  // Frame time for the end production's timer.
  void Update(float deltaTime) { m_Timer.Update(deltaTime); }

  float ScreenTime() const { return m_ScreenTime; }
  EndProduction Shown() const { return m_Shown; }
  // The full-combo sound of the end production.
  System::Action<> PlayFullComboSe;

 private:
  FreeTimer m_Timer;
  float m_ScreenTime = 0.0f;
  EndProduction m_Shown = EndProduction::None;
};

}  // namespace Lumeva::Scenes::Live
