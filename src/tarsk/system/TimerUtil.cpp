/*
 * Runs progress timers and frame delays as coroutines handed to the scheduler. CreateTimer and
 * ExecWaitFrame only start them; each coroutine owns its callbacks and ends by calling the last
 * one.
 */
#include "tarsk/system/TimerUtil.h"

#include <algorithm>
#include <cmath>

#include "engine/Enumerator.h"
#include "engine/Time.h"
#include "fenlow/runtime/CoroutineManager.h"

namespace Tarsk {

namespace {

// The largest float below 1. A double such as 0.99999999 rounds to 1.0f when narrowed, so the
// clamp must follow the cast.
const float kBelowOne = std::nextafter(1.0f, 0.0f);

double SteadyMilliseconds() { return Engine::Time::realtimeSinceStartupAsDouble() * 1000.0; }

Engine::Coroutine TimerCoroutine(System::TimeSpan endTime, System::Action<float> onUpdate, System::Action<> onCompleted,
                                 System::Threading::CancellationToken token) {
  const double end = SteadyMilliseconds() + endTime.TotalMilliseconds();
  const double total = end - SteadyMilliseconds();
  for (;;) {
    const double now = SteadyMilliseconds();
    // Tested before the report, so a zero length ends here and never reaches the division by
    // total. Cancelling ends the same way, onCompleted included.
    if (!(now < end) || token.IsCancellationRequested()) {
      onCompleted.Call();
      co_return;
    }
    // Never exactly 1: the end is told by onCompleted alone.
    onUpdate.Call(std::min(static_cast<float>(1.0 - (end - now) / total), kBelowOne));
    co_yield nullptr;
  }
}

Engine::Coroutine WaitFrameCoroutine(System::Action<> action, int waitFrame) {
  // One update pass per frame: the action runs in the waitFrame-th next update pass.
  for (int i = 0; i < waitFrame; ++i) co_yield nullptr;
  action.Invoke();
}

}  // namespace

void TimerUtil::CreateTimer(System::TimeSpan endTime, System::Action<float> onUpdate, System::Action<> onCompleted,
                            System::Threading::CancellationToken token) {
  Fenlow::CoroutineManager::Process(TimerCoroutine(endTime, std::move(onUpdate), std::move(onCompleted), std::move(token)));
}

void TimerUtil::ExecWaitFrame(System::Action<> action, int waitFrame) {
  // Checked here so that the caller gets the exception, not a later frame.
  if (!action) throw System::ArgumentNullException("action");
  Fenlow::CoroutineManager::Process(WaitFrameCoroutine(std::move(action), waitFrame));
}

}  // namespace Tarsk
