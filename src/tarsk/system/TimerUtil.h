#pragma once
// TimerUtil: a progress timer reporting 0 towards 1 each frame, and a call after a number of
// frames, both on the scheduler's own object (not stopped with the caller's screen). The
// timer measures on the steady real-time clock of the engine, never the wall clock.

#include "system/Delegate.h"
#include "system/threading/CancellationToken.h"
#include "fenlow/time/TimeSpan.h"

namespace Tarsk {

class TimerUtil {
 public:
  // onUpdate gets 1 - left/total every frame (never exactly 1); onCompleted ends the timer,
  // also when the token is cancelled.
  static void CreateTimer(System::TimeSpan endTime, System::Action<float> onUpdate, System::Action<> onCompleted,
                          System::Threading::CancellationToken token = {});
  // Runs action after waitFrame update passes (at once for 0 or less); a null action throws.
  static void ExecWaitFrame(System::Action<> action, int waitFrame);
};

}  // namespace Tarsk
