#pragma once
// The two small timers of a live: one on frame time (pausable) and one on live time.

#include "system/Delegate.h"

namespace Lumeva::Scenes::Live {

class FreeTimer {
 public:
  // Completes at once for a duration of 0 or less.
  void Begin(float duration, System::Action<> onComplete);
  void Update(float deltaTime);
  void Pause() { m_IsPaused = true; }
  void Resume() { m_IsPaused = false; }
  float RemainingTime() const { return m_RemainingTime; }

 private:
  float m_RemainingTime = 0.0f;
  bool m_IsPaused = false;
  System::Action<> m_NotifyCompleteOnce;
};

class MusicTimer {
 public:
  void Begin(float duration, System::Action<> onComplete);
  // Fires once when the live time reaches the target from below; a jump back never fires.
  void Update(float elapsedTime);

 private:
  float m_ElapsedTime = 0.0f;
  float m_TargetTime = 0.0f;
  System::Action<> m_NotifyCompleteOnce;
};

}  // namespace Lumeva::Scenes::Live
